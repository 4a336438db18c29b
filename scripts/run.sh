#!/usr/bin/env bash
# The main command: installs what is missing, builds, packs a data file from the small fixture
# folder and lists its entries.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
build/bin/resdat pack tools/fixture build/fixture.dat
build/bin/resdat list build/fixture.dat
