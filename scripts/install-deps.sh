#!/usr/bin/env bash
# Installs every build and test dependency from Debian's packages.
# Idempotent: when everything is present it returns without touching apt.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev lld
    qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qtmultimedia5-dev
    qtpositioning5-dev libqt5positioning5-plugins libqt5svg5-dev qtwebengine5-dev
    qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-layouts
    qml-module-qtquick-window2 qml-module-qtgraphicaleffects qml-module-qtmultimedia qml-module-qtwebengine
    libssl-dev openssl libzip-dev libtinyxml-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth locales python3 python3-websockets zip unzip
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locales the tests run under: a comma-decimal one for the tests that check
# number texts ignore the process locale, and those the local date and time
# formats are checked in. Made before the downloads below, so that a failed
# download does not leave them missing.
made_locale=0
for loc in de_DE en_US ja_JP; do
    if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf8$"; then
        sed -i "s/^# *${loc}.UTF-8 UTF-8/${loc}.UTF-8 UTF-8/" /etc/locale.gen
        grep -q "^${loc}.UTF-8 UTF-8" /etc/locale.gen || echo "${loc}.UTF-8 UTF-8" >> /etc/locale.gen
        made_locale=1
    fi
done
if [ "$made_locale" = 1 ]; then
    locale-gen >/dev/null
fi

# Benchmarks only: protobuf, which the list benchmarks set beside the client's
# own wire form. The build leaves that comparison out without it, so a machine
# that cannot install it still builds and tests.
bench_only=(libprotobuf-dev protobuf-compiler)
bench_missing=()
for p in "${bench_only[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        bench_missing+=("$p")
    fi
done
if [ ${#bench_missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${bench_missing[@]}"; } ||
        echo "install-deps: protobuf not installed; the benchmarks run without the protobuf comparison" >&2
fi

# Node.js and npm for the test that checks the hand evaluation against an
# independent evaluator. A machine's own Node.js (which brings npm) is kept;
# Debian's packages come in only where there is none.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends nodejs npm
fi

# That evaluator's npm package, pinned by its lock file; installed again only
# when the lock file is newer than what npm last installed.
oracle="$(cd "$(dirname "$0")/.." && pwd)/tests/oracle"
if [ ! -f "$oracle/node_modules/.package-lock.json" ] ||
    [ "$oracle/package-lock.json" -nt "$oracle/node_modules/.package-lock.json" ]; then
    npm ci --prefix "$oracle" --no-audit --no-fund
fi
