#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite; exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
nexolar_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$NEXOLAR_BUILD" --output-on-failure --parallel "$(nproc)" --no-tests=error
