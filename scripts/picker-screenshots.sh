#!/bin/sh
# Redraws the README's pictures of the tool picker: its main window and its tool search over the
# demo database, drawn offscreen (no display needed) into docs/ by the program of
# picker/screenshots. Not part of CI: the offscreen windows need a font, which this script installs
# when the machine has none (fonts-dejavu-core).
set -eu
cd "$(dirname "$0")/.."

font=fonts-dejavu-core
if ! dpkg-query -W -f='${Status}' "$font" 2>/dev/null | grep -q "ok installed"; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "picker-screenshots: the package $font is missing (run as root to install it)" >&2
    exit 1
  fi
  echo "picker-screenshots: installing $font"
  apt-get update -qq >/dev/null
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$font" >/dev/null
fi

scripts/build.sh
QT_QPA_PLATFORM=offscreen build/picker/qm-picker-screenshots build/demo data/resources/QM-ToolExport.res.xml docs
