#!/usr/bin/env bash
# Installs what the game needs, builds it, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVANEL_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target brivanel
exec ./build/brivanel
