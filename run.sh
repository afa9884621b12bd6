#!/usr/bin/env bash
# Sets up everything the program needs on this machine and starts it.
set -euo pipefail
TOP=$(cd "$(dirname "$0")" && pwd)
# Only what runs is built: the program and its first-use tool, not the tests.
"$TOP/scripts/setup" --doel Knikkaarten --doel knikkaarten-init
cd "$TOP/build/bin"
exec ./Knikkaarten "$@"
