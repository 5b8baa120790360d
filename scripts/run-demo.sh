#!/usr/bin/env bash
# Starts the demo lobby server (a development tool, see
# tests/tools/demo_server/README.md) after writing what the client needs to
# start against it: its Client.ini, Loader.ini and content revision, and the
# demo account's saved login token. Runs in the foreground; Ctrl-C stops it.
#
#   scripts/run-demo.sh [--port N] [--without-token]
#
# BUILD_DIR names the build folder (default: build); DEMO_CONFIG the demo
# configuration (default: tests/tools/demo_server/demo.ini).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
config=${DEMO_CONFIG:-tests/tools/demo_server/demo.ini}
tools="$build/tests/tools/demo_server"

server_args=()
setup_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --port) server_args+=(--port "$2"); setup_args+=(--port "$2"); shift 2 ;;
        --without-token) setup_args+=(--without-token); shift ;;
        *) echo "usage: $0 [--port N] [--without-token]" >&2; exit 2 ;;
    esac
done

if [ ! -x "$tools/demo_lobby_server" ] || [ ! -x "$tools/demo_client_setup" ]; then
    cmake --build "$build" --target demo_lobby_server demo_client_setup
fi
"$tools/demo_client_setup" --config "$config" "${setup_args[@]}"
exec "$tools/demo_lobby_server" --config "$config" "${server_args[@]}"
