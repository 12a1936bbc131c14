# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# Debian's hardening flags for every target of the project: fortified libc
# calls, the strong stack protector, stack clash protection, control-flow
# protection, full RELRO with immediate binding, and a position-independent
# executable. On by default in optimised builds; a build with sanitizers
# (-fsanitize in CMAKE_CXX_FLAGS) or a Debug build leaves it off, as the
# sanitizers bring checks of their own and fortified calls need optimisation.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(fretloom_hardening_default OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
   AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(fretloom_hardening_default ON)
endif()
option(FRETLOOM_HARDENING "Build with Debian's hardening flags" ${fretloom_hardening_default})

if(FRETLOOM_HARDENING)
  # The compiler may define its own level; this one is the one dpkg-buildflags gives.
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong
                      -Wformat -Werror=format-security)
  # Newer than Debian 12's dpkg-buildflags, which leaves them to the packager.
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "FRETLOOM_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
