#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian package into a clean Debian 12 and starts the game
# there, as a player's fresh machine would: apt brings what the package
# depends on, the manual page shows, the program tells its version and runs
# (without a display) to its first window.
#
#   sudo scripts/try-clean-install.sh build/torgov_2.5_amd64.deb [ROOT]
#
# ROOT is the folder of the clean system (default: a new one under /tmp); an
# existing one made by an earlier run is reused. The system comes from the
# first Debian mirror in the machine's apt sources. Needs root, debootstrap
# and the network to that mirror; nothing is installed on the machine itself.
set -euo pipefail

if (($# < 1 || $# > 2)); then
  echo "usage: $0 PACKAGE.deb [ROOT]" >&2
  exit 2
fi
deb=$(realpath "$1")
root=${2:-$(mktemp -d /tmp/torgov-clean.XXXXXX)}
if ((EUID != 0)); then
  echo "$0: needs root (debootstrap and chroot)" >&2
  exit 1
fi
command -v debootstrap >/dev/null || {
  echo "$0: debootstrap is not installed (apt-get install debootstrap)" >&2
  exit 1
}

mirror=$(grep -rhoE 'https?://[^ ]*debian[^ ]*' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null |
  grep -v -e security -e updates | head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian}

if [[ ! -x $root/usr/bin/apt-get ]]; then
  echo "== debootstrap bookworm from $mirror into $root"
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
}
trap cleanup EXIT
for fs in proc dev/pts; do
  mkdir -p "$root/$fs"
  if ! mountpoint -q "$root/$fs"; then
    mount --bind "/$fs" "$root/$fs"
    mounted+=("$root/$fs")
  fi
done

in_root() { chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }

cp "$deb" "$root/tmp/"
echo "== apt install $(basename "$deb") (and man-db, to read its page)"
in_root apt-get update -q
in_root apt-get install -y -q man-db
# Again when an earlier run installed the same version.
in_root apt-get install -y -q --reinstall "/tmp/$(basename "$deb")"

echo "== dpkg -L torgov"
in_root dpkg -L torgov
echo "== /usr/games/torgov --version"
in_root /usr/games/torgov --version
echo "== /usr/games/torgov --help"
in_root /usr/games/torgov --help
echo "== man 6 torgov"
in_root env MANWIDTH=80 man -P cat 6 torgov | head -n 12

# The first window: the game is offscreen, asking its first questions, and
# is still running when asked to end; anything it says on the way is shown.
echo "== /usr/games/torgov, offscreen, for 10 seconds"
status=0
install -d -m 700 "$root/tmp/torgov-runtime"
in_root env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/torgov-runtime \
  TORGOV_DATA_DIR=/tmp/torgov-data timeout 10 /usr/games/torgov || status=$?
if ((status != 124)); then
  echo "$0: the game ended by itself with status $status before its window was asked to close" >&2
  exit 1
fi
echo "== the game ran until stopped; the clean system is in $root"
