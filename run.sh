#!/usr/bin/env bash
# Sets up everything the program needs on this machine and starts it.
set -euo pipefail
TOP=$(cd "$(dirname "$0")" && pwd)
"$TOP/scripts/setup"
cd "$TOP/build/bin"
exec ./Knikkaarten "$@"
