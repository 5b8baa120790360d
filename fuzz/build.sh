#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer. Not part of the normal build or of CI.
#
#   fuzz/build.sh                 builds into build-fuzz/
#   fuzz/build.sh run [seconds]   builds, then fuzzes the protocol readers
#                                 (default 300 s) with the corpus in build-fuzz/corpus
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-fuzz}
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
cmake --build "$build"

if [ "${1:-}" = "run" ]; then
    seconds=${2:-300}
    mkdir -p "$build/corpus"
    "$build/protocol_readers_fuzzer" "$build/corpus" \
        -max_total_time="$seconds" -max_len=2048 -rss_limit_mb=4096 -timeout=10 \
        -print_final_stats=1
fi
