#!/usr/bin/env bash
# Builds Wordfill with AddressSanitizer, UndefinedBehaviorSanitizer and warnings as errors, then
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DWORDFILL_SANITIZE=ON -DWORDFILL_WERROR=ON
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
# Every fuzz target for a bounded number of runs; scripts/fuzz.sh --seconds N runs them longer.
scripts/fuzz.sh --runs "${WORDFILL_FUZZ_RUNS:-20000}"
# The browser edition in headless chromium (builds build-web/ incrementally).
scripts/test-web.sh
