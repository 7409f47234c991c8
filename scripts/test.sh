#!/usr/bin/env bash
# Checks that no room includes a room above it; sets up, builds and runs every test (the print
# tests start their own CUPS server); then the Qt-free tests again under ASan and UBSan, and the
# Qt tests (the window monkey among them) too; last it builds the fuzz targets (not run here).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc)
./scripts/check_rooms.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANTE_WITH_QT=OFF \
      -DKORVANTE_SANITIZE=ON -DKORVANTE_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ctest --output-on-failure -j "$jobs")
# The Qt tests (the canvas and printers, the window) under AddressSanitizer and
# UndefinedBehaviorSanitizer; Qt itself is not instrumented, and the leaks of the font library
# it loads are not ours.
cmake -S . -B build-asan-qt -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANTE_BENCH=OFF \
      "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1" \
      "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build build-asan-qt -j "$jobs" --target platform_tests ui_tests
for program in platform_tests ui_tests; do
  QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-qt.supp" \
    "build-asan-qt/bin/$program"
done
./scripts/build_fuzz.sh "$jobs"
