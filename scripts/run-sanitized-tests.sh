#!/usr/bin/env bash
# Builds the whole project and its tests with AddressSanitizer (leaks
# included) and UndefinedBehaviorSanitizer into build-sanitize/ and runs the
# test suite; any sanitizer report fails it. Suppressions for leaks inside
# system libraries: tests/sanitizers/lsan.supp.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

NEXOLAR_BUILD="$NEXOLAR_ROOT/build-sanitize"
nexolar_build -DCMAKE_BUILD_TYPE=Debug -DNEXOLAR_SANITIZE=ON

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$NEXOLAR_BUILD" --output-on-failure --parallel "$(nproc)" --no-tests=error
