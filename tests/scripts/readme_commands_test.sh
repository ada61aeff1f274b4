#!/usr/bin/env bash
# The README, TESTING.md and CONTRIBUTING.md hold what a newcomer types: every command in their
# code blocks names a script of the tree or a program of the build, with options that program's
# --help knows, and every path they name (in code blocks and in `code` of the text) exists in the
# tree or in the build.
#   readme_commands_test.sh BUILD_FOLDER   a build with the game, the tools and the benchmarks
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: readme_commands_test.sh BUILD_FOLDER" >&2; exit 2; }
build=$(cd "$1" && pwd)
cd "$(dirname "$0")/../.."
failures=0
checked=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Where a path of the documents is found: build/, build-test/ and build-bench/ are all one build
# of the programs here. Other builds (fuzz, web) have no programs to ask; their makers are in the tree.
resolve() {
    case "$1" in
        build | build-test | build-bench) echo "$build" ;;
        build/* | build-test/* | build-bench/*) echo "$build/${1#*/}" ;;
        *) echo "$1" ;;
    esac
}

# The help of a program, asked once and kept in a file (the checks run in subshells): a script's or
# a built binary's, or cmake's and ctest's own.
helps=$(mktemp -d)
trap 'rm -rf "$helps"' EXIT
help_of() {
    local program=$1 kept
    kept="$helps/$(printf '%s' "$program" | tr '/ ' '__')"
    if [ ! -f "$kept" ]; then
        case "$program" in
            cmake | ctest) "$program" --help >"$kept" 2>&1 ;;
            "cmake --build") cmake --build >"$kept" 2>&1 ;;
            wordfill | wordfill-sim | wordfill-levels) timeout 20 "$build/src/app/$program" --help >"$kept" 2>&1 ;;
            *)
                timeout 20 "$(resolve "$program")" --help >"$kept" 2>&1
                # play.sh passes the game's options on.
                [ "$program" = scripts/play.sh ] && timeout 20 "$build/src/app/wordfill" --help >>"$kept" 2>&1
                ;;
        esac
    fi
    cat "$kept"
}

# Every program's and script's help together.
every_help() {
    local program
    for program in wordfill wordfill-sim wordfill-levels scripts/*.sh; do help_of "$program"; echo; done
}

# One command line: VAR=value words first, then the program, then its words.
check_command() {
    local where=$1 line=$2 words program word
    mapfile -t words < <(xargs -n1 printf '%s\n' <<<"$line" 2>/dev/null)
    [ ${#words[@]} -gt 0 ] || return
    local i=0
    while [ $i -lt ${#words[@]} ] && [[ "${words[$i]}" =~ ^[A-Z_]+= ]]; do i=$((i + 1)); done
    program=${words[$i]:-}
    # A wrapper (xvfb-run with its options) runs the program after it.
    if [ "$program" = xvfb-run ]; then
        i=$((i + 1))
        while [[ "${words[$i]:-}" == -* ]]; do
            [ "${words[$i]}" = -s ] && i=$((i + 1))
            i=$((i + 1))
        done
        program=${words[$i]:-}
    fi
    case "$program" in
        rm | cd | export) return ;;
        build-fuzz/*)
            # The fuzz build's programs are declared in tests/fuzz/CMakeLists.txt.
            grep -qE "add_executable\((fuzz_)?${program##*/}[ )]" tests/fuzz/CMakeLists.txt ||
                fail "$where: tests/fuzz/CMakeLists.txt makes no program ${program##*/}"
            return
            ;;
        cmake | ctest | wordfill | wordfill-sim | wordfill-levels) ;;
        *)
            if [ ! -x "$(resolve "$program")" ]; then
                fail "$where: '$program' is not a script of the tree or a program of the build"
                return
            fi
            ;;
    esac
    # cmake --build has options of its own.
    [ "$program" = cmake ] && [ "${words[$((i + 1))]:-}" = --build ] && program="cmake --build"
    checked=$((checked + 1))
    for word in "${words[@]:$((i + 1))}"; do
        word=${word%%=*}
        [[ "$word" =~ ^-[a-zA-Z][0-9]+$ ]] && word=${word:0:2}  # -j4 is -j with its value
        if [[ "$word" =~ ^--?[a-zA-Z] ]] && [[ ! "$word" =~ ^-D ]]; then
            grep -qE -- "(^|[^a-z-])${word}([^a-z-]|$)" <<<"$(help_of "$program")" ||
                fail "$where: $program has no option $word in its --help"
        fi
    done
}

check_path() {
    local where=$1 path=$2
    # Placeholders a reader fills in are not paths.
    [[ "$path" =~ (NAME|XX|Xx|\.\.\.|\*|<|FILE|DIR|node_modules) ]] && return
    case "$path" in
        build-fuzz/* | build-web/*) return ;;
    esac
    checked=$((checked + 1))
    [ -e "$(resolve "${path%/}")" ] || fail "$where: $path does not exist"
}

path_pattern='^(src|tests|scripts|bench|docs|build|build-test|build-bench|\.ci)/[A-Za-z0-9_./+-]*$'
for document in README.md TESTING.md CONTRIBUTING.md; do
    number=0
    inside=false
    while IFS= read -r line; do
        number=$((number + 1))
        where="$document:$number"
        if [[ "$line" == '```'* ]]; then
            $inside && inside=false || inside=true
            continue
        fi
        if $inside; then
            check_command "$where" "$line"
            for word in $line; do [[ "$word" =~ $path_pattern ]] && check_path "$where" "$word"; done
            continue
        fi
        # `code` in the text: paths, and the options of the programs it names.
        while IFS= read -r span; do
            [ -n "$span" ] || continue
            [[ "$span" =~ $path_pattern ]] && check_path "$where" "$span"
            first=${span%% *}
            # An option on its own belongs to one of the programs or scripts.
            if [[ "$first" =~ ^--[a-z][a-z0-9-]*$ ]]; then
                checked=$((checked + 1))
                grep -qE -- "(^|[^a-z-])${first}([^a-z-]|$)" <<<"$(every_help)" ||
                    fail "$where: no program or script has the option $first"
            fi
            case "$first" in
                wordfill | wordfill-sim | wordfill-levels | scripts/*.sh)
                    [ "$document" = CONTRIBUTING.md ] || check_command "$where" "${span//[\[\]]/ }" ;;
            esac
        done < <(grep -oE '`[^`]+`' <<<"$line" | tr -d '`')
    done <"$document"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures failures in $checked commands and paths"
    exit 1
fi
echo "$checked commands and paths of the documents checked"
