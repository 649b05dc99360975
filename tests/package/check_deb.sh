#!/usr/bin/env bash
# The .deb that scripts/package made holds exactly the files of
# installed_files.txt (with the desktop's id that the build in BUILD_DIR
# names), owned by root, depends on the libraries it links, names the
# version that the tarball, the programs of BUILD_DIR and its metainfo
# name, and its programs and the tarball's are hardened (hardened.sh).
#
#   check_deb.sh DIST_DIR BUILD_DIR
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
deb=$(ls "$1"/zired_*_*.deb 2> /dev/null | head -1)
tarball=$(ls "$1"/zired-*-Linux.tar.gz 2> /dev/null | head -1)
[ -n "$deb" ] || { echo "no zired_*.deb in $1"; exit 1; }
[ -n "$tarball" ] || { echo "no zired-*-Linux.tar.gz in $1"; exit 1; }
listed=$(dpkg-deb -c "$deb")
app_id=$(sed -n 's/^ZIRED_APP_ID:[A-Z]*=//p' "$2/CMakeCache.txt")
diff -u <(sed "s/@APP_ID@/$app_id/" "$HERE/installed_files.txt") <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<< "$listed" | sort) ||
  { echo "the package's files differ from the list"; exit 1; }
awk '$2 != "root/root" { print "not owned by root: " $6; bad = 1 } END { exit bad }' <<< "$listed" || exit 1
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libpng16-16 libsdl2-2.0-0 libstdc++6; do
  grep -q "$library" <<< "$depends" || { echo "the package does not depend on $library: $depends"; exit 1; }
done
# One version: the .deb's, the tarball's, the programs' and the metainfo's.
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$tarball")" = "zired-$version-Linux.tar.gz" ] ||
  { echo "the tarball $(basename "$tarball") is not version $version"; exit 1; }
for program in zired ptntool; do
  "$2/$program" --version | head -1 | grep -q " $version\$" ||
    { echo "$program --version does not say $version: $("$2/$program" --version | head -1)"; exit 1; }
done
dpkg-deb --fsys-tarfile "$deb" | tar -xO --wildcards './usr/share/metainfo/*.metainfo.xml' |
  grep -q "<release version=\"$version\" " || { echo "the metainfo does not name $version"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/deb" "$work/tar"
dpkg-deb -x "$deb" "$work/deb" && tar -xzf "$tarball" -C "$work/tar" || { echo "cannot unpack the packages"; exit 1; }
bash "$HERE/hardened.sh" "$work"/deb/usr/bin/zired "$work"/deb/usr/bin/ptntool \
  "$work"/tar/usr/local/bin/zired "$work"/tar/usr/local/bin/ptntool || exit 1
exit 0
