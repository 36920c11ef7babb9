#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, if any are missing.
set -euo pipefail
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# clang and its runtimes build the fuzz targets (tests/fuzz); Xvfb, the accessibility
# bus and Atspi's Python binding run the screen-reader check (tests/atspi).
packages=(cmake g++ make python3 qt6-base-dev libqt6opengl6-dev libgl-dev libsqlite3-dev
  libxcb1-dev libxcb-randr0-dev libfontconfig-dev pkgconf libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 locales clang-format
  qt6-base-private-dev appstream desktop-file-utils groff-base dpkg-dev file lintian
  weston qt6-wayland clang libclang-rt-dev xvfb dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The newest tz database Debian has: `quorlith --update-zones` and its tests read the
# system's zones, and governments change their clocks every year. Package lists older
# than a day are refreshed first; without a network the installed tzdata is kept.
if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mmin -1440 2>/dev/null)" ]; then
  $sudo apt-get update -qq || echo "setup: could not refresh the package lists" >&2
fi
tz_installed=$(dpkg-query -W -f='${Version}' tzdata 2>/dev/null || true)
tz_candidate=$(apt-cache policy tzdata 2>/dev/null | awk '/Candidate:/ {print $2}')
if [ -n "$tz_candidate" ] && [ "$tz_candidate" != "(none)" ] && [ "$tz_installed" != "$tz_candidate" ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends tzdata ||
    echo "setup: could not install tzdata $tz_candidate; keeping ${tz_installed:-none}" >&2
fi
# A comma-decimal locale, so the tests can show that no number depends on the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || echo "setup: no de_DE.UTF-8 locale; the locale test will be skipped" >&2
fi
