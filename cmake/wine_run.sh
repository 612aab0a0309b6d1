#!/bin/sh
# Runs a Windows program under Wine for ctest, gtest_discover_tests and the
# build:  wine_run.sh WINE PROGRAM.EXE ARGUMENTS...
# The first Wine program of a session starts the Wine server and Wine's own
# services (services.exe, explorer.exe, winedevice.exe), and they inherit the
# program's standard output and error. They live on for as long as any Wine
# program runs, so a caller that reads the program's output to its end, as
# ctest and ninja do, waited for every Wine program started after it: a test
# that had long passed ran into its timeout while the tests beside it kept
# the server busy. So the program writes into files of its own, which tail
# relays while it runs and to their end once it has ended; what Wine starts
# holds those files, never the caller's pipes.
# The program runs with address space randomisation off (setarch -R), and so
# does every Windows program it starts: a process's personality passes on to
# its children. Wine keeps Windows' shared user data at 0x7ffe0000. Its
# preloader reserves that address before anything else is mapped, but
# Debian's wine64 comes without one, and Linux starts a process's heap at a
# random place in the gigabyte after the program, which wine64 has fixed at
# 0x7d000000: about once in 6,000 starts the heap lies on 0x7ffe0000, and Wine
# ends at once with status 1, saying "failed to map the shared user data"
# only where WINEDEBUG lets it (the presets' -all does not). Unrandomised, the
# heap starts right after wine64, always clear of it.
set -u
wine=$1
shift
folder=$(mktemp -d "${TMPDIR:-/tmp}/orlanvex-wine.XXXXXX") || exit 125
trap 'rm -rf "$folder"' EXIT
trap 'exit 143' HUP INT TERM
: >"$folder/out"
: >"$folder/err"
setarch -R "$wine" "$@" </dev/null >"$folder/out" 2>"$folder/err" &
program=$!
# Each tail ends once the program has and it has read its file to the end;
# it looks for that every 50 ms, so a test ends no later than that.
tail -s 0.05 -n +1 -f --pid="$program" "$folder/out" &
tail -s 0.05 -n +1 -f --pid="$program" "$folder/err" >&2 &
wait "$program"
status=$?
wait
if [ "$status" -ne 0 ] && [ ! -s "$folder/out" ] && [ ! -s "$folder/err" ]; then
  echo "wine_run.sh: $1 ended with status $status and wrote nothing:" \
    "Wine may not have started it (WINEDEBUG=-all keeps Wine's reason back)" >&2
fi
exit "$status"
