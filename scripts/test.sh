#!/usr/bin/env bash
# The test command: installs what is missing, builds Wordfill with AddressSanitizer,
# UndefinedBehaviorSanitizer and warnings as errors (build-test/) and runs every test with ctest;
# builds the game and the tools optimised as players get them, warnings as errors too
# (build-release/); then the English and the Dutch edition's own tests (ctest -L edition), each
# edition built in its own folder (build-test-en/, build-test-nl/) with only the programs those
# tests need; then the fuzz targets (scripts/fuzz.sh) and the browser tests (test-web.sh).
#   scripts/test.sh                     everything (what CI runs)
#   scripts/test.sh -R REGEX [-E REGEX] only the ctest tests whose names match (passed on to
#                                       ctest), then the fuzz targets and the browser tests
# WORDFILL_JOBS sets the parallel jobs (default: every core); WORDFILL_FUZZ_RUNS the fuzz runs.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
ctest_arguments=()
while [ $# -gt 0 ]; do
    case "$1" in
        -h|--help) usage; exit 0 ;;
        -R|-E)
            [ $# -ge 2 ] && [ -n "$2" ] || { echo "test.sh: $1 needs a value (REGEX)" >&2; usage >&2; exit 2; }
            ctest_arguments+=("$1" "$2"); shift 2 ;;
        *) echo "test.sh: unknown argument $1" >&2; usage >&2; exit 2 ;;
    esac
done
jobs=${WORDFILL_JOBS:-$(nproc)}
scripts/install-deps.sh
build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DWORDFILL_SANITIZE=ON -DWORDFILL_WERROR=ON
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs" ${ctest_arguments[@]+"${ctest_arguments[@]}"}
# GCC warns at -O3 about code that the Debug build never shows it; players build that way.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DWORDFILL_TESTS=OFF -DWORDFILL_BENCH=OFF \
    -DWORDFILL_WERROR=ON >/dev/null
cmake --build build-release -j "$jobs" --target wordfill wordfill-sim wordfill-levels
# The other editions: their word lists against the dictionaries and the unfit-word list, the level
# ramp, level 1, their golden sim logs, forty levels of economy and their screens.
for edition in en nl; do
    build="build-test-$edition"
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DWORDFILL_SANITIZE=ON -DWORDFILL_WERROR=ON \
        -DWORDFILL_BENCH=OFF -DWORDFILL_EDITION="$edition"
    cmake --build "$build" -j "$jobs" --target edition_checks
    ctest --test-dir "$build" --output-on-failure -j "$jobs" -L edition
done
# Every fuzz target for a bounded number of runs; scripts/fuzz.sh --seconds N runs them longer.
WORDFILL_JOBS=$jobs scripts/fuzz.sh --runs "${WORDFILL_FUZZ_RUNS:-20000}"
# The browser edition in headless chromium (builds build-web/ incrementally).
WORDFILL_JOBS=$jobs scripts/test-web.sh
