// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// A property that failed ends the run: the condition, what the target says about it and the
// input in hex go to stderr, then abort() hands the input to libFuzzer (or fails the replay).
class FuzzCheck
{
public:
    // The input being run, for the report.
    static void begin(const uint8_t *data, size_t size);

    [[noreturn]] static void fail(const char *file, int line, const char *condition, const QString &detail);

    // A number with every digit it has, for the reports.
    static QString show(long double value);
    static QString show(const QString &text); // quoted, with the code points of non-ASCII
};

// The detail is built only when the condition fails.
#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            FuzzCheck::fail(__FILE__, __LINE__, #condition, (detail));                                                 \
    } while (false)
