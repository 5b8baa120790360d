#!/usr/bin/env bash
# Runs the demo deployment: the demo lobby server (a development tool, see
# tests/tools/demo_server/README.md) over TLS, and with --client the client
# against it.
#
#   scripts/run-demo.sh [--client] [--port N] [--without-token]
#
# Once per build folder it makes the demo TLS files (scripts/demo-tls.sh:
# a demo CA and the server's certificate for 127.0.0.1, in <build>/demo-tls,
# never in the repository) and configures the build with that CA as the
# client's trust anchor (CLIENT_CA_CERTIFICATE). It then builds what it runs,
# writes what the client needs to start against the server (its Client.ini,
# Loader.ini and content revision, and the demo account's saved login token),
# and starts the server.
#
# Without --client the server runs in the foreground; Ctrl-C stops it. With
# --client the server runs in the background and the client in the
# foreground (under xvfb-run -a when there is no display); closing the client
# stops the server, and the client's exit code is the script's.
#
# BUILD_DIR names the build folder (default: build); DEMO_CONFIG the demo
# configuration (default: tests/tools/demo_server/demo.ini).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
config=${DEMO_CONFIG:-tests/tools/demo_server/demo.ini}
tools="$build/tests/tools/demo_server"
client="$build/app/program/kestrav-client"
tls="$build/demo-tls"

with_client=0
server_args=()
setup_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --client) with_client=1; shift ;;
        --port) server_args+=(--port "$2"); setup_args+=(--port "$2"); shift 2 ;;
        --without-token) setup_args+=(--without-token); shift ;;
        *) echo "usage: $0 [--client] [--port N] [--without-token]" >&2; exit 2 ;;
    esac
done

bash scripts/demo-tls.sh "$tls"
ca=$(cd "$tls" && pwd)/ca.crt
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIENT_CA_CERTIFICATE="$ca"
elif ! grep -qxF "CLIENT_CA_CERTIFICATE:FILEPATH=$ca" "$build/CMakeCache.txt"; then
    cmake -S . -B "$build" -DCLIENT_CA_CERTIFICATE="$ca"
fi
targets=(demo_lobby_server demo_client_setup)
[ "$with_client" = 1 ] && targets+=(kestrav-client)
cmake --build "$build" --target "${targets[@]}"

"$tools/demo_client_setup" --config "$config" "${setup_args[@]}"
server_command=("$tools/demo_lobby_server" --config "$config" --tls-cert "$tls/server.crt"
    --tls-key "$tls/server.key" "${server_args[@]}")
if [ "$with_client" = 0 ]; then
    exec "${server_command[@]}"
fi

# The server in the background until the client ends.
fifo=$(mktemp -u "${TMPDIR:-/tmp}/kestrav-demo.XXXXXX")
mkfifo "$fifo"
"${server_command[@]}" >"$fifo" &
server_pid=$!
stop_server() {
    if kill -0 "$server_pid" 2>/dev/null; then
        kill -TERM "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
        echo "stopped the demo lobby server"
    fi
    rm -f "$fifo"
}
trap stop_server EXIT
trap 'exit 130' INT TERM
exec 3<"$fifo"
if ! IFS= read -r -t 30 line <&3 || [[ "$line" != *listening* ]]; then
    echo "the demo lobby server did not start" >&2
    exit 1
fi
echo "$line"
cat <&3 &

status=0
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    "$client" || status=$?
else
    echo "no display: running the client under xvfb-run -a (a virtual X display; its windows are not visible)"
    xvfb-run -a "$client" || status=$?
fi
echo "the client ended with exit code $status"
exit "$status"
