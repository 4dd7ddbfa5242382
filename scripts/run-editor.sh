#!/usr/bin/env bash
# Sets up, builds and starts the editor.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
nexolar_build
exec "$NEXOLAR_BUILD/src/editor/nexolar-config"
