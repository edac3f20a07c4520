#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Wine prefix (or takes one that exists) whose Region settings a user has changed from US
# English's own: a comma for decimals and a dot between thousands, for numbers and for money; the
# euro sign after the amount (1,1 €) and the minus before it (-1,1 €); a 24-hour clock without
# seconds; weeks that start on Monday.
#
#   region-settings.sh PREFIX
set -euo pipefail
export WINEPREFIX=${1:?usage: region-settings.sh PREFIX}
export LANG=en_US.UTF-8 LC_ALL=
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
"$top/scripts/wine-run.sh" --prepare
wine=$(command -v /usr/lib/wine/wine64 || command -v wine)
# As a .reg file in UTF-16, so that the euro sign reaches the registry whatever the command
# line's character set.
reg=$(mktemp --suffix=.reg)
trap 'rm -f "$reg"' EXIT
{
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Control Panel\\International]\r\n'
    printf '"%s"="%s"\r\n' \
        sDecimal ',' sThousand '.' sMonDecimalSep ',' sMonThousandSep '.' \
        sCurrency '€' iCurrency 3 iNegCurr 8 \
        sShortTime 'HH:mm' sTimeFormat 'HH:mm' iFirstDayOfWeek 0
} | iconv -f UTF-8 -t UTF-16 >"$reg"
"$wine" regedit /S "$("$wine" winepath -w "$reg" | tr -d '\r')" >/dev/null 2>&1
