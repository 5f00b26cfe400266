#!/bin/sh
# Installs the Debian packages the project builds and tests with, and the German locale that the
# tests use to show that numbers never follow the process locale; quiet and quick when all is there.
set -eu
packages="g++ cmake ninja-build pkg-config libboost-dev libboost-program-options-dev libsqlite3-dev sqlite3 libexpat1-dev nettle-dev
qt6-base-dev libgtest-dev libgmock-dev libdxflib-dev nlohmann-json3-dev universal-ctags clang-format locales"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
has_test_locale() { locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; }
[ -z "$missing" ] && has_test_locale && exit 0
if [ "$(id -u)" -ne 0 ]; then
  [ -n "$missing" ] && echo "setup: missing packages:$missing (run as root to install them)" >&2
  has_test_locale || echo "setup: no de_DE.UTF-8 locale; the locale tests will be skipped" >&2
  [ -z "$missing" ] && exit 0
  exit 1
fi
if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi
has_test_locale || localedef -i de_DE -f UTF-8 de_DE.UTF-8
