# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails unless the newest entry of a Debian changelog carries the program's version as the
# upstream part of the package version.
#
#   cmake -DCHANGELOG=<debian/changelog> -DVERSION=<project version> -P changelog-version.cmake
#
# The program's version has four parts (major.minor.patch.tweak) where the package has three: a
# tweak of 0 is dropped, any other tweak is kept, so 1.0.0.0 goes with 1.0.0 and 1.0.0.2 with
# 1.0.0.2. Nothing else is padded or dropped: 1.0 and 1.0.0 are different versions here.

if(NOT DEFINED CHANGELOG OR NOT DEFINED VERSION)
    message(FATAL_ERROR "usage: cmake -DCHANGELOG=<file> -DVERSION=<version> -P changelog-version.cmake")
endif()
if(NOT VERSION MATCHES "^[0-9]+(\\.[0-9]+)*$")
    message(FATAL_ERROR "'${VERSION}' is not a version of numbers and dots")
endif()
if(NOT EXISTS "${CHANGELOG}")
    message(FATAL_ERROR "no changelog at ${CHANGELOG}")
endif()

# The first line of the newest entry: "hourwise (1.0.0-1) unstable; urgency=medium".
file(READ "${CHANGELOG}" head LIMIT 1024)
string(REGEX MATCH "^[^\n]*" first_line "${head}")
if(NOT first_line MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^ )]+)\\) ")
    message(FATAL_ERROR "cannot read a package version from the first line of ${CHANGELOG}: '${first_line}'")
endif()
set(package_version "${CMAKE_MATCH_1}")

# [epoch:]upstream[-revision]: the revision follows the last hyphen, the epoch ends at the first colon.
set(upstream "${package_version}")
string(REGEX REPLACE "^[0-9]+:" "" upstream "${upstream}")
string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")

string(REGEX REPLACE "^([0-9]+\\.[0-9]+\\.[0-9]+)\\.0$" "\\1" expected "${VERSION}")

# Indented lines keep CMake from rewrapping them.
if(NOT upstream STREQUAL expected)
    message(FATAL_ERROR "The changelog's version does not carry the project's version:\n"
                        "  ${CHANGELOG}: ${package_version}\n"
                        "  project version: ${VERSION}\n"
                        "  upstream part '${upstream}' is not '${expected}'")
endif()
message(STATUS "package version ${package_version} carries the project's version ${VERSION}")
