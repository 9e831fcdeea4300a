#!/usr/bin/env bash
# Installs the fonts the drawings need, builds the drawing and synthesis
# programs, and regenerates every built-in picture and sound in resources/ and
# the contact sheet in docs/.
set -euo pipefail
cd "$(dirname "$0")/.."

fonts=(fonts-dejavu-core fonts-arphic-ukai fonts-noto-color-emoji)
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
  g++ cmake make qt6-base-dev qt6-qpa-plugins fontconfig "${fonts[@]}"

cmake -S tools -B build-tools -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-tools -j"$(nproc)"

mkdir -p docs
QT_QPA_PLATFORM=offscreen build-tools/quarnell_draw_pictures resources docs
build-tools/quarnell_synth_sounds resources
