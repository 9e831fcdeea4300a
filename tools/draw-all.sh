#!/usr/bin/env bash
# Regenerates every built-in picture and sound in resources/ and the contact sheet in docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh

need "${play_packages[@]}" "${drawing_packages[@]}"
step "Configuring build/tools" cmake -S . -B build/tools -DQUARNELL_TOOLS=ON
step "Building the tools" cmake --build build/tools -j"$(nproc)" \
  --target quarnell_draw_pictures quarnell_synth_sounds
QT_QPA_PLATFORM=offscreen build/tools/tools/quarnell_draw_pictures resources docs
build/tools/tools/quarnell_synth_sounds resources
