#!/bin/sh
# Fuzzes the shape loader's DXF reader with libFuzzer for a bounded time (default 60 seconds) and
# fails on any finding. Installs clang and its libFuzzer runtime from Debian when they are missing;
# builds with clang, AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/.
# Usage: scripts/fuzz-dxf.sh [seconds]
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in *[!0-9]*|"") echo "usage: $0 [seconds]" >&2; exit 2 ;; esac

scripts/setup.sh
has_libfuzzer() {
  command -v clang++ >/dev/null 2>&1 &&
    [ -f "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-$(uname -m).a" ]
}
if ! has_libfuzzer; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "fuzz-dxf: clang and libclang-rt-dev are missing (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  apt-get install -y -qq --no-install-recommends clang libclang-rt-dev >/dev/null
fi

build=build-fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DQM_FUZZ=ON >/dev/null
cmake --build "$build" --target dxf_reader_fuzz

# The corpus grows in the build folder; the fixtures seed it and stay untouched.
corpus="$build/dxf-corpus"
mkdir -p "$corpus"
cp shapeload/dxf/tests/fixtures/*.dxf "$corpus/"
artifacts="$build/dxf-findings/"
mkdir -p "$artifacts"

echo "fuzz-dxf: running for $seconds s"
if "$build/shapeload/dxf/dxf_reader_fuzz" "$corpus" \
    -dict=shapeload/dxf/fuzz/dxf.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -print_final_stats=1 -artifact_prefix="$artifacts" 2>"$build/dxf-fuzz.log"; then
  tail -n 12 "$build/dxf-fuzz.log"
  echo "fuzz-dxf: no finding in $seconds s"
else
  tail -n 60 "$build/dxf-fuzz.log" >&2
  echo "fuzz-dxf: FINDING, see $artifacts and $build/dxf-fuzz.log" >&2
  exit 1
fi
