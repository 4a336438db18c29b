#!/usr/bin/env bash
# Fuzzes the readers of outside input (the data file, the exercise texts alone and through the
# demonstration, bitmaps, JPEGs and WAVs, the host's script, command line, results line and spreadsheet file) with
# libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer, each target for a
# bounded time, all targets at once. Fails on any crash, leak, hang or broken property; the input
# that caused it is kept in build-fuzz/findings/<target>/, and the inputs that found new paths in
# build-fuzz/build/corpus/<target>/, where the next run starts from.
#
#   MIRVEL_FUZZ_SECONDS   fuzzing time of each target (default 60)
#   MIRVEL_FUZZ_TARGETS   the targets to run (default: all ten)
#
# clang writes literals in UTF-8 only, so it builds a copy of the tree (build-fuzz/src) whose
# sources are converted to Windows-1250 first; the copy is refreshed file by file.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${MIRVEL_FUZZ_SECONDS:-60}
all_targets="fuzz_resdat fuzz_loader fuzz_bmp fuzz_jpeg fuzz_wav fuzz_demo fuzz_host_script"
all_targets+=" fuzz_host_options fuzz_results_json fuzz_results_csv"
read -r -a targets <<<"${MIRVEL_FUZZ_TARGETS:-$all_targets}"
out=$root/build-fuzz
src=$out/src
build=$out/build
jobs=$(nproc)

step() { printf '\n== fuzz: %s (%s)\n' "$1" "$(date +%T)"; }

# Copies the tracked and new files to $src: C++ sources converted to Windows-1250 (a character
# that has no Windows-1250 byte can only be in a comment: g++ would reject it in a literal), the
# rest as they are. Unchanged files keep their time, so the build stays incremental.
mirror_sources() {
    local -A wanted=()
    local file copy
    while IFS= read -r -d '' file; do
        [ -f "$file" ] || continue
        wanted["$src/$file"]=1
        copy=$src/$file
        [ -e "$copy" ] && ! [ "$file" -nt "$copy" ] && ! [ "$copy" -nt "$file" ] && continue
        mkdir -p "$(dirname "$copy")"
        case "$file" in
        *.h | *.cpp) iconv -c -f UTF-8 -t CP1250 "$file" >"$copy.tmp" && mv "$copy.tmp" "$copy" ;;
        *) cp "$file" "$copy" ;;
        esac
        touch -r "$file" "$copy"
    done < <(git ls-files -z -co --exclude-standard)
    while IFS= read -r -d '' copy; do
        [ -n "${wanted[$copy]:-}" ] || rm -f "$copy"
    done < <(find "$src" -type f -print0)
}

step "sources converted to Windows-1250"
mkdir -p "$src"
mirror_sources

step "build"
cmake -S "$src" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRVEL_SOURCES_CP1250=ON -DMIRVEL_FUZZ=ON \
    -DMIRVEL_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$jobs" --target fuzzers

# The sample exercise texts, in the data file's encoding, seed the loader too.
material=$out/material-texts
mkdir -p "$material"
for text in material/texts/*.txt; do
    [ -f "$text" ] && iconv -f UTF-8 -t CP1250 "$text" >"$material/$(basename "$text")"
done

step "fuzzing ${targets[*]} for ${seconds} s each"
# The targets' temporary folders go below build-fuzz: a crash leaves its folder behind.
export TMPDIR=$out/tmp
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# -max_total_time is checked between inputs; one input that runs long is a hang (-timeout), and
# the outer limit catches anything that still does not stop.
limit=$((seconds + 120))
declare -A pids=() starts=()
for target in "${targets[@]}"; do
    findings=$out/findings/$target
    mkdir -p "$findings"
    corpora=("$build/corpus/$target")
    options=()
    case "$target" in
    fuzz_loader | fuzz_demo)
        # The sample texts are longer than needed: 2 KiB hold an over-long line and several
        # levels, and keep the runs fast.
        [ "$target" = fuzz_loader ] && corpora+=("$material")
        options+=(-max_len=2048)
        ;;
    fuzz_bmp | fuzz_jpeg)
        # Room for a picture bomb of a hundred kilobytes.
        options+=(-max_len=131072)
        ;;
    esac
    starts[$target]=$(date +%s)
    timeout --kill-after=10 "$limit" "$build/bin/$target" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
        "${options[@]}" "${corpora[@]}" >"$findings.log" 2>&1 &
    pids[$target]=$!
done

failed=()
for target in "${targets[@]}"; do
    rc=0
    wait "${pids[$target]}" || rc=$?
    elapsed=$(($(date +%s) - ${starts[$target]}))
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/findings/$target.log")
    if [ "$rc" -eq 0 ]; then
        printf '%-12s ok      %4d s  %s runs\n' "$target" "$elapsed" "${runs:-?}"
    else
        printf '%-12s FAILED  %4d s  exit %d, log %s\n' "$target" "$elapsed" "$rc" \
            "$out/findings/$target.log"
        tail -n 40 "$out/findings/$target.log"
        failed+=("$target")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: findings in ${failed[*]} (inputs in $out/findings/)"
    exit 1
fi
step "done"
