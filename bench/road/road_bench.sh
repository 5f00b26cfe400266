#!/bin/sh
# The whole "Tool from Quillmark" road for machines of N synthetic tools (default 100 and 1000),
# time per tool split by step: picker start, export, shapes, import, knowledge base.
# Usage: bench/road/road_bench.sh [N ...]   (after scripts/build.sh)
#
# Each step is the difference between two runs of the road that differ in that step only: the
# picker's port program (its PortName) is the export program, the export program without shapes,
# or a stand-in that copies the files of the first run into place (with or without cutting data).
# Wall-clock times of whole runs. A round runs every variant once, one after the other, so that
# all meet the same load, and a variant's time is its fastest round. After ROAD_ROUNDS rounds
# (default 5) more rounds follow while a step still comes out below zero, which a small step does
# on a busy machine, up to ROAD_MAX_ROUNDS (default 25); a step that is still below zero then is
# smaller than the machine's noise, and says so.
set -eu
cd "$(dirname "$0")/../.."
root=$(pwd)
. "$root/scripts/workstation.sh"
[ $# -gt 0 ] || set -- 100 1000

min_rounds=${ROAD_ROUNDS:-5}
max_rounds=${ROAD_MAX_ROUNDS:-25}
now() { date +%s.%N; }
calc() { awk "BEGIN { printf \"%.3f\", $1 }"; }
# Runs the command once and keeps its time in seconds in the variable named first when it is the
# fastest so far. Exit codes carry no results here (the picker ends with its dialog's), so what a
# run did is checked by what it leaves.
keep_fastest() {
  name=$1
  shift
  start=$(now)
  "$@" > /dev/null 2>&1 || true
  took=$(calc "$(now) - $start")
  eval "best=\${$name:-}"
  if [ -z "$best" ] || [ "$(calc "$took < $best")" = "1.000" ]; then eval "$name=$took"; fi
}

# The folder of the machine being timed goes however the script ends, interrupted too.
work=""
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
for tools in "$@"; do
  work=$(mktemp -d)
  "$root/build/bench/dbgen/qm-dbgen" "$work/quillmark" "$tools" > /dev/null
  workstation "$work" "$work/quillmark"
  install="$work/install"
  # The tools of machine 1: the demo's four and the synthetic ones.
  count=$((tools + 4))

  # Port programs that stand in for parts of the road.
  printf '#!/bin/sh\nexec "%s/QM-Esprit-Interface" "$@" /SkipShapeGen\n' "$install" > "$work/export-without-shapes"
  printf '#!/bin/sh\ncp "%s/saved/"*.csv "%s/export/"\n' "$work" "$work" > "$work/files-of-the-first-run"
  printf '#!/bin/sh\ncp "%s/saved/QM-Esprit-Export.csv" "%s/export/"\nhead -n 1 "%s/saved/QM-Esprit-KB-Integration.csv" > "%s/export/QM-Esprit-KB-Integration.csv"\n' \
    "$work" "$work" "$work" "$work" > "$work/tools-without-cutting-data"
  chmod +x "$work/export-without-shapes" "$work/files-of-the-first-run" "$work/tools-without-cutting-data"
  port() { printf 'PortName=%s\nMachine=1\n' "$1" > "$install/QM-ToolExport.cfg"; }

  # One road: a new document each time, the shapes and the knowledge base of the run before gone.
  road() {
    rm -rf "$work/shapes"/* "$work/KnowledgeBase.db"*
    "$install/camhost" --kb "$work/KnowledgeBase.db" --new mm mill --connect --command 'Tool from Quillmark'
  }
  picker_alone() { "$install/QM-ToolExport"; }
  host_alone() { "$install/camhost" --kb "$work/KnowledgeBase.db" --new mm mill --connect; }

  port QM-Esprit-Interface
  road > /dev/null 2>&1 || true
  rows=$(grep -c '#' "$work/export/QM-Esprit-Export.csv")
  [ "$rows" -eq "$count" ] || { echo "the road exported $rows tools of $count" >&2; exit 1; }
  mkdir -p "$work/saved" && cp "$work/export/"*.csv "$work/saved/"
  # The steps, in seconds, as differences of the variants' times.
  export_step() { echo "$without_shapes - $without_export"; }
  shapes_step() { echo "$whole - $without_shapes"; }
  import_step() { echo "$without_cutting_data - $picker - $host"; }
  knowledge_step() { echo "$without_export - $without_cutting_data"; }
  no_step_below_zero() {
    for step in "$(export_step)" "$(shapes_step)" "$(import_step)" "$(knowledge_step)"; do
      [ "$(calc "($step) < 0")" = "0.000" ] || return 1
    done
  }

  whole="" without_shapes="" without_export="" without_cutting_data="" picker="" host=""
  round=0
  while [ "$round" -lt "$min_rounds" ] || { [ "$round" -lt "$max_rounds" ] && ! no_step_below_zero; }; do
    port QM-Esprit-Interface; keep_fastest whole road
    port "$work/export-without-shapes"; keep_fastest without_shapes road
    port "$work/files-of-the-first-run"; keep_fastest without_export road
    port "$work/tools-without-cutting-data"; keep_fastest without_cutting_data road
    port /bin/true; keep_fastest picker picker_alone
    keep_fastest host host_alone
    round=$((round + 1))
  done

  per_tool() { calc "($1) * 1000 / $count"; }
  # A step's line: its time per tool, or that it is smaller than the rounds could tell apart.
  step_line() {
    if [ "$(calc "($2) < 0")" = "0.000" ]; then
      echo "  $1 $(per_tool "$2") ms per tool$3"
    else
      echo "  $1 below the noise of $round rounds"
    fi
  }
  echo "Machine of $count tools: the whole road $(per_tool "$whole") ms per tool ($(calc "$whole") s, $round rounds)"
  echo "  picker start     $(per_tool "$picker") ms per tool"
  step_line "export          " "$(export_step)" ""
  step_line "shapes          " "$(shapes_step)" " (drawn by the shape generator and loaded)"
  step_line "import          " "$(import_step)" ""
  step_line "knowledge base  " "$(knowledge_step)" ""
  echo "  host and add-in  $(per_tool "$host") ms per tool (start, document, connection)"
  rm -rf "$work"
done
