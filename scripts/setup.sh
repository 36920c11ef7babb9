#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, if any are missing.
set -euo pipefail
# clang and its runtimes build the fuzz targets (tests/fuzz).
packages=(cmake g++ make python3 qt6-base-dev libqt6opengl6-dev libgl-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 locales clang libclang-rt-dev)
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
# A comma-decimal locale, so the tests can show that no number depends on the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || echo "setup: no de_DE.UTF-8 locale; the locale test will be skipped" >&2
fi
