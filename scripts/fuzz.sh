#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) and runs each
# for 60 seconds from its seed corpus in fuzz/corpus; exits non-zero when any target finds a crash,
# a hang, a leak or a broken property. Found inputs are kept in build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60
./scripts/setup.sh  # clang with libFuzzer, Qt and the fonts' data
./scripts/build_fuzz.sh 2

targets=(numtext fontfile cycle window)
failed=()
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus" build-fuzz/artifacts build-fuzz/logs
    log=build-fuzz/logs/$target.log
    echo "fuzzing $target for $seconds s"
    # One input of the window target is up to 64 user actions (each bounded by the monkey itself).
    timeout=10
    [ "$target" = window ] && timeout=300
    # New inputs go to the build tree's corpus; the seeds in the repository are only read.
    # Qt is not instrumented: the leaks of the font library it loads are not ours.
    if LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-qt.supp" \
           build-fuzz/bin/${target}_fuzz -max_total_time=$seconds -timeout=$timeout -rss_limit_mb=4096 \
           -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/$target- \
           "$corpus" fuzz/corpus/$target >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/  $target /"
    else
        failed+=("$target")
        tail -n 40 "$log"
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/artifacts, logs in build-fuzz/logs)"
    exit 1
fi
echo "fuzzing clean: ${targets[*]}, $seconds s each"
