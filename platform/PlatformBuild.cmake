# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Build settings that differ by system, for every target of the project (included by the top
# CMakeLists.txt before any target).

if(WIN32)
    # Every Windows program of the project, Hourwise.exe, its build tools and its tests, is one
    # file: the compiler's runtime (libgcc, libstdc++, winpthread) goes in, as Qt does.
    add_link_options(-static)
endif()
