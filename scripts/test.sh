#!/usr/bin/env bash
# The test command: installs what is missing, checks the format, builds and runs every test,
# once normally and once under AddressSanitizer and UndefinedBehaviorSanitizer, runs the host
# program built with the sanitizers (headless and in a window), runs the end-to-end trainings
# under valgrind memcheck, then fuzzes the readers of outside input for a bounded time
# (MIRVEL_FUZZ_SECONDS per target, default 60, all targets at once; 0 skips it). Each step prints
# how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
started=$(date +%s)
current=""
current_start=0

finish_step() {
    if [ -n "$current" ]; then
        printf '== %s: %d s\n' "$current" $(($(date +%s) - current_start))
    fi
}
step() {
    finish_step
    current=$1
    current_start=$(date +%s)
    printf '\n== %s (%s)\n' "$1" "$(date +%T)"
}

step "install"
bash scripts/install-deps.sh

step "format"
bash scripts/check-format.sh

step "build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"

step "tests"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

step "build with sanitizers"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMIRVEL_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"

step "tests with sanitizers"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900

step "the host under sanitizers"
# The program as a user runs it, on the sample material: a headless demonstration, and a scripted
# training in a window on a virtual display. A sanitizer's report ends it with status 99.
host_run=$(mktemp -d)
trap 'rm -rf "$host_run"' EXIT
ASAN_OPTIONS=detect_leaks=1:exitcode=99 SDL_AUDIODRIVER=dummy \
    timeout 600 build-asan/bin/mirvel-host --headless --demo 3 --results "$host_run/headless.jsonl"
printf '%s\n' start 'wait 7000' 'key ctrl+F11' 'wait 20000' 'key Escape' 'wait 3000' \
    >"$host_run/training.txt"
# The X libraries' own leaks are not ours to report.
ASAN_OPTIONS=detect_leaks=0:exitcode=99 SDL_AUDIODRIVER=dummy timeout 600 \
    xvfb-run -a build-asan/bin/mirvel-host --script "$host_run/training.txt" --virtual-clock \
    --results "$host_run/window.jsonl"
# Each check a command of its own: set -e overlooks a failure before the last "&&" of a list.
test -s "$host_run/headless.jsonl"
test -s "$host_run/window.jsonl"

step "end-to-end trainings under valgrind memcheck"
timeout 900 valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite -q \
    build/bin/form_tests --gtest_filter='TrainingTest.*:AnswerCheckTest.*:TaskCycleTest.*' \
    --gtest_brief=1

fuzz_seconds=${MIRVEL_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
    step "fuzzing"
    # The fuzzers stop themselves after fuzz_seconds; the limit covers the clang build as well.
    MIRVEL_FUZZ_SECONDS=$fuzz_seconds timeout --kill-after=30 $((fuzz_seconds + 900)) \
        bash scripts/fuzz.sh
fi
finish_step
printf '\n== done: %d s in all\n' $(($(date +%s) - started))
