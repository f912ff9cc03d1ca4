#!/usr/bin/env bash
# Runs one console script against a fresh data dir and compares its answers with NAME.expected.
# An optional NAME.status holds the expected exit status (default 0), an optional NAME.args
# more options for the console (such as --offline).
set -u
bin=$1 script=$2
dir=$(dirname "$script") name=$(basename "$script" .txt)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
extra=()
[ -f "$dir/$name.args" ] && read -r -a extra < "$dir/$name.args"
actual=$("$bin" console --data-dir "$data" --seed 1 --lang kor "${extra[@]}" --script "$script" 2>/dev/null)
status=$?
want_status=0
[ -f "$dir/$name.status" ] && want_status=$(cat "$dir/$name.status")
if ! diff -u "$dir/$name.expected" <(printf '%s\n' "$actual"); then
  echo "console script $name: answers differ" >&2
  exit 1
fi
if [ "$status" != "$want_status" ]; then
  echo "console script $name: exit status $status, expected $want_status" >&2
  exit 1
fi
