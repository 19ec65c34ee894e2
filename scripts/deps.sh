#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing. Runs as root, or through sudo as a user.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-mysql libgl-dev
  mariadb-server mariadb-client
  galera-4 rsync lsof iproute2  # scripts/cluster.sh: Galera, its rsync state transfer and port checks
  libsodium-dev libboost-dev libxlsxwriter-dev
  xvfb xauth dbus-daemon fonts-dejavu-core poppler-utils
  libreoffice-calc-nogui libxml2-utils
  python3  # scripts/check-deps.sh
  openssl  # scripts/server-setup.sh: the shop CA and the server certificate
  cups cups-client  # raw printing to the dot-matrix printers (lp, lpstat); the tests' private CUPS (scripts/cupsserver.sh)
  dpkg-dev file x11-utils  # the package: cpack finds its library dependencies; its test looks for the window
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Memasang paket: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
