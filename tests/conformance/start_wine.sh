#!/usr/bin/env bash
# Starts Wine's background programs for the Win32 rows, apart from any row: started by a row's
# own program, they would hold its output open and CTest would wait seconds after every row
# for them to end. Wine's server stays up ten seconds after the last program, so they last
# from one row to the next, and then end by themselves.
#   start_wine.sh WINE WINEPREFIX PROGRAM
set -euo pipefail
wine=$1 prefix=$2 program=$3
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"${wine}server" -p10 </dev/null >/dev/null 2>&1 || true
"$wine" "$program" --gtest_list_tests </dev/null >/dev/null 2>&1
echo "Wine is up in $prefix"
