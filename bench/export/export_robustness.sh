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
#     one wrote, and leave no temporary file behind. Each killed run stops at a point the export
#     offers for this check (QM_EXPORT_STOP_AFTER_ROWS): before the first tool row, after the first,
#     after half of them, and after all of them right before the files are renamed; it is killed
#     there, so every kill lands where it is meant to however busy the machine is. The test suite
#     runs this with a few tools.
#
#   export_robustness.sh crash-timed [tools] [build folder]  (default 300 tools, with shapes)
#     The same, but each run is killed after a fraction of a full run's time (sleep), as a crash
#     comes in a shop. On a busy machine a run may end before its kill; that is reported.
#
# Exits with 1 and says why when a check fails. Checks results only; the times are information.
set -eu

mode=${1:-}
case "$mode" in
  concurrent) tools=${2:-20000} ;;
  crash | crash-timed) tools=${2:-300} ;;
  *) echo "usage: $0 concurrent|crash|crash-timed [tools] [build folder]" >&2; exit 2 ;;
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

# full_run: the export of all tools with shapes into $work/full; sets full_run to its time.
full_run() {
  started=$(now)
  # shellcheck disable=SC2086
  export_machine "$work/full" "$work/full.log" $shapes
  full_run=$(seconds_since "$started")
  completed "$work/full.log" || fail "the full export did not complete: $(tail -n 5 "$work/full.log")"
}

# prepare_previous_files: the output folder $out with files of an earlier run, kept for comparison.
prepare_previous_files() {
  out="$work/out"
  mkdir -p "$out"
  printf 'previous tool file\r\n' >"$out/QM-Esprit-Export.csv"
  printf 'previous cutting data\r\n' >"$out/QM-Esprit-KB-Integration.csv"
  cp "$out/QM-Esprit-Export.csv" "$work/previous-tools" && cp "$out/QM-Esprit-KB-Integration.csv" "$work/previous-kb"
}

# kill_and_check <pid> <where>: kills the export, which must still run, and checks that the
# previous files are whole.
kill_and_check() {
  kill -9 "$1" 2>/dev/null || true
  status=0
  wait "$1" 2>/dev/null || status=$?
  [ "$status" -eq 137 ] || return 1
  cmp -s "$out/QM-Esprit-Export.csv" "$work/previous-tools" &&
    cmp -s "$out/QM-Esprit-KB-Integration.csv" "$work/previous-kb" ||
    fail "the export killed $2 changed the previous files"
  echo "killed $2: the previous files are whole, $(temporary_files "$out") temporary file(s) left"
}

# run_after_kills <kills>: a full run into the folder of the killed runs must clean up after them.
run_after_kills() {
  # shellcheck disable=SC2086
  export_machine "$out" "$work/after.log" $shapes
  completed "$work/after.log" || fail "the export after the kills did not complete: $(tail -n 5 "$work/after.log")"
  same_files "$work/full" "$out" || fail "the export after the kills differs from the first full export"
  [ "$(temporary_files "$out")" -eq 0 ] || fail "the export after the kills left temporary files"
  echo "The export after $1 kill(s) completed, wrote what a full run writes and left no temporary file."
}

# wait_for_stop <messages> <pid>: waits until the export says it stopped; fails when it ends first
# or has not stopped within five minutes.
wait_for_stop() {
  tries=0
  until grep -q "Export stopped for the crash check" "$1" 2>/dev/null; do
    kill -0 "$2" 2>/dev/null || return 1
    tries=$((tries + 1))
    [ "$tries" -le 3000 ] || return 1
    sleep 0.1
  done
}

crash() {
  shapes="/ShapeAppPath $bin/QMxTShape"
  full_run
  rows=$(grep -c "Exporting tool [0-9]* of type" "$work/full.log" || true)
  [ "$rows" -gt 1 ] || fail "the full export wrote fewer than two tools"
  prepare_previous_files

  # Before the first row, after the first, half way, and after the last right before the rename.
  for stop in 0 1 $((rows / 2)) $((rows + 1)); do
    where="after $stop of $rows tool rows"
    [ "$stop" -le "$rows" ] || where="after all $rows tool rows, before the rename"
    export QM_EXPORT_STOP_AFTER_ROWS="$stop"
    # shellcheck disable=SC2086
    start_export "$out" "$work/killed-$stop.log" $shapes
    pid=$!
    unset QM_EXPORT_STOP_AFTER_ROWS
    wait_for_stop "$work/killed-$stop.log.messages" "$pid" ||
      fail "the export to be stopped $where did not stop there: $(tail -n 3 "$work/killed-$stop.log")"
    kill_and_check "$pid" "$where" || fail "the export stopped $where could not be killed there"
  done
  run_after_kills 4
}

crash_timed() {
  shapes="/ShapeAppPath $bin/QMxTShape"
  full_run
  prepare_previous_files

  # At the start, early in the tools, half way, near the end: fractions of a full run.
  killed=0
  for fraction in 0.02 0.2 0.5 0.8; do
    moment=$(awk -v run="$full_run" -v fraction="$fraction" 'BEGIN { printf "%.3f", run * fraction }')
    # shellcheck disable=SC2086
    start_export "$out" "$work/killed.log" $shapes
    pid=$!
    sleep "$moment"
    if kill_and_check "$pid" "at $fraction of a run"; then
      killed=$((killed + 1))
    else
      echo "at $fraction of a run: the export had ended before the kill"
    fi
  done
  [ "$killed" -gt 0 ] || fail "no export was killed on its way"
  run_after_kills "$killed"
}

case "$mode" in
  crash-timed) crash_timed ;;
  *) "$mode" ;;
esac
