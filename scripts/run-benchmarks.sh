#!/usr/bin/env bash
# Builds the benchmarks (Release) into build-bench/ and runs them; prints one
# line per figure, each a ratio against a baseline measured in the same run.
# Google Benchmark's tables go to build-bench/benchmark-details.txt. Any
# arguments go to both benchmark programs (e.g. --benchmark_repetitions=15).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

NEXOLAR_BUILD="$NEXOLAR_ROOT/build-bench"
nexolar_install_packages libbenchmark-dev
mkdir -p "$NEXOLAR_BUILD"
# The build's output only when it fails, so that the figures stand alone.
if ! nexolar_build -DCMAKE_BUILD_TYPE=Release -DNEXOLAR_BUILD_TESTS=OFF \
    -DNEXOLAR_BUILD_BENCHMARKS=ON >"$NEXOLAR_BUILD/build.log" 2>&1; then
    cat "$NEXOLAR_BUILD/build.log" >&2
    exit 1
fi

export QT_QPA_PLATFORM=offscreen
# The save figure needs a real disk, not a tmpfs /tmp: the build folder.
export NEXOLAR_BENCH_FOLDER="${NEXOLAR_BENCH_FOLDER:-$NEXOLAR_BUILD}"
details="$NEXOLAR_BUILD/benchmark-details.txt"
: >"$details"
status=0
"$NEXOLAR_BUILD/bench/nexolar-benchmarks" "$@" 2>>"$details" || status=$?
"$NEXOLAR_BUILD/bench/nexolar-startup-benchmarks" "$@" 2>>"$details" || status=$?
if [ "$status" -ne 0 ]; then
    cat "$details" >&2
fi
echo "(Google Benchmark's tables: $details)"
exit "$status"
