#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all in one run; ends with the summary of the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
dir=build-bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANTE_BENCH=ON >/dev/null
cmake --build "$dir" -j "$(nproc)" --target bench_drawing bench_calc bench_preview
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for program in bench_drawing bench_calc bench_preview; do
  # The offscreen platform warns once per window that it cannot size a window to its contents.
  "$dir/bin/$program" --benchmark_out="$out/$program.json" --benchmark_out_format=json \
      2> >(grep -v 'propagateSizeHints\|XDG_RUNTIME_DIR' >&2)
done
wait

# The value of one field of the first benchmark whose name starts with the given prefix.
field() {
  awk -v prefix="\"name\": \"$2" -v key="\"$3\":" '
    index($0, prefix) { found = 1 }
    found && index($0, key) { sub(/.*: /, ""); sub(/,$/, ""); print; exit }
  ' "$out/$1.json"
}
echo
for size in 1920x1080 3840x2160; do
  printf 'preview %s: %.2f ms median, %.1f x floor\n' "$size" \
    "$(field bench_preview "preview/$size/all/design" median_ms)" \
    "$(field bench_preview "preview/$size/all/design" x_floor)"
done
printf 'preview 1920x1080 PN-EN: %.2f ms median\n' "$(field bench_preview "preview/1920x1080/all/design/pn-en" median_ms)"
printf 'pan event: %.2f ms median\n' "$(field bench_preview pan_event median_ms)"
printf 'start-up: %.0f ms, %.1f MB resident\n' "$(field bench_preview start_up median_ms)" \
  "$(field bench_preview start_up rss_mb)"
printf 'batch: %.0f cases/s\n' "$(field bench_calc BM_Batch100k items_per_second)"
printf 'batch with the shear and serviceability checks: %.0f cases/s\n' \
  "$(field bench_calc BM_Batch100kChecks items_per_second)"
