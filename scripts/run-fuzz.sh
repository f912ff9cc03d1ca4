#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, starting from its seed corpus in
# tests/fuzz/NAME/ (never written to; what the run finds goes to BUILD/corpus/NAME/). A crash, a
# leak or a hang fails the run; its reproducer is kept in fuzz-findings/ for `BUILD/fuzz_NAME FILE`.
set -uo pipefail
build=$1 seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
findings=$root/fuzz-findings
mkdir -p "$findings"
status=0
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0"
shopt -s nullglob
targets=("$build"/fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no targets in $build" >&2; exit 1; }
for bin in "${targets[@]}"; do
  [ -x "$bin" ] || continue
  name=$(basename "$bin")
  name=${name#fuzz_}
  work=$build/corpus/$name
  log=$build/fuzz-$name.log
  mkdir -p "$work"
  if "$bin" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$name-" "$work" "$root/tests/fuzz/$name" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $name: ${seconds}s, ${runs:-?} inputs, no fault"
  else
    echo "fuzz $name: FAULT FOUND; reproducer in $findings/ (replay: $bin FILE)"
    grep -E "ERROR|SUMMARY|runtime error|==[0-9]+==" "$log" | head -20
    status=1
  fi
done
exit $status
