# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Build settings that differ by system, for every target of the project (included by the top
# CMakeLists.txt before any target).

if(WIN32)
    # Every Windows program of the project, Hourwise.exe, its build tools and its tests, is one
    # file: the compiler's runtime (libgcc, libstdc++, winpthread) goes in, as Qt does.
    add_link_options(-static)
    # The same source gives the same Hourwise.exe wherever and whenever it is built: no link time
    # in the PE header, and the clone's folder mapped away in what the compiler writes.
    add_link_options(-Wl,--no-insert-timestamp)
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>")
endif()
