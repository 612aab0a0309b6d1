#!/usr/bin/env bash
# The Debian package end to end. scripts/package builds it in a folder of its
# own; unpacked with dpkg-deb it must hold exactly the files of contents.txt
# with their modes, depend on the package of every library its programs link
# and only recommend ffmpeg (the built-in reader is the default), convert the packaged samples exactly as this build converts
# them, start its window, and pass lintian without an error or a warning.
#   deb_package_test.sh PACKAGE_BUILD CLI SAMPLES SANITIZED
# CLI and SAMPLES are this build's orlanvex-cli and samples, the reference.
set -euo pipefail

package_build=$1 build_cli=$(realpath "$2") build_samples=$(realpath "$3") sanitized=$4
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

if [[ $sanitized == 1 ]]; then
  echo "Skipped under the sanitizers: the package holds no sanitized code, and the debug suite builds and checks it."
  exit 77
fi
for tool in dpkg-deb dpkg-shlibdeps objdump lintian ffmpeg apt-get; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup test" >&2; exit 1; }
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

echo "== scripts/package $package_build"
if ! "$source_dir/scripts/package" "$package_build" >"$work/package.log" 2>&1; then
  tail -n 40 "$work/package.log" >&2
  echo "FAIL: scripts/package failed" >&2
  exit 1
fi
deb=$(tail -n 1 "$work/package.log")
version=$("$build_cli" --version)
[[ $(basename "$deb") == "orlanvex_${version}_amd64.deb" ]] || fail "package named $(basename "$deb")"
echo "$deb: $(stat -c %s "$deb") bytes"
dpkg-deb -x "$deb" "$root"

echo "== contents"
dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' >"$work/contents.txt"
diff -u "$here/contents.txt" "$work/contents.txt" || fail "the contents differ from contents.txt"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "Version is not $version"
[[ $(dpkg-deb -f "$deb" Section) == graphics ]] || fail "Section is not graphics"
zcat "$root/usr/share/doc/orlanvex/changelog.gz" | head -n 1 | grep -q "^orlanvex ($version) " ||
  fail "the changelog's latest entry is not $version (data/package/changelog)"

echo "== Depends"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends"
depends_on() { [[ ", $depends," == *", $1 "* || ", $depends," == *", $1,"* ]]; }
! depends_on ffmpeg || fail "Depends has ffmpeg, which only the files the reader cannot read need"
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
[[ $recommends == ffmpeg ]] || fail "Recommends is not ffmpeg"
# dpkg keeps some libraries under /lib and some under /usr/lib; usrmerge joins both.
owner_of() {
  local path=$1 other
  if [[ $path == /usr/* ]]; then other=${path#/usr}; else other=/usr$path; fi
  { dpkg -S "$path" || dpkg -S "$other"; } 2>/dev/null | head -n 1 | cut -d: -f1
}
for program in "$root"/usr/bin/*; do
  for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
    path=$(ldd "$program" | awk -v l="$library" '$1 == l { print $3 }')
    owner=$(owner_of "$path")
    if [[ -z $owner ]]; then
      fail "$(basename "$program") links $library, which no package owns"
    elif ! depends_on "$owner"; then
      fail "$(basename "$program") links $library of $owner, which Depends lacks"
    fi
  done
done
apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 || {
  cat "$work/apt.log" >&2
  fail "apt cannot satisfy Depends"
}

echo "== the unpacked orlanvex-cli on the unpacked samples"
convert_samples() {  # CLI SAMPLES FOLDER
  mkdir -p "$3"
  (cd "$3" && env -i PATH=/usr/bin:/bin HOME="$3" "$1" --walk "$2/walk.flc" --run "$2/run.flc" \
    --die1 "$2/die1.flc" --quiet)
}
convert_samples "$root/usr/bin/orlanvex-cli" "$root/usr/share/orlanvex/samples" "$work/packaged" ||
  fail "the unpacked orlanvex-cli failed"
convert_samples "$build_cli" "$build_samples" "$work/built" || fail "this build's orlanvex-cli failed"
sprites=$(find "$work/packaged/Export" -name '*.bmp' | wc -l)
[[ $sprites == 40 ]] || fail "the samples gave $sprites sprites, not 40"
diff -r "$work/built/Export" "$work/packaged/Export" || fail "the package's sprites differ from this build's"

echo "== the unpacked window starts"
status=0
mkdir -m 700 "$work/runtime"
env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  timeout 2 "$root/usr/bin/orlanvex" || status=$?
[[ $status == 124 ]] || fail "the unpacked window ended with $status before it was stopped"

echo "== lintian"
# CI runs as root, which lintian advises against; its tags do not change.
lintian_status=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v "^running with root privileges" "$work/lintian.log" || echo "(no tags)"
[[ $lintian_status == 0 ]] || fail "lintian found errors or warnings"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The package passes."
