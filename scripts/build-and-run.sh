#!/usr/bin/env bash
# Builds the client and the demo lobby server, sets up the demo deployment
# (its TLS files, with the demo CA built into the client as its trust anchor,
# and the client's files pointing at the server), starts the server and then
# the client against it; closing the client stops the server. See
# scripts/run-demo.sh (arguments are passed on to it).
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash scripts/run-demo.sh --client "$@"
