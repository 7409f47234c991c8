#!/usr/bin/env bash
# Sets up, builds (Release) and takes the README's screenshots on a virtual 1920 x 1080 screen:
# the main window with both sheets after "Oblicz" at 250 kNm, written to docs/screenshot.png
# (PN-B-03264), docs/screenshot-pn-en.png (PN-EN 1992-1-1) and docs/screenshot-arkusz3.png
# (PN-EN 1992-1-1 with the third sheet, of shear and serviceability).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build-shot -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANTE_BENCH=OFF >/dev/null
cmake --build build-shot -j "$(nproc)" --target ui_shots
mkdir -p docs
for shot in readme:screenshot readme-pn-en:screenshot-pn-en readme-arkusz3:screenshot-arkusz3; do
  out="$PWD/docs/${shot#*:}.png"
  LANG=pl_PL.UTF-8 scripts/on-virtual-x.sh 1920x1080x24 build-shot/bin/ui_shots "--${shot%%:*}" "$out"
  echo "$out"
done
