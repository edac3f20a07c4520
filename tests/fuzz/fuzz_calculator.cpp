// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CalculatorEngine under random keys, pastes and values: after every step the display shows
// either the error text or a number of at most `precision` significant digits in the locale's
// notation, that number is value(), and value() is never NaN.
#include "CalculatorEngine.h"
#include "DecimalParser.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include <QLocale>

#include <cmath>
#include <functional>
#include <vector>

namespace {

const std::vector<QLocale> &locales()
{
    static const std::vector<QLocale> all = {
        QLocale::c(),
        QLocale(QStringLiteral("de_DE")),
        QLocale(QStringLiteral("ar_EG")),
        QLocale(QStringLiteral("fr_FR")),
    };
    return all;
}

constexpr int KeyCount = int(CalculatorEngine::Key::MemoryAdd) + 1;
constexpr int MaxSteps = 2000;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The significant digits of a shown number, or -1 when it is not shaped as one:
// [-]digits[separator[digits]][E(+|-)digits].
int significantDigits(const QString &text, const QString &separator)
{
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    int digits = 0;
    bool leading = true; // zeros before the first other digit hold no place
    bool any = false;
    const auto takeDigits = [&] {
        while (i < text.size() && isAsciiDigit(text[i])) {
            any = true;
            if (text[i] != u'0')
                leading = false;
            if (!leading)
                ++digits;
            ++i;
        }
    };
    takeDigits();
    if (!any)
        return -1;
    if (QStringView(text).mid(i).startsWith(separator)) {
        i += separator.size();
        takeDigits();
    }
    if (i < text.size() && text[i] == u'E') {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < text.size() && isAsciiDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return -1;
    }
    return i == text.size() ? digits : -1;
}

void checkState(const CalculatorEngine &engine, const QLocale &locale, const std::function<QString()> &lastStep)
{
    const QString shown = engine.displayText();
    const long double value = engine.value();
    const auto about = [&] {
        return QStringLiteral("after %1 (locale %2, precision %3): display %4, value %5")
            .arg(lastStep(), locale.name())
            .arg(engine.precision())
            .arg(FuzzCheck::show(shown), FuzzCheck::show(value));
    };
    FUZZ_CHECK(!std::isnan(value), about());
    FUZZ_CHECK(!std::isnan(engine.memory()), about());

    const QString errorText = CalculatorEngine::tr("Error");
    if (engine.isError()) {
        FUZZ_CHECK(shown == errorText, about());
        FUZZ_CHECK(value == 0, about());
        return;
    }
    const int digits = significantDigits(shown, locale.decimalPoint());
    FUZZ_CHECK(digits >= 0, about());
    FUZZ_CHECK(digits <= engine.precision(), about());
    // The number shown is the engine's value, to the last bit.
    const std::optional<long double> read = DecimalParser::parse(shown, locale.decimalPoint());
    FUZZ_CHECK(read && *read == value, about());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzCheck::begin(data, size);
    FuzzInput in(data, size);
    const QLocale &locale = locales()[size_t(in.pick(int(locales().size())))];
    // Mostly the window's 15 digits; now and then any the engine accepts.
    const int precision = in.pick(4) == 0 ? 1 + in.pick(20) : 15;
    CalculatorEngine engine(precision, locale);
    checkState(engine, locale, [] { return QStringLiteral("the start"); });

    for (int step = 0; step < MaxSteps && !in.atEnd(); ++step) {
        const uint8_t action = in.byte();
        // What the step was, spelt out only for a report.
        int key = -1;
        QString text;
        long double value = 0;
        if (action < 216) {
            key = action % KeyCount;
            engine.press(CalculatorEngine::Key(key));
        } else if (action < 236) {
            text = in.numberishText(12);
            engine.paste(text);
        } else if (action < 248) {
            value = in.someLongDouble();
            engine.setValue(value);
        } else {
            value = in.someLongDouble();
            engine.setMemory(value);
        }
        checkState(engine, locale, [&] {
            const QString what = action < 216 ? QStringLiteral("key %1").arg(key)
                : action < 236                ? QStringLiteral("paste %1").arg(FuzzCheck::show(text))
                : action < 248                ? QStringLiteral("setValue %1").arg(FuzzCheck::show(value))
                                              : QStringLiteral("setMemory %1").arg(FuzzCheck::show(value));
            return QStringLiteral("step %1, %2").arg(step).arg(what);
        });
    }
    return 0;
}
