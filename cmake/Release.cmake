# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The version and the release date are written once, in the newest entry of
# debian/changelog: its heading "fretloom (4.0.0) ..." and its closing line
# " -- Name <address>  Wed, 16 Dec 2026 00:00:00 +0000". Read before project(),
# which takes the version. Sets FRETLOOM_VERSION, FRETLOOM_RELEASE_DATE
# (2026-12-16) and FRETLOOM_RELEASE_MONTH (December 2026).
set(FRETLOOM_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
file(STRINGS ${FRETLOOM_CHANGELOG} fretloom_changelog_lines REGEX "^(fretloom \\(| -- )")
list(GET fretloom_changelog_lines 0 fretloom_heading)
list(GET fretloom_changelog_lines 1 fretloom_closing)
if(NOT fretloom_heading MATCHES "^fretloom \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\)")
  message(FATAL_ERROR "debian/changelog: no version in '${fretloom_heading}'")
endif()
set(FRETLOOM_VERSION ${CMAKE_MATCH_1})
if(NOT fretloom_closing MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog: no date in '${fretloom_closing}'")
endif()
set(fretloom_day ${CMAKE_MATCH_1})
set(fretloom_month_abbreviation ${CMAKE_MATCH_2})
set(fretloom_year ${CMAKE_MATCH_3})
set(fretloom_months January February March April May June July August September October
    November December)
set(fretloom_month_number 0)
foreach(fretloom_month IN LISTS fretloom_months)
  math(EXPR fretloom_month_number "${fretloom_month_number} + 1")
  string(SUBSTRING ${fretloom_month} 0 3 fretloom_abbreviation)
  if(fretloom_abbreviation STREQUAL fretloom_month_abbreviation)
    set(FRETLOOM_RELEASE_MONTH "${fretloom_month} ${fretloom_year}")
    break()
  endif()
endforeach()
if(NOT FRETLOOM_RELEASE_MONTH)
  message(FATAL_ERROR "debian/changelog: no month '${fretloom_month_abbreviation}'")
endif()
string(LENGTH ${fretloom_day} fretloom_day_length)
string(LENGTH ${fretloom_month_number} fretloom_month_length)
if(fretloom_day_length EQUAL 1)
  set(fretloom_day 0${fretloom_day})
endif()
if(fretloom_month_length EQUAL 1)
  set(fretloom_month_number 0${fretloom_month_number})
endif()
set(FRETLOOM_RELEASE_DATE ${fretloom_year}-${fretloom_month_number}-${fretloom_day})
# A new entry configures the build again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FRETLOOM_CHANGELOG})
