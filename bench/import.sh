#!/usr/bin/env bash
# Sets up like test.sh, then the import benchmark: generated export files of 20,000 and
# 100,000 posts imported into a database of its own, beside the same rows written by plain
# batched inserts. With "--schaal N" (N 10,000 when not given): the import of N projects onto
# N projects and the upgrade of a 0.4.9 database of N post tables, each step's statements counted
# and timed; it takes many minutes. The table goes to stdout in Markdown, progress to stderr.
# Not a test.
set -euo pipefail
TOP=$(cd "$(dirname "$0")/.." && pwd)
"$TOP/scripts/setup" --testrechten
# The bench's own settings, on the private server: those in build/bin may name a shop's own.
export KNIKKAARTEN_INSTALLATIE="$TOP/var/test/Installatie.ini"
# The test-mode marker of this machine must not change what the bench sees.
export KNIKKAARTEN_CHECKBESTAND="$TOP/var/geen-check.it"
export QT_QPA_PLATFORM=offscreen
if git -C "$TOP" rev-parse HEAD >/dev/null 2>&1; then
  echo "Commit $(git -C "$TOP" rev-parse HEAD), $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo
fi
exec "$TOP/build/bin/knikkaarten-importbench" "$@"
