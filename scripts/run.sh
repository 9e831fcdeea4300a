#!/usr/bin/env bash
# Installs what playing needs, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh

need "${play_packages[@]}"
build build/game -DCMAKE_BUILD_TYPE=Release
exec build/game/window/quarnell-tiles "$@"
