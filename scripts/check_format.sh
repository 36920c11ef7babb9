#!/usr/bin/env bash
# Fails, naming the lines, when a C++ source is off the style in .clang-format.
# Without clang-format it exits 77, which ctest reports as skipped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
format=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}
if [ -z "$format" ]; then
  echo "check_format: clang-format not found (scripts/setup.sh installs it)" >&2
  exit 77
fi
cd "$root"
mapfile -t files < <(find app astro bench display driver platform res store tools tests \
  \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
"$format" --dry-run -Werror "${files[@]}"
echo "check_format: ${#files[@]} files in style"
