#!/bin/sh
# Fuzzes one of the system's readers with libFuzzer for a bounded time (default 60 seconds) and
# fails on any finding. Installs clang and its libFuzzer runtime from Debian when they are missing;
# builds with clang, AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/.
# Usage: scripts/fuzz.sh dxf|tool-file [seconds]
#   dxf        the shape loader's DXF reader, seeded with its fixtures
#   tool-file  the add-in's tool-file row reader, seeded with rows as the export program writes them
set -eu
cd "$(dirname "$0")/.."
reader="${1:-}"
seconds="${2:-60}"
case "$seconds" in *[!0-9]*|"") echo "usage: $0 dxf|tool-file [seconds]" >&2; exit 2 ;; esac

build=build-fuzz
# Each reader: its target, the folder CMake builds it in, its seeds and its options.
case "$reader" in
  dxf)
    target=dxf_reader_fuzz; folder=shapeload/dxf
    seeds="shapeload/dxf/tests/fixtures/*.dxf"
    options="-dict=shapeload/dxf/fuzz/dxf.dict -max_len=16384" ;;
  tool-file)
    target=tool_file_fuzz; folder=addin/import
    seeds="addin/import/fuzz/seeds/*"
    options="-max_len=8192" ;;
  *) echo "usage: $0 dxf|tool-file [seconds]" >&2; exit 2 ;;
esac

scripts/setup.sh
has_libfuzzer() {
  command -v clang++ >/dev/null 2>&1 &&
    [ -f "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-$(uname -m).a" ]
}
if ! has_libfuzzer; then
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
cmake --build "$build" --target "$target"

# The corpus grows in the build folder; the seeds stay untouched.
corpus="$build/$reader-corpus"
mkdir -p "$corpus"
# shellcheck disable=SC2086
cp $seeds "$corpus/"
artifacts="$build/$reader-findings/"
mkdir -p "$artifacts"

echo "fuzz: $reader for $seconds s"
# shellcheck disable=SC2086
if "$build/$folder/$target" "$corpus" $options -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts" 2>"$build/$reader-fuzz.log"; then
  tail -n 12 "$build/$reader-fuzz.log"
  echo "fuzz: no finding in $seconds s"
else
  tail -n 60 "$build/$reader-fuzz.log" >&2
  echo "fuzz: FINDING, see $artifacts and $build/$reader-fuzz.log" >&2
  exit 1
fi
