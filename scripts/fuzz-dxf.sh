#!/bin/sh
# Fuzzes the shape loader's readers with libFuzzer, each for a bounded time (default 60 seconds),
# and fails on any finding: the DXF reader (dxf_reader_fuzz), then the .geo reader, the whole DXF
# load and the reader of hand-written custom property groups (shape_reader_fuzz). Installs clang
# and its libFuzzer runtime from Debian when they are missing; builds with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/.
# Usage: scripts/fuzz-dxf.sh [seconds per target]
set -eu
cd "$(dirname "$0")/.."
. scripts/fuzz-common.sh
fuzz_prepare fuzz-dxf "$@"
cmake --build "$build" --target dxf_reader_fuzz shape_reader_fuzz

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
