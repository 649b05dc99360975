#!/usr/bin/env bash
# The version grows with every commit, so that a newer package installs over
# an older one. In a checkout of the test's own (cmake/version.cmake with a
# debian/changelog whose top entry is the release): at the commit that wrote
# the entry, the build is the release itself; each commit after it gives
# RELEASE+N.gHASH, which dpkg takes as newer, with an entry written on top
# of the changelog at the last commit's time; a copy without its history,
# as the source package is, takes that written entry as it stands; and a
# new release's entry starts the count again, above every build before it.
#
#   version.sh
set -u
SRC=$(cd "$(dirname "$0")/../.." && pwd)
command -v git > /dev/null || { echo "git is not installed: not tested"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-version.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }
repo=$work/repo
mkdir -p "$repo/cmake" "$repo/debian"
cp "$SRC/cmake/version.cmake" "$repo/cmake/"
cp "$SRC/debian/control" "$repo/debian/"
cat > "$repo/debian/changelog" << 'ENTRY'
zired (2.3.4) unstable; urgency=medium

  * A release.

 -- Someone <someone@example.org>  Tue, 01 Jun 2027 10:00:00 +0000
ENTRY
git() { command git -C "$repo" -c user.name=t -c user.email=t@example.org "$@"; }
git init -q && git add -A && GIT_COMMITTER_DATE=@1800000000 git commit -q -m release || fail "git failed"

# The version and its date as CMake has them, and the changelog it writes.
version_of() {
  cat > "$work/show.cmake" << 'SHOW'
include(${DIR}/cmake/version.cmake)
zired_version(${DIR})
message("${ZIRED_VERSION} ${ZIRED_VERSION_DATE}")
SHOW
  cmake -DDIR="$1" -P "$work/show.cmake" 2>&1
}
written() { cmake -DSOURCE="$1" -DCHANGELOG="$work/changelog" -P "$1/cmake/version.cmake" && cat "$work/changelog"; }

[ "$(version_of "$repo")" = "2.3.4 2027-06-01" ] || fail "at the release's commit: $(version_of "$repo")"
written "$repo" | cmp -s - "$repo/debian/changelog" || fail "at the release's commit, the changelog was not kept as it is"

previous=2.3.4
for n in 1 2; do
  echo "$n" > "$repo/file"
  git add file && GIT_COMMITTER_DATE=@$((1800000000 + n * 86400)) git commit -q -m "change $n"
  hash=$(git rev-parse HEAD | cut -c1-10)
  read -r version day <<< "$(version_of "$repo")"
  [ "$version" = "2.3.4+$n.g$hash" ] || fail "$n commits after the release: $version"
  [ "$day" = "2027-01-1$((5 + n))" ] || fail "$n commits after the release, the date is $day"
  dpkg --compare-versions "$version" gt "$previous" || fail "$version is not newer than $previous"
  previous=$version
done
written "$repo" > "$work/top"
head -1 "$work/top" | grep -qx "zired ($previous) unstable; urgency=medium" || fail "the entry written: $(head -1 "$work/top")"
grep -qxF " -- $(sed -n 's/^Maintainer: //p' "$SRC/debian/control")  Sun, 17 Jan 2027 08:00:00 +0000" "$work/top" ||
  fail "the entry written is not signed by debian/control's maintainer at the last commit's time: $(grep '^ -- ' "$work/top" | head -1)"

# Without history, as the source package unpacks: the top entry as it stands.
mkdir "$work/unpacked"
(cd "$repo" && tar --exclude=.git -cf - .) | tar -xf - -C "$work/unpacked"
cp "$work/top" "$work/unpacked/debian/changelog"
[ "$(version_of "$work/unpacked")" = "$previous 2027-01-17" ] ||
  fail "without history: $(version_of "$work/unpacked") for $previous"

# A new release counts again from its own commit.
{ printf 'zired (2.4.0) unstable; urgency=medium\n\n  * The next release.\n\n -- Someone <someone@example.org>  Sun, 17 Jan 2027 10:00:00 +0000\n\n'
  cat "$repo/debian/changelog"; } > "$work/next" && mv "$work/next" "$repo/debian/changelog"
git add -A && git commit -q -m "next release"
read -r version _ <<< "$(version_of "$repo")"
[ "$version" = 2.4.0 ] || fail "at the next release's commit: $version"
dpkg --compare-versions 2.4.0 gt "$previous" || fail "the next release is not newer than $previous"
exit 0
