#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, if any are missing.
set -euo pipefail
packages=(cmake g++ make python3 qt6-base-dev libqt6opengl6-dev libgl-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
