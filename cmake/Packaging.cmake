# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# A Debian package of the installed program: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME fretloom)
set(CPACK_PACKAGE_VENDOR "Fretloom developers")
set(CPACK_PACKAGE_CONTACT "Fretloom developers <developers@fretloom.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scale and mode patterns on a guitar fretboard")
set(CPACK_PACKAGE_INSTALL_DIRECTORY fretloom)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders that the install makes on its way get Debian's 0755 whatever the
# umask of the user who builds the package (0002 gives 0775).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# On a Wayland desktop Qt runs natively with its Wayland plugin, and falls
# back to XWayland with a warning without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The summary is the package's synopsis, this its long description.
set(CPACK_PACKAGE_DESCRIPTION
    "Fretloom draws a scale or mode pattern on a picture of a six-string guitar
fretboard in standard tuning, from the open strings to the 24th fret, in any
of the twelve keys, as dots or as interval numbers, the root notes marked
apart. Patterns are opened from and saved to small pattern files, built in a
custom pattern editor and printed with the fretboard; a set of preset
patterns and a help window come with it.")

include(CPack)
