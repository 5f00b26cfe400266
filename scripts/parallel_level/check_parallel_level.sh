#!/bin/sh
# Checks that scripts/build.sh, scripts/test.sh and scripts/fuzz.sh run as many jobs as the machine
# has cores unless CMAKE_BUILD_PARALLEL_LEVEL (and, for the tests, CTEST_PARALLEL_LEVEL) names
# another number. The scripts run on a copy of their own, with cmake, ctest, nproc, the package
# set-up, clang and a fuzz target standing in.
# Usage: check_parallel_level.sh <source folder>
set -eu
source_folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/project/scripts" "$work/project/build" "$work/bin"
cp "$source_folder/scripts/build.sh" "$source_folder/scripts/test.sh" "$source_folder/scripts/fuzz.sh" \
  "$work/project/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$work/project/scripts/setup.sh"
for tool in cmake ctest; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$tool" "$work/calls" >"$work/bin/$tool"
done
printf '#!/bin/sh\necho 7\n' >"$work/bin/nproc"
# clang with its libFuzzer runtime, and a fuzz target that finds nothing, as the fuzz build names it.
mkdir -p "$work/clang/lib/linux" "$work/project/build-fuzz/fuzz-targets"
touch "$work/clang/lib/linux/libclang_rt.fuzzer-$(uname -m).a"
printf '#!/bin/sh\necho "%s"\n' "$work/clang" >"$work/bin/clang++"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/ini_fuzz"
echo "program=$work/bin/ini_fuzz" >"$work/project/build-fuzz/fuzz-targets/ini_fuzz"
chmod +x "$work/project/scripts/"*.sh "$work/bin/"*

failures=0
# check <what> <expected build jobs> <expected test jobs> [variable=value ...]
check() {
  what=$1 build_jobs=$2 test_jobs=$3
  shift 3
  rm -f "$work/calls"
  env -u CMAKE_BUILD_PARALLEL_LEVEL -u CTEST_PARALLEL_LEVEL PATH="$work/bin:$PATH" "$@" \
    sh "$work/project/scripts/test.sh" >/dev/null
  env -u CMAKE_BUILD_PARALLEL_LEVEL -u CTEST_PARALLEL_LEVEL PATH="$work/bin:$PATH" "$@" \
    sh "$work/project/scripts/fuzz.sh" 1 ini >/dev/null
  if ! grep -qx "cmake --build build --parallel $build_jobs" "$work/calls" ||
    ! grep -qx "ctest --output-on-failure --parallel $test_jobs" "$work/calls" ||
    ! grep -qx "cmake --build build-fuzz --parallel $build_jobs --target ini_fuzz" "$work/calls"; then
    echo "$what: expected $build_jobs build jobs (fuzz build too) and $test_jobs test jobs, the scripts ran:" >&2
    cat "$work/calls" >&2
    failures=$((failures + 1))
  fi
}
check "nothing set" 7 7
check "CMAKE_BUILD_PARALLEL_LEVEL=2" 2 2 CMAKE_BUILD_PARALLEL_LEVEL=2
check "CMAKE_BUILD_PARALLEL_LEVEL set empty" 7 7 CMAKE_BUILD_PARALLEL_LEVEL=
check "both set" 3 1 CMAKE_BUILD_PARALLEL_LEVEL=3 CTEST_PARALLEL_LEVEL=1
[ "$failures" -eq 0 ]
