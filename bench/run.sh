#!/usr/bin/env bash
# Sets up like test.sh, then runs the benchmark: a database of its own on the private server,
# filled to a shop's size, the program's heavy actions beside their floors. The table goes to
# stdout in Markdown, progress to stderr. Not a test: slow figures do not make it fail.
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
exec "$TOP/build/bin/knikkaarten-bench" --teksten "$TOP/data/Teksten.tsv" "$@"
