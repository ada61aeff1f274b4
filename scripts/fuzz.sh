#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (build-fuzz/) and runs each over its seed corpus.
#   scripts/fuzz.sh                     every target for 20,000 runs (what the test command does)
#   scripts/fuzz.sh --seconds 600       every target for ten minutes
#   scripts/fuzz.sh --runs N [NAME...]  the named targets only (utf8, store_file, ...)
#   (a target with tests/fuzz/NAME.maxruns runs at most that many times unless --seconds is given)
# A crash leaves its input in build-fuzz/artifacts/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=20000
seconds=0
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs="$2"; shift 2 ;;
        --seconds) seconds="$2"; runs=-1; shift 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done
scripts/install-deps.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DWORDFILL_FUZZ=ON \
    -DWORDFILL_SDL=OFF -DWORDFILL_TESTS=OFF -DWORDFILL_BENCH=OFF -DWORDFILL_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target wordfill_fuzzers
if [ ${#targets[@]} -eq 0 ]; then
    for binary in "$build"/fuzzers/fuzz_*; do targets+=("${binary##*/fuzz_}"); done
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"
for name in "${targets[@]}"; do
    seeds="tests/fuzz/corpus/$name"
    work="$build/corpus/$name"
    mkdir -p "$work"
    limits=(-runs="$runs")
    # A target whose every run plays a level in the whole game caps the bounded run with the
    # number in tests/fuzz/NAME.maxruns, so the test command stays quick; --seconds is not capped.
    cap="tests/fuzz/$name.maxruns"
    if [ "$runs" -gt 0 ] && [ -f "$cap" ] && [ "$runs" -gt "$(cat "$cap")" ]; then limits=(-runs="$(cat "$cap")"); fi
    [ "$seconds" -gt 0 ] && limits=(-max_total_time="$seconds")
    echo "fuzz $name: ${limits[*]}"
    # New inputs go to the work folder; the seed corpus in the repository stays as it is.
    log="$build/fuzz-$name.log"
    status=0
    "$build/fuzzers/fuzz_$name" "${limits[@]}" -max_len=65536 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$name-" "$work" "$seeds" >"$log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::new_units_added|#[0-9]+ *DONE)" "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        echo "fuzz $name FAILED (exit $status); the input is in $build/artifacts/"
        exit 1
    fi
done
echo "fuzz: ${#targets[@]} targets passed"
