#!/bin/sh
# Fuzzes the readers of what comes from outside with libFuzzer, each target for a bounded time
# (default 60 seconds), and fails on the first finding. Without names it runs every target:
#   dxf           the shape loader's DXF reader
#   shapes        the .geo reader, the whole DXF load and hand-written custom property groups
#   tool-file     the add-in's tool-file row reader
#   cutting-data  the add-in's cutting-data file reader
#   tool-list     QMMakeList's tool-list file reader
#   ini           the profile functions over an INI file
#   document      the CAM host's document reader
# Installs clang and its libFuzzer runtime from Debian when they are missing; builds with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/.
# Usage: scripts/fuzz.sh [seconds per target [target ...]]
set -eu
cd "$(dirname "$0")/.."
all="dxf shapes tool-file cutting-data tool-list ini document"
seconds="${1:-60}"
case "$seconds" in *[!0-9]*|"") echo "usage: $0 [seconds [$(echo "$all" | tr ' ' '|') ...]]" >&2; exit 2 ;; esac
[ $# -gt 0 ] && shift
targets="${*:-$all}"

# The build target of each fuzz target, by name.
build_target() {
  case "$1" in
    dxf) echo dxf_reader_fuzz ;;
    shapes) echo shape_reader_fuzz ;;
    tool-file) echo tool_file_fuzz ;;
    cutting-data) echo cutting_data_fuzz ;;
    tool-list) echo tool_list_fuzz ;;
    ini) echo ini_fuzz ;;
    document) echo document_fuzz ;;
    *) echo "$0: no fuzz target $1 (targets: $all)" >&2; exit 2 ;;
  esac
}

# The shape readers' seeds: the reader's letter followed by a shape generator's file or an
# element text.
shape_seeds() {
  seeds="$build/shape-seeds"
  mkdir -p "$seeds"
  for file in shapegen/tests/golden/*.geo; do { printf G; cat "$file"; } >"$seeds/$(basename "$file")"; done
  for file in shapeload/dxf/tests/fixtures/*.dxf; do { printf D; cat "$file"; } >"$seeds/$(basename "$file")"; done
  printf 'PIsCut=1\n1,S(0.,0.),E(5.,0.)\n2,S(5.,0.),E(5.,10.),M(10.,5.)\n3,S(1.5,5.),E(1.5,5.),M(0.,5.)\n' \
    >"$seeds/properties"
}

. scripts/fuzz-common.sh
build_targets=""
for name in $targets; do build_targets="$build_targets $(build_target "$name")"; done
fuzz_prepare fuzz "$seconds"
# shellcheck disable=SC2086 # one word per target
cmake --build "$build" --target $build_targets

# Several targets write each input into a file: in memory no disk flush holds them up.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

for name in $targets; do
  case "$name" in
    dxf)
      fuzz dxf "$build/shapeload/dxf/dxf_reader_fuzz" shapeload/dxf/fuzz/dxf.dict shapeload/dxf/tests/fixtures/*.dxf ;;
    shapes)
      shape_seeds
      fuzz shapes "$build/shapeload/loader/tests/shape_reader_fuzz" shapeload/loader/tests/fuzz/shape.dict "$seeds"/* ;;
    tool-file) fuzz tool-file "$build/addin/import/tool_file_fuzz" "" addin/import/fuzz/seeds/* ;;
    cutting-data)
      fuzz cutting-data "$build/addin/knowledge/cutting_data_fuzz" "" export/rules/tests/golden/*KB-Integration.csv \
        export/rules/tests/golden/demo/*KB-Integration.csv ;;
    tool-list) fuzz tool-list "$build/makelist/tool_list_fuzz" makelist/fuzz/tool_list.dict makelist/fuzz/seeds/* ;;
    ini) fuzz ini "$build/platform/ini/ini_fuzz" "" data/config/*.cfg data/resources/QMEsprit*.txt ;;
    document) fuzz document "$build/host/tests/document_fuzz" "" host/tests/fuzz/seeds/*.json ;;
  esac
done
