#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (build-fuzz/) and runs each over its seed corpus.
#   scripts/fuzz.sh                     every target for 20,000 runs (what the test command does)
#   scripts/fuzz.sh --seconds 600       every target for ten minutes
#   scripts/fuzz.sh --runs N [NAME...]  the named targets only (utf8, store_file, ...)
#   (a target with tests/fuzz/NAME.maxruns runs at most that many times unless --seconds is given)
# A crash leaves its input in build-fuzz/artifacts/ and makes the script fail.
# WORDFILL_JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
refuse() { echo "fuzz.sh: $1" >&2; usage >&2; exit 2; }
runs=20000
seconds=0
targets=()
# A whole number of at least 1, for --runs and --seconds.
count() { [[ "${2:-}" =~ ^[1-9][0-9]{0,8}$ ]] || refuse "$1 needs a whole number from 1 to 999999999, got '${2:-}'"; }
while [ $# -gt 0 ]; do
    case "$1" in
        -h|--help) usage; exit 0 ;;
        --runs) [ $# -ge 2 ] || refuse "--runs needs a value (N)"; count --runs "$2"; runs="$2"; shift 2 ;;
        --seconds) [ $# -ge 2 ] || refuse "--seconds needs a value (SECONDS)"; count --seconds "$2"; seconds="$2"; runs=-1; shift 2 ;;
        -*) refuse "unknown option $1" ;;
        *)
            # A target is a tests/fuzz/NAME_fuzz.cpp; anything else is a typo, not a crash.
            [[ "$1" =~ ^[a-z0-9_]+$ ]] && [ -f "tests/fuzz/$1_fuzz.cpp" ] ||
                refuse "no fuzz target named '$1' (the targets: $(cd tests/fuzz && ls *_fuzz.cpp | sed 's/_fuzz.cpp//' | tr '\n' ' '))"
            targets+=("$1"); shift ;;
    esac
done
scripts/install-deps.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DWORDFILL_FUZZ=ON \
    -DWORDFILL_SDL=OFF -DWORDFILL_TESTS=OFF -DWORDFILL_BENCH=OFF -DWORDFILL_WERROR=ON >/dev/null
cmake --build "$build" -j "${WORDFILL_JOBS:-$(nproc)}" --target wordfill_fuzzers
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
