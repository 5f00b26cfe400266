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

build=build-fuzz

# Installs clang and its libFuzzer runtime from Debian when they are missing and configures
# build-fuzz/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
fuzz_prepare() {
  scripts/setup.sh
  if ! command -v clang++ >/dev/null 2>&1 ||
      [ ! -f "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-$(uname -m).a" ]; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "fuzz: clang and libclang-rt-dev are missing (run as root to install them)" >&2
      exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    apt-get install -y -qq --no-install-recommends clang libclang-rt-dev >/dev/null
  fi
  flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DQM_FUZZ=ON >/dev/null
}

# fuzz <target> <program> <dictionary or ""> <seed files...>: runs the target for `seconds` with a
# corpus that grows in the build folder (the seeds stay untouched), and fails the script on a
# finding.
fuzz() {
  target="$1"
  program="$2"
  dictionary="$3"
  shift 3
  corpus="$build/$target-corpus"
  artifacts="$build/$target-findings/"
  mkdir -p "$corpus" "$artifacts"
  cp "$@" "$corpus/"
  echo "fuzz: running $target for $seconds s"
  if "$program" "$corpus" ${dictionary:+-dict="$dictionary"} -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -artifact_prefix="$artifacts" \
      2>"$build/$target.log"; then
    tail -n 12 "$build/$target.log"
    echo "fuzz: no finding in $target in $seconds s"
  else
    tail -n 60 "$build/$target.log" >&2
    echo "fuzz: FINDING in $target, see $artifacts and $build/$target.log" >&2
    exit 1
  fi
}

build_targets=""
for name in $targets; do build_targets="$build_targets $(build_target "$name")"; done
fuzz_prepare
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
