#!/bin/sh
# Both roads at growing sizes, so that the growth of the time per tool is read from one run.
# Usage: bench/road/road_scale.sh [N ...]   (default 1000 10000 100000; after scripts/build.sh)
#
# For each size, a database of the demo and N synthetic tools, and on it, one run each:
#  - "Tool from Quillmark" for machine 1 with the export's shapes skipped (its port program is the
#    export without the shape generator), the document then saved;
#  - "ToolList -> Quillmark" on that document with one operation for each tool, so that every tool
#    is in the list; QMMakeList's share is shown on its own.
# Prints the time per tool (wall clock, and processor time of the host and every program it waited
# for) and the peak memory of the largest process of each road (below some thousand tools that is
# the picker or the export program, not the host). The time of starting the host with a new
# document (road 1) or with the document opened (road 2) is measured by a run of its own and taken
# off. The machine's load (uptime) is printed with each size: compare the sizes of one run.
# ROAD_SCALE_RUNS=n runs each of these n times and keeps the fastest (default 1).
# A tool list holds at most 32,767 tools (QMMakeList numbers their positions in 16 bits): beyond,
# QMMakeList refuses the list, says why, and its share is the time it took to get there.
set -eu
cd "$(dirname "$0")/../.."
root=$(pwd)
. "$root/scripts/workstation.sh"
[ $# -gt 0 ] || set -- 1000 10000 100000
runs=${ROAD_SCALE_RUNS:-1}
measured="$root/build/bench/road/run_measured"
[ -x "$measured" ] || { echo "build first: $measured is missing" >&2; exit 1; }

calc() { awk "BEGIN { printf \"%.${2:-3}f\", $1 }"; }
# A field of a run_measured report: 1 wall seconds, 2 processor seconds, 3 peak kB, 4 exit code.
field() { awk -v n="$2" '{ print $n }' "$work/$1"; }
# The ms per tool of a road's report less its baseline's, for the field (1 wall, 2 processor).
per_tool() { calc "($(field "$1" "$3") - $(field "$2" "$3")) * 1000 / $count"; }
megabytes() { calc "$(field "$1" 3) / 1024" 1; }

# The document with one operation for each of its tools, in their order, in place of its (empty)
# list of operations. Reads the document as camhost writes it: one parameter on a line.
with_operations() {
  awk '
    /^    "ToolID": / { id = $0; sub(/^ *"ToolID": /, "", id); sub(/,$/, "", id); ids[n++] = id }
    { lines[m++] = $0 }
    END {
      for (i = 0; i < m; i++) {
        if (lines[i] !~ /^ "operations": \[\],?$/) { print lines[i]; continue }
        print " \"operations\": ["
        for (j = 0; j < n; j++)
          printf "  {\"name\": \"Operation %d\", \"toolId\": %s, \"minutes\": 1.25}%s\n", j + 1, ids[j], j + 1 < n ? "," : ""
        print " ]" (lines[i] ~ /,$/ ? "," : "")
      }
    }' "$1"
}

work=""
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
first_road1="" first_road2=""
for tools in "$@"; do
  work=$(mktemp -d)
  "$root/build/bench/dbgen/qm-dbgen" "$work/quillmark" "$tools" > /dev/null
  workstation "$work" "$work/quillmark"
  install="$work/install"
  count=$((tools + 4))  # machine 1 has the demo's four tools too
  printf '#!/bin/sh\nexec "%s/QM-Esprit-Interface" "$@" /SkipShapeGen\n' "$install" > "$work/export-without-shapes"
  chmod +x "$work/export-without-shapes"
  printf 'PortName=%s\nMachine=1\n' "$work/export-without-shapes" > "$install/QM-ToolExport.cfg"
  # QMMakeList measured on its own, where the add-in starts it.
  mv "$install/QMMakeList" "$install/QMMakeList.measured"
  printf '#!/bin/sh\nexec "%s" "%s/makelist.try" "%s/QMMakeList.measured" "$@"\n' "$measured" "$work" "$install" \
    > "$install/QMMakeList"
  chmod +x "$install/QMMakeList"
  # A measured run of the host into the report $1, kept when it is the fastest so far (with the
  # report of the QMMakeList it started).
  host() {
    report=$1
    shift
    "$measured" "$work/try.txt" "$install/camhost" --kb "$work/KnowledgeBase.db" "$@"
    if [ ! -f "$work/$report" ] || [ "$(calc "$(field try.txt 1) < $(field "$report" 1)")" = "1.000" ]; then
      mv "$work/try.txt" "$work/$report"
      [ ! -f "$work/makelist.try" ] || mv "$work/makelist.try" "$work/makelist.txt"
    fi
    rm -f "$work/makelist.try"
  }
  # The document's name is the list's: 4711, with the header values of the demo's document.
  document="$work/4711.json"
  load=$(uptime | sed 's/.*load average: //')

  for run in $(seq "$runs"); do
    host new.txt --new mm mill --connect > /dev/null 2>&1
    rm -f "$work/KnowledgeBase.db"*  # each run fills a knowledge base of its own
    host road1.txt --new mm mill \
      --setup ProgramName 'Housing, operation 30' --setup ProgramNumber 4711 \
      --setup CustomSettingStr2 'DMU 50' --setup CustomSetting10 1 --setup CustomSettingStr3 cam \
      --property KBM_StandardName 'Quillmark CC' --property KBM_PartMaterialConditionName 'hardened and tempered {1.7225}' \
      --connect --command 'Tool from Quillmark' --save "$document" > /dev/null 2> "$work/road1.err"
  done
  saved=$(grep -c '^    "ToolID": ' "$document" || true)
  [ "$saved" -eq "$count" ] || { echo "the document holds $saved tools of $count:" >&2; tail "$work/road1.err" >&2; exit 1; }

  with_operations "$document" > "$work/with-operations.json" && mv "$work/with-operations.json" "$document"
  cp "$work/quillmark/QMData.mdb" "$work/QMData.before"
  for run in $(seq "$runs"); do
    host open.txt --open "$document" --connect > /dev/null 2>&1
    cp "$work/QMData.before" "$work/quillmark/QMData.mdb"  # each run writes the list into the same database
    host road2.txt --open "$document" --connect --command 'ToolList -> Quillmark' > /dev/null 2> "$work/road2.err"
  done
  listed=$(sqlite3 "$work/quillmark/QMData.mdb" \
    "SELECT COUNT(*) FROM ToolList JOIN ToolLists ON ToolLists.Nr = ToolList.ToolListNr WHERE ToolLists.Ident = '4711'")

  road1=$(per_tool road1.txt new.txt 1)
  road2=$(per_tool road2.txt open.txt 1)
  first_road1=${first_road1:-$road1} first_road2=${first_road2:-$road2}
  echo "$tools synthetic tools, $count on machine 1 (load average $load)"
  echo "  road 1, Tool from Quillmark and save: $road1 ms per tool (processor $(per_tool road1.txt new.txt 2) ms)," \
    "peak $(megabytes road1.txt) MB, $(calc "($(field road1.txt 3) - $(field new.txt 3)) / $count" 1) kB per tool" \
    "above the host alone"
  echo "  road 2, ToolList -> Quillmark:        $road2 ms per tool (processor $(per_tool road2.txt open.txt 2) ms)," \
    "peak $(megabytes road2.txt) MB (the document opened alone $(megabytes open.txt) MB)"
  makelist=$(calc "$(field makelist.txt 1) * 1000 / $count")
  echo "          of which QMMakeList:          $makelist ms per tool, peak $(megabytes makelist.txt) MB;" \
    "$listed of $count tools in the list"
  echo "          and the host with the add-in: $(calc "$road2 - $makelist") ms per tool"
  [ "$listed" -eq "$count" ] || sed -n 's/^| /          QMMakeList said: /p' "$work/road2.err" | head -3
  echo "  not counted: the host with a new document $(calc "$(field new.txt 1)" 1) s," \
    "with the document opened $(calc "$(field open.txt 1)" 1) s"
  echo "  time per tool against the first size: road 1 $(calc "$road1 / $first_road1" 2)x," \
    "road 2 $(calc "$road2 / $first_road2" 2)x"
  rm -rf "$work"
done
