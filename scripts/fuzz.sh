#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of tests/fuzz with clang into build-fuzz/ and runs each in turn.
#
#   scripts/fuzz.sh [seconds] [target...]      (default: 600 seconds, every target)
#
# Each target starts from a copy of its committed seeds in build-fuzz/corpus/<target>, which
# keeps what the run finds; the committed folder stays small. A failure leaves its reproducer
# in build-fuzz/artifacts/<target>/ and ends the script; once fixed, the reproducer belongs in
# tests/fuzz/<target>/ as a seed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
fi
all=(fuzz_calculator fuzz_floattext fuzz_formatlocales fuzz_moneytext fuzz_pickerwrite fuzz_spintext fuzz_timerangerules)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

scripts/install-deps.sh fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DHOURWISE_FUZZ=ON -DHOURWISE_WERROR=ON >/dev/null
cmake --build build-fuzz --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    artifacts=build-fuzz/artifacts/$target
    mkdir -p "$corpus" "$artifacts"
    cp -n tests/fuzz/"$target"/* "$corpus"/
    echo "== $target: $seconds s"
    build-fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" 2>&1 | tee build-fuzz/"$target".log \
        | { grep -v '^#[0-9]*.*\(NEW\|REDUCE\|pulse\)' || true; }
done
