// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzCheck.h"

#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {
const uint8_t *currentData = nullptr;
size_t currentSize = 0;
} // namespace

void FuzzCheck::begin(const uint8_t *data, size_t size)
{
    currentData = data;
    currentSize = size;
}

void FuzzCheck::fail(const char *file, int line, const char *condition, const QString &detail)
{
    std::fprintf(stderr, "\nFUZZ_CHECK failed at %s:%d: %s\n  %s\n  input (%zu bytes):", file, line, condition,
                 detail.toUtf8().constData(), currentSize);
    for (size_t i = 0; i < currentSize; ++i)
        std::fprintf(stderr, "%s%02x", i % 32 == 0 ? "\n    " : " ", currentData[i]);
    std::fprintf(stderr, "\n");
    std::fflush(stderr);
    std::abort();
}

QString FuzzCheck::show(long double value)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.21Lg (%La)", value, value);
    return QString::fromLatin1(buf);
}

QString FuzzCheck::show(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7f)
            out += QChar(c);
        else
            out += QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    return out + QStringLiteral("\"");
}
