#!/usr/bin/env bash
# Builds the client and runs its main job.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target skarvo
build/release/app/skarvo "$@"
