#!/usr/bin/env bash
# The Windows zip and installer end to end. scripts/package windows builds
# them from the windows-release preset in a folder of its own. The zip must
# hold both programs, stripped and each with its icon, README.txt with CR LF
# line ends and the samples. The installer, run silently (/S) by Wine in a
# prefix of its own, must install the same files under Program Files (a
# 64-bit installer: the tests' Wine runs no 32-bit program), a Start menu
# entry, an uninstaller and "Open with Orlanvex" for folders and .ini files;
# the installed orlanvex-cli.exe then converts the installed sample unit, and
# the uninstaller, run silently, takes all of it away again.
#   windows_package_test.sh PACKAGE_BUILD VERSION
set -euo pipefail

package_build=$1 version=$2
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

for tool in makensis unzip wine wineserver setarch x86_64-w64-mingw32-objdump; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup test" >&2; exit 1; }
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No .NET or Gecko to install, and no menu entries of the host's desktop
# written for the Start menu entry.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
# The prefix's Wine server and services are this test's own: they end with it.
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

# Wine's programs write into files, never into ctest's pipes: the services
# the first one starts would hold those open. They run unrandomised, or Wine
# now and then fails to start one (cmake/wine_run.sh says more of both).
run_wine() {
  setarch -R wine "$@" </dev/null >"$work/wine.out" 2>"$work/wine.err"
  local status=$?
  wineserver -w
  tr -d '\r' <"$work/wine.out"
  return $status
}

echo "== scripts/package windows $package_build"
if ! "$source_dir/scripts/package" windows "$package_build" >"$work/package.log" 2>&1; then
  tail -n 40 "$work/package.log" >&2
  echo "FAIL: scripts/package windows failed" >&2
  exit 1
fi
zip=$(tail -n 2 "$work/package.log" | head -n 1)
installer=$(tail -n 1 "$work/package.log")
[[ $(basename "$zip") == "orlanvex-$version-windows-x64.zip" ]] || fail "zip named $(basename "$zip")"
[[ $(basename "$installer") == "orlanvex-$version-windows-x64.exe" ]] ||
  fail "installer named $(basename "$installer")"
echo "$zip: $(stat -c %s "$zip") bytes; $installer: $(stat -c %s "$installer") bytes"

echo "== the zip"
top=orlanvex-$version-windows-x64
unzip -q "$zip" -d "$work/zip"
for file in orlanvex.exe orlanvex-cli.exe README.txt samples/walk.flc samples/Warrior/Warrior.ini; do
  [[ -f $work/zip/$top/$file ]] || fail "the zip has no $top/$file"
done
readme=$work/zip/$top/README.txt
if [[ -f $readme ]]; then
  lines=$(wc -l <"$readme")
  crlf=$(grep -c $'\r$' "$readme" || true)
  [[ $lines -gt 0 && $crlf == "$lines" ]] || fail "README.txt: $crlf of $lines lines end in CR LF"
fi
for program in orlanvex.exe orlanvex-cli.exe; do
  file=$work/zip/$top/$program
  [[ -f $file ]] || continue
  headers=$(x86_64-w64-mingw32-objdump -h "$file")
  ! grep -q '\.debug_' <<<"$headers" || fail "$program carries debug information"
  # The resource directory's type table lists type 14, RT_GROUP_ICON.
  x86_64-w64-mingw32-objdump -p "$file" | grep -q 'Entry: ID: 0x00000e,' || fail "$program has no icon"
done

echo "== the installer, silently"
run_wine wineboot --init >/dev/null || true
run_wine "$installer" /S >/dev/null || fail "the installer exited with $?"
installed=$WINEPREFIX/drive_c/Program\ Files/Orlanvex
for file in orlanvex.exe orlanvex-cli.exe README.txt Uninstall.exe samples/Warrior/Warrior.ini; do
  [[ -f $installed/$file ]] || fail "not installed: Program Files/Orlanvex/$file"
done
start_menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Orlanvex
[[ -f $start_menu/Orlanvex.lnk ]] || fail "no Start menu entry Orlanvex/Orlanvex.lnk"
command='"C:\Program Files\Orlanvex\orlanvex.exe" "%1"'
for key in 'Directory\shell\Orlanvex' 'SystemFileAssociations\.ini\shell\Orlanvex'; do
  shown=$(run_wine reg query "HKLM\\Software\\Classes\\$key") || true
  grep -qF "Open with Orlanvex" <<<"$shown" || fail "$key does not say Open with Orlanvex: $shown"
  shown=$(run_wine reg query "HKLM\\Software\\Classes\\$key\\command") || true
  grep -qF "$command" <<<"$shown" || fail "$key\\command is not $command: $shown"
done

echo "== the installed program"
shown=$(run_wine "C:\\Program Files\\Orlanvex\\orlanvex-cli.exe" --version) ||
  fail "the installed orlanvex-cli.exe --version exited with $?"
[[ $shown == "$version" ]] || fail "the installed orlanvex-cli.exe says it is $shown"
mkdir -p "$work/out"
run_wine "C:\\Program Files\\Orlanvex\\orlanvex-cli.exe" \
  "C:\\Program Files\\Orlanvex\\samples\\Warrior" --export "Z:$work/out" --quiet >/dev/null ||
  fail "the installed orlanvex-cli.exe could not convert the installed Warrior"
[[ -n $(find "$work/out" -name liste.txt) ]] || fail "no liste.txt from the installed samples"

echo "== the uninstaller, silently"
run_wine "C:\\Program Files\\Orlanvex\\Uninstall.exe" /S >/dev/null || fail "the uninstaller exited with $?"
[[ ! -e $installed/orlanvex.exe && ! -e $installed/Uninstall.exe ]] ||
  fail "the uninstaller left $(ls "$installed" | tr '\n' ' ')"
[[ ! -e $start_menu/Orlanvex.lnk ]] || fail "the uninstaller left the Start menu entry"
for key in 'Directory\shell\Orlanvex' 'SystemFileAssociations\.ini\shell\Orlanvex'; do
  ! run_wine reg query "HKLM\\Software\\Classes\\$key" >/dev/null || fail "the uninstaller left $key"
done

if ((failures > 0)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "The Windows zip and installer are as they should be."
