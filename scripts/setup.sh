#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing and fuzzing need (clang and its
# libFuzzer runtime for the fuzz targets); does nothing when all are present.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev hershey-fonts-data xvfb xauth poppler-utils fonts-dejavu-core qt6-translations-l10n
          lintian help2man man-db desktop-file-utils appstream
          cups cups-client cups-bsd printer-driver-cups-pdf
          nlohmann-json3-dev x11-utils shared-mime-info
          clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
