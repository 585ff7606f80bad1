#!/usr/bin/env bash
# The browser test of the web build: builds the web proof (scripts/web-build, which installs and
# caches what it needs), then serves it on 127.0.0.1 and drives headless Chromium through it.
# The screenshot (390 x 844 at 3x) is written to build/web-proof/proof-390x844.png.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
"$ROOT/scripts/web-build"
cd "$ROOT/tests/web"
if ! cmp -s package-lock.json node_modules/.tolm-lock 2>/dev/null; then
  npm ci --no-audit --no-fund --no-update-notifier --loglevel=error >/dev/null
  cp package-lock.json node_modules/.tolm-lock
fi
exec node proof.mjs "$ROOT/build/web-proof/site" "$ROOT/build/web-proof/proof-390x844.png"
