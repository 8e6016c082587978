#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages needed to build, test and play the game.
# On a machine that has them all it says so in one line and does nothing else.
set -euo pipefail

export DEBIAN_FRONTEND=noninteractive

packages=(
  cmake
  ninja-build
  g++
  make
  qt6-base-dev
  qt6-translations-l10n
  qt6-charts-dev
  libqt6svg6
  libqt6opengl6-dev
  libsqlite3-dev
  desktop-file-utils
  appstream
  shared-mime-info
  dpkg-dev
  file
  lintian
  man-db
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  fonts-dejavu-core
  clang-format
)

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-deps: dpkg-query not found; install these packages by hand: ${packages[*]}" >&2
  exit 1
fi

missing() {
  local p status
  for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || echo "$p"
  done
}

mapfile -t absent < <(missing)
if ((${#absent[@]} == 0)); then
  echo "install-deps: all required packages are installed."
  exit 0
fi

echo "install-deps: missing packages: ${absent[*]}"
install=(apt-get install -y --no-install-recommends "${absent[@]}")

if ((EUID == 0)); then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo -n env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1 && [[ -t 0 ]]; then
  # A person at a terminal can give the password once.
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  echo "install-deps: need root to install them; run:" >&2
  echo "  sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive ${install[*]}" >&2
  exit 1
fi

"${as_root[@]}" apt-get update
"${as_root[@]}" "${install[@]}"

mapfile -t absent < <(missing)
if ((${#absent[@]} != 0)); then
  echo "install-deps: still missing after installation: ${absent[*]}" >&2
  exit 1
fi
echo "install-deps: all required packages are installed now."
