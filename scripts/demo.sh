#!/bin/sh
# Installs what is missing, builds everything and runs both roads of the system on the demo data,
# in demo-output/, as a user at an ESPRIT workstation would, but with nobody at it:
#  1. "Tool from Quillmark": camhost (the CAM host) with the add-in runs the command; the add-in
#     starts the tool picker, set to the demo machine 1 ("DMU 50"), which starts the export program,
#     which has the shape generator draw each tool's contour; the add-in makes the tools in the
#     document, the shape loader gives them their shapes and the cutting data go into the knowledge
#     base.
#  2. "ToolList -> Quillmark": on that document, with three operations, the add-in writes the tool
#     list file and starts the tool-list import, which writes the list into the database.
# Message boxes and dialogs are written to the terminal and answered with their default button.
set -eu
cd "$(dirname "$0")/.."
scripts/build.sh

root=$(pwd)
out="$root/demo-output"
install="$out/install"
rm -rf "$out"
. "$root/scripts/workstation.sh"
"$root/build/data/quillmark/qm-make-demo-db" "$out/quillmark" > /dev/null
workstation "$out" "$out/quillmark"

document="$out/4711.json"
knowledge_base="$out/KnowledgeBase.db"
camhost() { "$install/camhost" --kb "$knowledge_base" "$@"; }
heading() { printf '\n== %s\n' "$1"; }
# The part of the camhost report $2 that begins with the line $1 indented by $3 blanks (none by
# default), up to the next line indented no further.
report_section() {
  awk -v h="$1" -v margin="${3:-0}" '
    index($0, sprintf("%" margin "s", "") h) == 1 { on = 1; print; next }
    on && match($0, /^ *[^ ]/) && RLENGTH - 1 <= margin { on = 0 }
    on' "$2"
}

heading 'Tool from Quillmark'
echo 'Expected below: the export'"'"'s result and one warning of the shape loader, "...1004.dxf doesn'"'"'t exist": tool 1004 has its shape switched off ("/ES" in its C14 field), so no contour is drawn for it.'
camhost --new mm mill \
  --setup ProgramName 'Housing, operation 30' --setup ProgramNumber 4711 \
  --setup CustomSettingStr2 'DMU 50' --setup CustomSetting10 1 --setup CustomSettingStr3 cam \
  --property KBM_StandardName 'Quillmark CC' \
  --property KBM_PartMaterialConditionName 'hardened and tempered {1.7225}' \
  --connect --command 'Tool from Quillmark' --simulate \
  --svg 'End mill D12 Z4 #1002' "$out/end-mill-1002.svg" \
  --save "$document" --report "$out/tool-from-quillmark.txt"

heading "The export program's files in $out/export (lines cut at 160 characters)"
for file in "$out/export/QM-Esprit-Export.csv" "$out/export/QM-Esprit-KB-Integration.csv"; do
  echo "$(basename "$file"):"
  cut -c 1-160 "$file"
done
heading "The shapes the shape generator drew, in $out/shapes"
ls -l "$out/shapes"
heading "The document's tools, saved in $document"
# The tools with their custom properties; the contents of the "QuillmarkGeometry" groups, where
# the shape loader keeps each shape, are left to the whole report.
report_section 'Tools:' "$out/tool-from-quillmark.txt" | grep -v '^         '
heading 'The shape of the end mill as the simulation shows it (the shank and holder from its file)'
report_section 'tool "End mill D12 Z4 #1002"' "$out/tool-from-quillmark.txt" 2
echo "(a picture of it: $out/end-mill-1002.svg; the whole report: $out/tool-from-quillmark.txt)"
heading "The knowledge base $knowledge_base"
report_section 'Knowledge base' "$out/tool-from-quillmark.txt"

heading 'ToolList -> Quillmark'
camhost --open "$document" --connect \
  --operation Drill 'Drill D8.5 carbide #1001' 2.5 \
  --operation Pocket 'End mill D12 Z4 #1002' 4 \
  --operation Thread 'Thread mill M10x1.5 #1003' 1.25 \
  --command 'ToolList -> Quillmark' --save "$document" --report "$out/toollist-to-quillmark.txt"

heading "The tool list read back from the database $out/quillmark"
sqlite3 -header -column "$out/quillmark/QMData.mdb" \
  "SELECT h.Nr, h.Ident, h.Descript, h.MachineNr, m.DMC AS Material, h.NCP, h.MSign
   FROM ToolLists h LEFT JOIN MatClasses m ON m.Nr = h.MatClassNr WHERE h.Ident = '4711'"
echo
sqlite3 -header -column "$out/quillmark/QMData.mdb" \
  "SELECT l.Pos, l.ToolNr, t.Descript, l.T, l.D, l.Revolver, l.OperatingTime, l.Station
   FROM ToolList l JOIN ToolLists h ON h.Nr = l.ToolListNr JOIN Tools t ON t.Nr = l.ToolNr
   WHERE h.Ident = '4711' ORDER BY l.Pos"

heading 'What next'
cat <<END
- camhost's whole report: $out/tool-from-quillmark.txt
- the end mill as the simulation shows it (open it in a browser): $out/end-mill-1002.svg
- the saved document again, with its tools, shapes and cutting data:
    QM_REGISTRY_DIR=$out/registry $install/camhost --kb $knowledge_base --open $document --print
- the tool picker's windows, on a display (pick a tool; the export writes into $out/export):
    QM_REGISTRY_DIR=$out/registry QMEspritExportPath=$out/export $root/build/bin/QM-ToolExport
- a tool list of your own into the database: README.md, "The tool-list import"
END
