#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each for a bounded
# time, on a copy of its seed corpus (fuzz/corpus/<target>/) in a temporary
# folder:
#   ./scripts/run-fuzzers.sh [seconds per target, default 60]
# Exits non-zero on any finding; the input behind it is kept as
# build-fuzz/findings/<target>-crash-... and each run's log beside it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

seconds="${1:-60}"
NEXOLAR_BUILD="$NEXOLAR_ROOT/build-fuzz"
nexolar_install_packages clang libclang-rt-14-dev
# Assertions stay on; -O1 as libFuzzer advises.
nexolar_build -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DNEXOLAR_BUILD_TESTS=OFF -DNEXOLAR_BUILD_FUZZERS=ON

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$NEXOLAR_ROOT/tests/sanitizers/lsan.supp:print_suppressions=0"
findings="$NEXOLAR_BUILD/findings"
mkdir -p "$findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Target and the longest input it takes.
targets=("record-window 2048" "version-number 64" "drive-layer 8192")
status=0
for entry in "${targets[@]}"; do
    read -r target max_len <<<"$entry"
    cp -r "$NEXOLAR_ROOT/fuzz/corpus/$target" "$work/$target"
    log="$findings/$target.log"
    if "$NEXOLAR_BUILD/fuzz/$target" "$work/$target" -max_total_time="$seconds" \
        -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$findings/$target-" \
        >"$log" 2>&1; then
        executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
        coverage="$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1)"
        echo "$target: no finding in ${seconds} s, $executions runs, $coverage"
    else
        echo "$target: FINDING (log: $log)"
        tail -n 40 "$log"
        status=1
    fi
done
exit "$status"
