#!/usr/bin/env bash
# The Windows orlanvex-cli.exe on a Civilization III mod under Wine, as a
# modder on Windows runs it, pinned to two processors: --pack --jobs 2
# --converter builtin, with --sheet and without, rounds in turn, each writing
# a fresh export folder (removed outside the timing). Prints every run's wall
# seconds and the medians. The window's Convert runs the same core, so its
# time is this one's. Target: 200 units in at most 30 s with --sheet.
#
# Usage: bench/wine_mod_bench.sh WINDOWS_BUILD MOD [ROUNDS]
#   WINDOWS_BUILD  a Windows build folder: build/windows-release for timing (build/windows
#                  is the unoptimised debug build)
#   MOD            a mod folder, e.g. made by build/release/bench/mod_bench --make MOD 200
#   ROUNDS         default 3
set -euo pipefail
build=$(realpath "$1")
mod=$(realpath "$2")
rounds=${3:-3}
cli=$build/orlanvex-cli.exe
[[ -f $cli ]] || { echo "wine_mod_bench: no $cli" >&2; exit 2; }
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
work=$(mktemp -d "${TMPDIR:-/tmp}/orlanvex-wine-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The first two processors this shell may use; Wine's server and services,
# started here, keep to them too.
cpus=$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
  awk -F- '{ if (NF == 2) for (c = $1; c <= $2; ++c) print c; else print $1 }' | head -2 | paste -sd,)
cd "$work"
run() {  # run SHEET: one run's wall seconds
  rm -rf Out
  local start end
  start=$(date +%s.%N)
  taskset -c "$cpus" wine "$cli" --pack "$mod" --export Out --converter builtin --jobs 2 --quiet \
    "$@" </dev/null >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f\n", e - s }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# One server for every run, pinned with them, kept until the end; one that
# runs already (unpinned, another program's) would take the runs' requests.
taskset -c "$cpus" wineserver -p ||
  { echo "wine_mod_bench: a Wine server runs in $WINEPREFIX already (wineserver -k ends it)" >&2; exit 2; }
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
run --sheet sheet.png >/dev/null  # warm-up: Wine's own files in the page cache
sheet=() plain=()
for ((r = 0; r < rounds; ++r)); do
  sheet+=("$(run --sheet sheet.png)")
  plain+=("$(run)")
  echo "round $((r + 1)): --sheet ${sheet[r]} s, without ${plain[r]} s"
done
units=$(find "$mod" -mindepth 1 -maxdepth 1 -type d | wc -l)
echo "$units units under Wine, pinned to $cpus, medians of $rounds:" \
  "--pack --sheet $(printf '%s\n' "${sheet[@]}" | median) s," \
  "--pack $(printf '%s\n' "${plain[@]}" | median) s"
