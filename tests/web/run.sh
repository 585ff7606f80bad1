#!/usr/bin/env bash
# The browser test of the web build: builds the game for the web (scripts/web-build, which installs
# and caches what it needs, the test's npm packages included), then serves it on 127.0.0.1 and
# plays it in headless Chromium.
# Screenshots (390 x 844 at 3x) go to build/web/shots/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
"$ROOT/scripts/web-build"
cd "$ROOT/tests/web"
exec node game.mjs "$ROOT/build/web/site" "$ROOT/build/web/shots"
