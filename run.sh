#!/usr/bin/env bash
# Installs what is missing, builds Rankora and starts its window.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencies.sh
rankora_install_dependencies

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRANKORA_BUILD_TESTS=OFF -DRANKORA_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
exec "$build/src/ui/rankora" "$@"
