# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The system's paper library, libpaper, as the imported target Paper::Paper.
# Found by its header and library alone: libpaper 1 installs no pkg-config
# file, and Debian's libpaper 2 packages do not either. Both versions share
# the few calls Fretloom makes.
find_path(Paper_INCLUDE_DIR paper.h)
find_library(Paper_LIBRARY paper)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Paper REQUIRED_VARS Paper_LIBRARY Paper_INCLUDE_DIR)

if(Paper_FOUND AND NOT TARGET Paper::Paper)
  add_library(Paper::Paper UNKNOWN IMPORTED)
  set_target_properties(Paper::Paper PROPERTIES
    IMPORTED_LOCATION "${Paper_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${Paper_INCLUDE_DIR}")
endif()
mark_as_advanced(Paper_INCLUDE_DIR Paper_LIBRARY)
