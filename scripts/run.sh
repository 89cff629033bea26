#!/usr/bin/env bash
# Builds the client and runs its main job.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run

cmake --preset release >/dev/null
cmake --build --preset release -j "${SKARVO_JOBS:-$(nproc)}"
build/release/app/skarvo "$@"
