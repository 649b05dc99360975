#!/usr/bin/env bash
# The .deb that scripts/package made holds exactly the files of
# installed_files.txt, owned by root, and depends on the libraries it links.
#
#   check_deb.sh DIST_DIR
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
deb=$(ls "$1"/zired_*.deb 2> /dev/null | head -1)
[ -n "$deb" ] || { echo "no zired_*.deb in $1"; exit 1; }
listed=$(dpkg-deb -c "$deb")
diff -u "$HERE/installed_files.txt" <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<< "$listed" | sort) ||
  { echo "the package's files differ from the list"; exit 1; }
awk '$2 != "root/root" { print "not owned by root: " $6; bad = 1 } END { exit bad }' <<< "$listed" || exit 1
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libpng16-16 libsdl2-2.0-0 libstdc++6; do
  grep -q "$library" <<< "$depends" || { echo "the package does not depend on $library: $depends"; exit 1; }
done
exit 0
