#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Wine prefix (or takes one that exists) whose Region settings a user has changed from US
# English's own, as one of these profiles has them:
#
#   changed       a comma for decimals and a dot between thousands, for numbers and for money;
#                 the euro sign after the amount (1,1 €) and the minus before it (-1,1 €); a
#                 24-hour clock without seconds; weeks that start on Monday (the default)
#   number-comma  only the number decimal changed, to a comma: money keeps its point
#   swiss         as Swiss French has them: numbers with a comma, money with a point and an
#                 apostrophe between thousands, francs after the amount
#   austrian      as Austrian German has them: numbers grouped with a dot, money with a no-break
#                 space, the euro before the amount
#   designators   a 12-hour clock with German day halves ("vorm.", "nachm.")
#   lowercase     a 12-hour clock with Hindi's lower-case day halves ("am", "pm")
#   hindi-latin   Hindi (India) with digit substitution off: Latin digits (NumShape 1)
#   hindi-native  Hindi (India) with the native digits always (NumShape 2)
#   arabic-context Arabic (Saudi Arabia) with digits left to context (NumShape 0)
#
# Wine takes the region itself from the locale of the environment (LANG, en_US.UTF-8 unless
# given), and resets the settings when it changes: the programs run in the prefix need the same
# LANG, and, for a locale other than en_US, LOCPATH=PREFIX-locales, where it is compiled.
#
#   region-settings.sh PREFIX [PROFILE [LANG]]
set -euo pipefail
export WINEPREFIX=${1:?usage: region-settings.sh PREFIX [PROFILE [LANG]]}
profile=${2:-changed}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
export LANG=${3:-en_US.UTF-8} LC_ALL=
if [ "$LANG" != en_US.UTF-8 ]; then
    export LOCPATH=$WINEPREFIX-locales
    mkdir -p "$LOCPATH"
    localedef -i "${LANG%.UTF-8}" -f UTF-8 "$LOCPATH/$LANG" 2>/dev/null || [ -d "$LOCPATH/$LANG" ]
fi
case $profile in
    changed)
        values=(sDecimal ',' sThousand '.' sMonDecimalSep ',' sMonThousandSep '.'
                sCurrency '€' iCurrency 3 iNegCurr 8
                sShortTime 'HH:mm' sTimeFormat 'HH:mm' iFirstDayOfWeek 0) ;;
    number-comma)
        values=(sDecimal ',') ;;
    swiss)
        values=(sDecimal ',' sThousand ' ' sMonDecimalSep '.' sMonThousandSep "'"
                sCurrency 'CHF' iCurrency 3 iNegCurr 8) ;;
    austrian)
        values=(sDecimal ',' sThousand '.' sMonDecimalSep ',' sMonThousandSep $'\u00a0'
                sCurrency '€' iCurrency 2 iNegCurr 9) ;;
    designators)
        values=(sTimeFormat 'h:mm:ss tt' s1159 'vorm.' s2359 'nachm.') ;;
    lowercase)
        values=(sTimeFormat 'h:mm:ss tt' s1159 'am' s2359 'pm') ;;
    hindi-latin)
        values=(NumShape 1) ;;
    hindi-native)
        values=(NumShape 2) ;;
    arabic-context)
        values=(NumShape 0) ;;
    *)
        echo "region-settings.sh: no profile '$profile'" >&2
        exit 2 ;;
esac
"$top/scripts/wine-run.sh" --prepare
wine=$(command -v /usr/lib/wine/wine64 || command -v wine)
# As a .reg file in UTF-16, so that the euro sign reaches the registry whatever the command
# line's character set.
reg=$(mktemp --suffix=.reg)
trap 'rm -f "$reg"' EXIT
{
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Control Panel\\International]\r\n'
    printf '"%s"="%s"\r\n' "${values[@]}"
} | iconv -f UTF-8 -t UTF-16 >"$reg"
"$wine" regedit /S "$("$wine" winepath -w "$reg" | tr -d '\r')" >/dev/null 2>&1
