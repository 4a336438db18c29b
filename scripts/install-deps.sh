#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the host need. Idempotent: packages
# already present are left alone, and apt-get runs only when something is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libcairo2-dev libfreetype-dev libfontconfig-dev libharfbuzz-dev
    fonts-liberation2 fonts-dejavu-core fonts-noto-color-emoji
    libjpeg62-turbo-dev libsdl2-dev libx11-dev
    xvfb xauth
    clang-format valgrind
    clang libclang-rt-14-dev
    g++-multilib
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
