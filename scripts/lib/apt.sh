# Sourced by every script that installs Debian packages. On a busy machine
# another package manager (unattended-upgrades or PackageKit on a fresh
# desktop, an apt in another terminal) holds dpkg's lock, and apt-get fails
# at once when it finds the lock taken. Here it waits: the scripts say once
# that they wait and for what, try again every few seconds, and give up after
# APT_LOCK_WAIT seconds (default 600) with a line that says why.

# "10 minutes", or "45 seconds".
wait_text() {
  if [ "$1" -ge 60 ] && [ $(($1 % 60)) -eq 0 ]; then echo "$(($1 / 60)) minutes"; else echo "$1 seconds"; fi
}

# apt_get ARGUMENTS...: apt-get as root (through sudo when not root), without
# questions, waiting for the package manager's locks.
apt_get() {
  local as_root=() said=0 status log holder
  local limit=${APT_LOCK_WAIT:-600} start=$SECONDS
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  log=$(mktemp)
  while :; do
    status=0
    # In English whatever the locale, so that a lock taken is recognised.
    "${as_root[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2> "$log" || status=$?
    holder=$(sed -n '/^E: Could not get lock /{s/^E: //;p;q;}' "$log")
    if [ "$status" -eq 0 ] || [ -z "$holder" ]; then
      cat "$log" >&2
      rm -f "$log"
      return "$status"
    fi
    if [ $((SECONDS - start)) -ge "$limit" ]; then
      echo "Gave up after $(wait_text "$limit") of waiting for another package manager" \
        "($holder). Run this again when it has finished." >&2
      rm -f "$log"
      return 1
    fi
    if [ "$said" -eq 0 ]; then
      echo "Waiting for another package manager to finish, for at most $(wait_text "$limit"):" \
        "$holder" >&2
      said=1
    fi
    sleep 2
  done
}

# apt_install PACKAGE...: brings apt's lists up to date and installs the
# packages.
apt_install() {
  echo "Installing: $*"
  apt_get update -qq && apt_get install -y -qq --no-install-recommends "$@"
}

# install_missing PACKAGE...: installs those of the packages that are not
# installed; does nothing when all are.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"
}
