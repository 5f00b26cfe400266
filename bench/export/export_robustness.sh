#!/bin/sh
# The export program under concurrency and crashes, run as a shop would run it: headless, with a
# registry of its own, on a synthetic database made by qm-dbgen.
#
#   export_robustness.sh concurrent [tools] [build folder]   (default 20000 tools, shapes skipped)
#     One export of all tools of machine 1 alone, then two at once into two folders, then two at
#     once into one folder. Every run must complete, and every pair of files must equal the lone
#     run's byte for byte. Prints the time of the lone run and of each pair, for comparison.
#
#   export_robustness.sh crash [tools] [build folder]        (default 300 tools, with shapes)
#     A full run, then runs that are killed (kill -9) at a few moments of their way: each must
#     leave the previous files as they were. Then a full run must complete, write what the first
#     one wrote, and leave no temporary file behind. Small enough for CI: a few seconds.
#
# Exits with 1 and says why when a check fails. Checks results only; the times are information.
set -eu

mode=${1:-}
case "$mode" in
  concurrent) tools=${2:-20000} ;;
  crash) tools=${2:-300} ;;
  *) echo "usage: $0 concurrent|crash [tools] [build folder]" >&2; exit 2 ;;
esac
build=$(cd "${3:-$(dirname "$0")/../../build}" && pwd)
bin="$build/bin"
dbgen="$build/bench/dbgen/qm-dbgen"

work=$(mktemp -d "${TMPDIR:-/tmp}/qm-export-robustness-XXXXXX")
# A shape generator that a killed export left running may still write for a moment.
trap 'sleep 0.2; rm -rf "$work" 2>/dev/null || true' EXIT
export QM_REGISTRY_DIR="$work/registry" QM_HEADLESS=1
mkdir -p "$QM_REGISTRY_DIR"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

now() { date +%s.%N; }
seconds_since() { awk -v start="$1" -v end="$(now)" 'BEGIN { printf "%.2f", end - start }'; }

"$dbgen" "$work/db" "$tools" >/dev/null
# The shape generator finds the database through the registry, as on a workstation.
"$bin/qm-reg" set HKCU 'Software\Harlund\Quillmark' QMAppPath REG_SZ "$work/db/" >/dev/null

# start_export <output folder> <log> [options...]: starts the export of all tools of machine 1,
# quiet, in the background; $! is its process. Message boxes go to <log>.messages.
start_export() {
  folder=$1
  log=$2
  shift 2
  mkdir -p "$folder"
  "$bin/QM-Esprit-Interface" /QuillmarkAppPath "$work/db/Quillmark.mde" /M 1 /OutputPath "$folder" /q \
    /log /LogFile "$log" "$@" 2>>"$log.messages" &
}

# export_machine: the same, waited for.
export_machine() {
  start_export "$@"
  wait $!
}

completed() { grep -q "Export completed successfully" "$1"; }

same_files() {
  cmp -s "$1/QM-Esprit-Export.csv" "$2/QM-Esprit-Export.csv" &&
    cmp -s "$1/QM-Esprit-KB-Integration.csv" "$2/QM-Esprit-KB-Integration.csv"
}

temporary_files() { find "$1" -maxdepth 1 -name 'QM-Esprit-*.tmp' | wc -l; }

concurrent() {
  started=$(now)
  export_machine "$work/alone" "$work/alone.log" /SkipShapeGen
  echo "$tools tools, one export alone:   $(seconds_since "$started") s"
  completed "$work/alone.log" || fail "the lone export did not complete (see $work/alone.log)"

  started=$(now)
  start_export "$work/first" "$work/first.log" /SkipShapeGen
  first=$!
  export_machine "$work/second" "$work/second.log" /SkipShapeGen
  wait "$first"
  echo "two at once into two folders: $(seconds_since "$started") s"
  for run in first second; do
    completed "$work/$run.log" || fail "the export into $run did not complete: $(tail -n 3 "$work/$run.log")"
    same_files "$work/alone" "$work/$run" || fail "the export into $run differs from the lone export"
  done

  started=$(now)
  mkdir -p "$work/shared"
  start_export "$work/shared" "$work/shared-other.log" /SkipShapeGen
  other=$!
  export_machine "$work/shared" "$work/shared.log" /SkipShapeGen
  wait "$other"
  echo "two at once into one folder:  $(seconds_since "$started") s"
  for log in shared shared-other; do
    completed "$work/$log.log" || fail "an export into the shared folder did not complete"
  done
  same_files "$work/alone" "$work/shared" || fail "the files in the shared folder differ from the lone export"
  [ "$(temporary_files "$work/shared")" -eq 0 ] || fail "temporary files are left in the shared folder"
  echo "All exports completed and wrote what the lone export wrote."
}

crash() {
  shapes="/ShapeAppPath $bin/QMxTShape"
  started=$(now)
  # shellcheck disable=SC2086
  export_machine "$work/full" "$work/full.log" $shapes
  full_run=$(seconds_since "$started")
  completed "$work/full.log" || fail "the full export did not complete: $(tail -n 5 "$work/full.log")"

  out="$work/out"
  mkdir -p "$out"
  printf 'previous tool file\r\n' >"$out/QM-Esprit-Export.csv"
  printf 'previous cutting data\r\n' >"$out/QM-Esprit-KB-Integration.csv"
  cp "$out/QM-Esprit-Export.csv" "$work/previous-tools" && cp "$out/QM-Esprit-KB-Integration.csv" "$work/previous-kb"

  # At the start, early in the tools, half way, near the end: fractions of a full run.
  killed=0
  for fraction in 0.02 0.2 0.5 0.8; do
    moment=$(awk -v run="$full_run" -v fraction="$fraction" 'BEGIN { printf "%.3f", run * fraction }')
    # shellcheck disable=SC2086
    start_export "$out" "$work/killed.log" $shapes
    pid=$!
    sleep "$moment"
    kill -9 "$pid" 2>/dev/null || true
    status=0
    wait "$pid" 2>/dev/null || status=$?
    if [ "$status" -ne 137 ]; then
      echo "at $fraction of a run: the export had ended before the kill"
      continue
    fi
    killed=$((killed + 1))
    cmp -s "$out/QM-Esprit-Export.csv" "$work/previous-tools" &&
      cmp -s "$out/QM-Esprit-KB-Integration.csv" "$work/previous-kb" ||
      fail "the export killed at $fraction of its way changed the previous files"
    echo "killed at $fraction of a run: the previous files are whole, $(temporary_files "$out") temporary file(s) left"
  done
  [ "$killed" -gt 0 ] || fail "no export was killed on its way"

  # shellcheck disable=SC2086
  export_machine "$out" "$work/after.log" $shapes
  completed "$work/after.log" || fail "the export after the kills did not complete: $(tail -n 5 "$work/after.log")"
  same_files "$work/full" "$out" || fail "the export after the kills differs from the first full export"
  [ "$(temporary_files "$out")" -eq 0 ] || fail "the export after the kills left temporary files"
  echo "The export after $killed kill(s) completed, wrote what a full run writes and left no temporary file."
}

"$mode"
