#!/usr/bin/env bash
# Runs a row's program under Wine (the command after this script's name) with its output
# passed on through a file: Wine's background programs, which the first program to start
# starts, keep whatever it had open, and CTest would otherwise wait seconds for them to end
# after every row.
#
# A row always prints Google Test's banner, so a failure with no output at all is Wine not
# getting the program started (seen once in a whole run, in 0.01 s). Such a start is tried
# again, twice at most, and said; a row that printed anything is never run again.
set -uo pipefail
output=$(mktemp)
for attempt in 1 2 3; do
  "$@" >"$output" 2>&1
  status=$?
  if [ $status -eq 0 ] || [ -s "$output" ] || [ $attempt -eq 3 ]; then break; fi
  echo "run_under_wine: the program did not start (status $status, no output); once more" >&2
  sleep 1
done
cat "$output"
rm -f "$output"
exit $status
