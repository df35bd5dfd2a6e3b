#!/usr/bin/env bash
# Runs a row's program under Wine (the command after this script's name) with its output
# passed on through a file: Wine's background programs, which the first program to start
# starts, keep whatever it had open, and CTest would otherwise wait seconds for them to end
# after every row.
set -uo pipefail
output=$(mktemp)
"$@" >"$output" 2>&1
status=$?
cat "$output"
rm -f "$output"
exit $status
