#!/usr/bin/env bash
# Sets up like run.sh, then builds and runs every test; non-zero on any failure.
set -euo pipefail
TOP=$(cd "$(dirname "$0")" && pwd)
"$TOP/scripts/setup" --testrechten
export KNIKKAARTEN_INSTALLATIE="$TOP/build/bin/Installatie.ini"
# The test-mode marker of this machine must not change what the tests see.
export KNIKKAARTEN_CHECKBESTAND="$TOP/var/geen-check.it"
export QT_QPA_PLATFORM=offscreen
cd "$TOP/build"
ctest --output-on-failure -j"$(nproc 2>/dev/null || echo 2)"
