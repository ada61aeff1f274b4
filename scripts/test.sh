#!/usr/bin/env bash
# Builds Wordfill with AddressSanitizer, UndefinedBehaviorSanitizer and warnings as errors, then
# runs every test; then the English and the Dutch edition's own tests, each edition in its own
# build folder (build-test-en/, build-test-nl/) with only the programs those tests need.
# WORDFILL_BUILD_JOBS sets the parallel build and test jobs (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="${WORDFILL_BUILD_JOBS:-$(nproc)}"
build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DWORDFILL_SANITIZE=ON -DWORDFILL_WERROR=ON
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
# The other editions: word lists against the dictionaries and the unfit-word list, the level ramp,
# level 1, their golden sim logs, forty levels of economy and their screens.
for edition in en nl; do
    build="build-test-$edition"
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DWORDFILL_SANITIZE=ON -DWORDFILL_WERROR=ON \
        -DWORDFILL_BENCH=OFF -DWORDFILL_EDITION="$edition"
    cmake --build "$build" -j "$jobs" --target edition_checks
    ctest --test-dir "$build" --output-on-failure -j "$jobs" -L edition
done
# Every fuzz target for a bounded number of runs; scripts/fuzz.sh --seconds N runs them longer.
scripts/fuzz.sh --runs "${WORDFILL_FUZZ_RUNS:-20000}"
# The browser edition in headless chromium (builds build-web/ incrementally).
scripts/test-web.sh
