// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MoneyText: an amount shown in the locale's money format, or as the bare number of an edit,
// reads back as the amount rounded to the currency's decimals; any text at all is read safely.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "MoneyText.h"

#include <QLocale>

#include <limits>
#include <vector>

namespace {

// Room for an amount times its step without overflow.
__extension__ typedef __int128 Wide;

struct Currency
{
    QLocale locale;
    int decimals;
};

const std::vector<Currency> &currencies()
{
    // clang-format off
    static const std::vector<Currency> all = {
        {QLocale(QStringLiteral("ja_JP")), 0}, {QLocale(QStringLiteral("en_US")), 2},
        {QLocale(QStringLiteral("de_DE")), 2}, {QLocale(QStringLiteral("fr_FR")), 2},
        {QLocale(QStringLiteral("de_CH")), 2}, {QLocale(QStringLiteral("ar_KW")), 3},
        {QLocale(QStringLiteral("ar_BH")), 3}, {QLocale(QStringLiteral("ar_EG")), 2},
    };
    // clang-format on
    return all;
}

qint64 someAmount(FuzzInput &in)
{
    switch (in.pick(4)) {
    case 0:
        return qint64(in.bits(8));
    case 1: // near either end of the range
        return in.flag() ? std::numeric_limits<qint64>::max() - qint64(in.bits(2))
                         : std::numeric_limits<qint64>::min() + qint64(in.bits(2));
    case 2: // a half step of some currency: the ties
        return (qint64(int32_t(in.bits(4))) * 2 + 1) * (in.flag() ? 5 : 50);
    default:
        return qint64(int32_t(in.bits(4)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzCheck::begin(data, size);
    FuzzInput in(data, size);
    const Currency &currency = currencies()[size_t(in.pick(int(currencies().size())))];
    const QLocale &locale = currency.locale;
    const MoneySymbols symbols = MoneySymbols::fromLocale(locale);

    const int decimals = symbols.decimals;
    FUZZ_CHECK(decimals == currency.decimals, QStringLiteral("locale %1 gives %2").arg(locale.name()).arg(decimals));

    const qint64 amount = someAmount(in);
    const auto about = [&] { return QStringLiteral("amount %1, locale %2").arg(amount).arg(locale.name()); };

    // Rounding to the currency: within half a step, a tie goes to the even neighbour.
    qint64 step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const qint64 units = MoneyText::roundToDecimals(amount, decimals);
    const Wide back = Wide(units) * step;
    const Wide off = back - Wide(amount);
    const Wide twiceOff = off < 0 ? -2 * off : 2 * off;
    FUZZ_CHECK(twiceOff <= step, about() + QStringLiteral(", rounded %1").arg(units));
    FUZZ_CHECK(twiceOff < step || units % 2 == 0, about() + QStringLiteral(", rounded %1").arg(units));

    // What is shown reads back as the rounded amount; an amount that rounds beyond the range
    // of the count reads as 0, as text that does not convert does.
    const bool fits = back >= std::numeric_limits<qint64>::min() && back <= std::numeric_limits<qint64>::max();
    const qint64 expected = fits ? qint64(back) : 0;
    const QString shown = MoneyText::format(amount, symbols);
    const qint64 read = MoneyText::parse(shown, symbols);
    FUZZ_CHECK(
        read == expected,
        about()
            + QStringLiteral(", shown %1, read %2, expected %3").arg(FuzzCheck::show(shown)).arg(read).arg(expected));
    const QString bare = MoneyText::bareNumber(amount, symbols);
    const qint64 readBare = MoneyText::parse(bare, symbols);
    FUZZ_CHECK(
        readBare == expected,
        about()
            + QStringLiteral(", bare %1, read %2, expected %3").arg(FuzzCheck::show(bare)).arg(readBare).arg(expected));

    // Any text: read without a crash, and within the range by construction of the count.
    const QString text = in.someText();
    MoneyText::parse(text, symbols);
    return 0;
}
