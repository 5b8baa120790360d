#!/usr/bin/env bash
# Builds the client and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIENT_BUILD_BENCH=ON
cmake --build "$build"
if [ -x "$build/app/kestrav-client" ]; then
    exec "$build/app/kestrav-client" "$@"
else
    echo "Built the libraries, tests and benchmarks; the client's start-up is not built yet."
fi
