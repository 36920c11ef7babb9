#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (default build-fuzz) for a bounded time, each on
# a scratch copy of its seed corpus, and fails on the first finding (kept in
# <build>/fuzz-findings/). QUORLITH_FUZZ_SECONDS sets the time per target (default 60);
# QUORLITH_FUZZ_RUNS, if set, bounds the executions instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/${1:-build-fuzz}
seconds=${QUORLITH_FUZZ_SECONDS:-60}
findings=$build/fuzz-findings
mkdir -p "$findings"
bound=(-max_total_time="$seconds")
[ -n "${QUORLITH_FUZZ_RUNS:-}" ] && bound=(-runs="$QUORLITH_FUZZ_RUNS")
targets=(seed_phone seed_cities seed_zones numbers store_paths euro_rates)
for target in "${targets[@]}"; do
  scratch=$(mktemp -d)
  echo "fuzz_$target: ${bound[*]}"
  # A hang of 10 s on one input is a finding too (a loop bound read from a file, say).
  if ! "$build/tests/fuzz/fuzz_$target" "${bound[@]}" -max_len=4096 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$findings/fuzz_$target-" \
      "$scratch" "$root/tests/fuzz/corpus/$target" 2>"$scratch.log"; then
    tail -n 40 "$scratch.log"
    echo "fuzz_$target: finding kept in $findings" >&2
    exit 1
  fi
  grep -E "DONE|stat::number_of_executed_units|stat::peak_rss_mb" "$scratch.log" || true
  rm -rf "$scratch" "$scratch.log"
done
echo "fuzz: ${#targets[@]} passed, 0 failed"
