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
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/. The ordinary build makes each
# target a program that replays its seeds, which the test suite runs.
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

# fuzz <name> <build target>: runs the target for `seconds` with its dictionary, on a corpus that
# starts from its seeds and grows in the build folder (the seeds stay untouched), and fails the
# script on a finding. The build names the program, the dictionary and the seeds in
# $build/fuzz-targets/<build target> (qm_fuzz_target), the seeds the ordinary build replays.
fuzz() {
  target="$1"
  corpus="$build/$target-corpus"
  artifacts="$build/$target-findings/"
  mkdir -p "$corpus" "$artifacts"
  program=""
  dictionary=""
  while IFS= read -r line; do
    case "$line" in
      program=*) program="${line#program=}" ;;
      dictionary=*) dictionary="${line#dictionary=}" ;;
      seed=*)
        seed="${line#seed=}"
        if [ -d "$seed" ]; then cp "$seed"/* "$corpus/"; else cp "$seed" "$corpus/"; fi ;;
    esac
  done <"$build/fuzz-targets/$2"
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
# As many jobs as the machine has cores, unless CMAKE_BUILD_PARALLEL_LEVEL names another number, as
# scripts/build.sh builds.
# shellcheck disable=SC2086 # one word per target
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target $build_targets

# Several targets write each input into a file: in memory no disk flush holds them up.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

for name in $targets; do fuzz "$name" "$(build_target "$name")"; done
