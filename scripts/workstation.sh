# Sourced by scripts/demo.sh and bench/road/road_bench.sh: a workstation on which both roads run
# with nobody at it, in the folder $1, on the Quillmark database in the folder $2 (already made).
#  - the deliverables installed in $1/install, the tool picker set to export machine 1 and the
#    tool-list import confirming complete lists by itself (quiet mode);
#  - a registry of the workstation's own in $1/registry naming the database and the shape
#    generator, with the add-in and the shape loader registered for the host;
#  - the folders the programs meet in, named by the variables the host passes on to them:
#    QMEspritExportPath ($1/export), QMEspritUserModelsPath ($1/shapes), QMMakeListPath
#    ($1/exchange), QMEspritInstallPath ($1/install/); message boxes answer themselves.
# Needs $root, the project folder, with a build in $root/build.
workstation() {
  ws=$1
  database=$2
  mkdir -p "$ws/export" "$ws/shapes" "$ws/exchange" "$ws/registry"
  cp -r "$root/build/bin" "$ws/install"
  printf 'PortName=QM-Esprit-Interface\nMachine=1\n' > "$ws/install/QM-ToolExport.cfg"
  printf 'QuillmarkUserName=admin\nQuillmarkUserPass=\nQuietMode=TRUE\n' > "$ws/install/QM-MakeList.cfg"

  export QM_REGISTRY_DIR="$ws/registry" QM_HEADLESS=1
  export QMEspritExportPath="$ws/export" QMEspritUserModelsPath="$ws/shapes" QMMakeListPath="$ws/exchange"
  export QMEspritInstallPath="$ws/install/"
  "$ws/install/qm-reg" set HKCU 'Software\Harlund\Quillmark' QMAppPath REG_SZ "$database/"
  "$ws/install/qm-reg" set HKCU 'Software\Harlund\Quillmark' QMDataPath REG_SZ "$database/QMData.mdb"
  "$ws/install/qm-reg" set HKCU 'Software\Harlund\QM-Esprit' ShapeAppPath REG_SZ "$ws/install/QMxTShape"
  "$ws/install/qm-regsvr" /s "$ws/install/libQMEsprit.so"
  "$ws/install/qm-regsvr" /s "$ws/install/libQMEspritGetShape.so"
}
