#!/usr/bin/env bash
# Sets up, builds (Release) and starts KORVANTE.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANTE_BENCH=OFF >/dev/null
cmake --build build-release -j "$(nproc)"
if [ -x build-release/bin/korvante ]; then
  exec build-release/bin/korvante "$@"
fi
exec build-release/bin/korvante-calc "$@"
