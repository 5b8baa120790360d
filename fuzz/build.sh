#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer. Not part of the normal build or of CI.
#
#   fuzz/build.sh                          builds into build-fuzz/
#   fuzz/build.sh run [seconds] [target]   builds, then fuzzes one target
#                                          (default 300 s) with its corpus
#
# Targets: protocol_readers_fuzzer (the default; corpus build-fuzz/corpus),
# frame_reader_fuzzer and ws_frame_reader_fuzzer (corpus build-fuzz/corpus-<target>), and
# message_reader_fuzzer (corpus build-fuzz/corpus-message_reader_fuzzer, seeded by
# message_seed_writer with one message of every type of the catalog).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-fuzz}
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
cmake --build "$build"

if [ "${1:-}" = "run" ]; then
    seconds=${2:-300}
    target=${3:-protocol_readers_fuzzer}
    case "$target" in
        protocol_readers_fuzzer) corpus="$build/corpus"; max_len=2048 ;;
        frame_reader_fuzzer|ws_frame_reader_fuzzer) corpus="$build/corpus-$target"; max_len=8192 ;;
        message_reader_fuzzer) corpus="$build/corpus-$target"; max_len=4096 ;;
        *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
    esac
    if [ "$target" = message_reader_fuzzer ] && [ ! -d "$corpus" ]; then
        mkdir -p "$corpus"
        "$build/message_seed_writer" "$corpus"
    fi
    mkdir -p "$corpus"
    "$build/$target" "$corpus" \
        -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=4096 -timeout=10 \
        -print_final_stats=1
fi
