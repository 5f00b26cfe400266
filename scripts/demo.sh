#!/bin/sh
# Installs what is missing, builds everything and runs the main job on the demo data: the export
# program QM-Esprit-Interface writes the tool file and the cutting-data file of every tool of the
# demo machine 1 ("DMU 50") into demo-output/export/, and the shape generator QMxTShape writes the
# contour file of each tool that needs one beside them. Nothing waits for a person: message boxes
# and the result dialog are written to the terminal.
set -eu
cd "$(dirname "$0")/.."
scripts/build.sh

root=$(pwd)
bin="$root/build/bin"
database="$root/build/demo"
out="$root/demo-output"
rm -rf "$out"
mkdir -p "$out/export" "$out/registry"

# The programs find the database and the shape generator in the registry, as on a workstation
# where the Quillmark database program is installed. Here the registry is a folder of the demo's
# own, so the demo changes nothing outside demo-output/.
shape_app="$bin/QMxTShape"
export QM_REGISTRY_DIR="$out/registry"
"$bin/qm-reg" set HKCU 'Software\Harlund\Quillmark' QMAppPath REG_SZ "$database/"
"$bin/qm-reg" set HKCU 'Software\Harlund\Quillmark' QMDataPath REG_SZ "$database/QMData.mdb"
"$bin/qm-reg" set HKCU 'Software\Harlund\QM-Esprit' ShapeAppPath REG_SZ "$shape_app"

set -- /M 1 /OutputPath "$out/export" /log /LogFile "$out/QM-Esprit-Interface.log"

echo "Exporting all tools of demo machine 1 from $database/Quillmark.mde:"
echo "  QM-Esprit-Interface $*"
QM_HEADLESS=1 "$bin/QM-Esprit-Interface" "$@"

echo
echo "The files are in $out/export:"
ls -l "$out/export"
for file in "$out/export/QM-Esprit-Export.csv" "$out/export/QM-Esprit-KB-Integration.csv"; do
  echo
  echo "First lines of $(basename "$file") (the lines are long; cut at 160 characters):"
  head -n 5 "$file" | cut -c 1-160
done
echo
echo "The run's log is $out/QM-Esprit-Interface.log."
