#!/usr/bin/env bash
# Makes the module's six sounds in this folder: four spoken instructions (espeak-ng, Polish voice)
# and two feedback pings (sox). Run by hand when a sound is to change, then commit the WAVs; the
# build only packs them. Needs: apt-get install -y espeak-ng sox
#
# Every file is PCM WAVE, mono, 16-bit, 22050 Hz, with the plain 44-byte header: the module plays
# the bytes straight from the data file.
set -euo pipefail
cd "$(dirname "$0")"

for tool in espeak-ng sox; do
    if ! command -v "$tool" >/dev/null; then
        echo "make-sounds.sh: $tool is missing (apt-get install -y espeak-ng sox)" >&2
        exit 1
    fi
done

readonly rate=22050
readonly format=(-r "$rate" -c 1 -b 16 -e signed-integer)
# No dither and a fixed random seed: the same script makes the same bytes, so a rerun changes
# nothing in git unless a sound really changed.
readonly repeatable=(-D -R)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# speak FILE_NAME TEXT: says TEXT at a calm pace, cuts the silence around it and leaves a short
# pause at each end, so that two sounds in a row do not run together.
speak()
{
    espeak-ng -v pl -s 150 -p 45 -w "$work/raw.wav" "$2"
    sox "${repeatable[@]}" "$work/raw.wav" "${format[@]}" "$1.wav" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
        norm -3 pad 0.05 0.1
}

speak "Proszę wpisać brakujące litery" "Proszę wpisać brakujące litery."
speak "minął czas" "Minął czas."
speak "proszę poprawić" "Proszę poprawić."
speak "prawidłowe wykonanie" "Prawidłowe wykonanie."

# A right answer: two bell-like notes a fifth apart, rising (A5, then E6 held longer), each with a
# faint octave above it.
sox "${repeatable[@]}" -n "${format[@]}" "$work/low.wav" \
    synth 0.12 sine 880 sine 1760 remix 1v0.8,2v0.2 fade q 0.005 0.12 0.08
sox "${repeatable[@]}" -n "${format[@]}" "$work/high.wav" \
    synth 0.32 sine 1318.5 sine 2637 remix 1v0.8,2v0.2 fade q 0.005 0.32 0.28
sox "${repeatable[@]}" "$work/low.wav" "$work/high.wav" "${format[@]}" "_ping_dobrze.wav" norm -9

# A wrong answer: a soft low buzz that falls, with the harsh overtones filtered off.
sox "${repeatable[@]}" -n "${format[@]}" "_ping_zle.wav" \
    synth 0.45 square 220-130 gain -10 lowpass 900 fade q 0.01 0.45 0.2 norm -15

ls -l -- *.wav
