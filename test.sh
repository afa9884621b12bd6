#!/usr/bin/env bash
# Sets up like run.sh, then builds and runs every test; non-zero on any failure.
set -euo pipefail
TOP=$(cd "$(dirname "$0")" && pwd)
"$TOP/scripts/setup" --testrechten
# The tests' own settings, on the private server: those in build/bin may name a shop's own.
export KNIKKAARTEN_INSTALLATIE="$TOP/var/test/Installatie.ini"
# The test-mode marker of this machine must not change what the tests see.
export KNIKKAARTEN_CHECKBESTAND="$TOP/var/geen-check.it"
export QT_QPA_PLATFORM=offscreen
cd "$TOP/build"
ctest --output-on-failure -j"$(nproc 2>/dev/null || echo 2)"
