#!/usr/bin/env bash
# The source package that scripts/package made, as Debian would build it: in
# a clean Debian 12 root made by mmdebstrap from this machine's own apt
# sources, with only the build dependencies that debian/control declares,
# dpkg-buildpackage -b builds it twice, in two folders at two times, the
# second as another user, in another time zone and locale, with another
# umask. The two .deb files must be the same byte for byte, and the same as
# scripts/package's own wherever it was built with the same tool chain (its
# .buildinfo names the same versions). autopkgtest then runs debian/tests
# on the .deb in a fresh root of its own, which has only what the package
# depends on.
#
#   clean_root.sh DIST_DIR
#
# As root only (mmdebstrap makes the roots with chroot); skipped where it
# cannot run. JOBS=N caps the compilers of each build.
set -u
skip() { echo "$1: not tested"; exit 77; }
[ "$(id -u)" = 0 ] || skip "not root, so no clean root can be made"
for tool in mmdebstrap autopkgtest dpkg-source unshare; do
  command -v "$tool" > /dev/null || skip "$tool is not installed (scripts/setup installs it)"
done
DIST=$(cd "$1" && pwd)
jobs=${JOBS:-$(nproc)}
dsc=$(ls "$DIST"/zired_*.dsc 2> /dev/null | head -1)
[ -n "$dsc" ] || { echo "no source package in $DIST (scripts/package makes it)"; exit 1; }
version=$(sed -n 's/^Version: //p' "$dsc")
deb=$DIST/zired_${version}_amd64.deb
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-clean-root.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; for log in "$work"/out/*.log; do [ -f "$log" ] && { echo "--- $log"; tail -30 "$log"; }; done; exit 1; }

# The machine's own apt sources (the entries of its deb822 files that serve
# binary packages), and the options of how apt reaches them that the roots'
# own apt needs too.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && awk 'BEGIN { RS = ""; ORS = "\n\n" }
    /(^|\n)Types:[^\n]*(^| )deb( |\n|$)/ { sub(/Types:[^\n]*/, "Types: deb"); print }' "$f"
done > "$work/machine.sources"
[ -s "$work/machine.sources" ] || skip "no deb822 apt sources on this machine"
apt_options=()
for option in Acquire::Check-Valid-Until Acquire::Check-Date; do
  [ "$(apt-config dump "$option" | sed -n "s/^$option \"\\(.*\\)\";/\\1/p")" = false ] &&
    apt_options+=(--aptopt="$option \"false\"")
done

# Inside the build root: the build dependencies, then the two builds.
cat > "$work/build.sh" << BUILD
set -eu
cd /srv
mkdir out one
dpkg-source -x zired_${version}.dsc one/zired-${version} > /dev/null 2>&1
apt-get build-dep -y -q ./one/zired-${version} > out/build-dep.log 2>&1
(cd one/zired-${version} && dpkg-buildpackage -us -uc -b -j${jobs}) > out/one.log 2>&1
sleep 2
mkdir -p /var/tmp/elsewhere/deeper
dpkg-source -x zired_${version}.dsc /var/tmp/elsewhere/deeper/zired-${version} > /dev/null 2>&1
chown -R nobody:nogroup /var/tmp/elsewhere
setpriv --reuid=nobody --regid=nogroup --clear-groups env -i PATH=/usr/bin:/bin \\
  HOME=/var/tmp/elsewhere TZ=Pacific/Kiritimati LANG=C.UTF-8 sh -c \\
  'umask 002 && cd /var/tmp/elsewhere/deeper/zired-${version} && dpkg-buildpackage -us -uc -b -j${jobs}' \\
  > out/two.log 2>&1
cp one/zired_${version}_amd64.deb out/one.deb
cp one/zired_${version}_amd64.buildinfo out/one.buildinfo
cp /var/tmp/elsewhere/deeper/zired_${version}_amd64.deb out/two.deb
BUILD
start=$SECONDS
mmdebstrap --quiet --variant=buildd "${apt_options[@]}" \
  --customize-hook="copy-in '$dsc' '${dsc%.dsc}.tar.xz' '$work/build.sh' /srv" \
  --chrooted-customize-hook="sh /srv/build.sh || true" \
  --customize-hook="copy-out /srv/out '$work'" \
  bookworm /dev/null "$work/machine.sources" > "$work/mmdebstrap.log" 2>&1 ||
  { cat "$work/mmdebstrap.log"; fail "mmdebstrap could not make the build root"; }
echo "the clean root and its two builds: $((SECONDS - start)) s"
[ -f "$work/out/one.deb" ] || fail "the build in the clean root failed"
[ -f "$work/out/two.deb" ] || fail "the second build in the clean root failed"
cmp "$work/out/one.deb" "$work/out/two.deb" || {
  diff <(dpkg-deb -c "$work/out/one.deb") <(dpkg-deb -c "$work/out/two.deb")
  fail "two builds of the same source are not the same .deb"
}
# The clean root's package is scripts/package's wherever the tool chains
# are the same.
installed() { sed -n '/^Installed-Build-Depends:/,/^[^ ]/p' "$1" | sed '1d;$d'; }
if [ -f "${deb%.deb}.buildinfo" ] && [ "$(installed "${deb%.deb}.buildinfo")" = "$(installed "$work/out/one.buildinfo")" ]; then
  cmp "$work/out/one.deb" "$deb" || fail "the clean root's .deb is not scripts/package's, with the same tool chain"
  echo "the clean root's .deb is scripts/package's, byte for byte"
else
  echo "scripts/package built with another tool chain than the clean root's: not compared"
fi

# autopkgtest, on the clean root's package, in a root of the package's
# dependencies alone: a chroot with the machine's /dev and a /proc of its
# own, in a mount namespace that takes them away when it ends.
start=$SECONDS
mmdebstrap --quiet --variant=apt --skip=cleanup/apt/lists "${apt_options[@]}" \
  bookworm "$work/testbed" "$work/machine.sources" > "$work/mmdebstrap.log" 2>&1 ||
  { cat "$work/mmdebstrap.log"; fail "mmdebstrap could not make the root of autopkgtest"; }
dpkg-source -x "$dsc" "$work/source" > /dev/null 2>&1 || fail "cannot unpack $dsc"
mkdir -p "$work/testbed/dev" "$work/testbed/proc"
unshare --mount --propagation private sh -c 'mount --rbind /dev "$1/testbed/dev" &&
  mount -t proc proc "$1/testbed/proc" &&
  autopkgtest "$1/out/one.deb" "$1/source" -- chroot "$1/testbed"' sh "$work" \
  > "$work/out/autopkgtest.log" 2>&1 || fail "autopkgtest failed"
grep -q '^headless-session  *PASS' "$work/out/autopkgtest.log" || fail "autopkgtest did not pass headless-session"
echo "autopkgtest in a root of the package's dependencies: $((SECONDS - start)) s"
exit 0
