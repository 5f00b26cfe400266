#!/bin/sh
# Fuzzes the shape loader's readers with libFuzzer, each for a bounded time (default 60 seconds),
# and fails on any finding: the DXF reader (dxf_reader_fuzz), then the .geo reader, the whole DXF
# load and the reader of hand-written custom property groups (shape_reader_fuzz). Installs clang
# and its libFuzzer runtime from Debian when they are missing; builds with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/.
# Usage: scripts/fuzz-dxf.sh [seconds per target]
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
cmake --build "$build" --target dxf_reader_fuzz shape_reader_fuzz

# Each target's corpus grows in the build folder; the fixtures seed it and stay untouched.
# fuzz <target> <program> <dictionary> <seed files...>: runs the target, fails the script on a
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
  echo "fuzz-dxf: running $target for $seconds s"
  if "$program" "$corpus" -dict="$dictionary" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -artifact_prefix="$artifacts" \
      2>"$build/$target.log"; then
    tail -n 12 "$build/$target.log"
    echo "fuzz-dxf: no finding in $target in $seconds s"
  else
    tail -n 60 "$build/$target.log" >&2
    echo "fuzz-dxf: FINDING in $target, see $artifacts and $build/$target.log" >&2
    exit 1
  fi
}

fuzz dxf "$build/shapeload/dxf/dxf_reader_fuzz" shapeload/dxf/fuzz/dxf.dict shapeload/dxf/tests/fixtures/*.dxf

# The shape readers' seeds: the reader's letter followed by a shape generator's file or an
# element text.
seeds="$build/shape-seeds"
mkdir -p "$seeds"
for file in shapegen/tests/golden/*.geo; do { printf G; cat "$file"; } >"$seeds/$(basename "$file")"; done
for file in shapeload/dxf/tests/fixtures/*.dxf; do { printf D; cat "$file"; } >"$seeds/$(basename "$file")"; done
printf 'PIsCut=1\n1,S(0.,0.),E(5.,0.)\n2,S(5.,0.),E(5.,10.),M(10.,5.)\n3,S(1.5,5.),E(1.5,5.),M(0.,5.)\n' \
  >"$seeds/properties"
fuzz shapes "$build/shapeload/loader/tests/shape_reader_fuzz" shapeload/loader/tests/fuzz/shape.dict "$seeds"/*
