#!/bin/sh
# Installs the Debian packages the project builds and tests with; quiet and quick when all are there.
set -eu
packages="g++ cmake ninja-build pkg-config libboost-dev libboost-program-options-dev
libboost-filesystem-dev libboost-iostreams-dev libsqlite3-dev sqlite3 libexpat1-dev
qt6-base-dev libgtest-dev libgmock-dev libdxflib-dev"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing packages:$missing (run as root to install them)" >&2
  exit 1
fi
echo "setup: installing$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >/dev/null
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing >/dev/null
