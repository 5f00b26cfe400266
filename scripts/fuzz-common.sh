# The steps of scripts/fuzz.sh, sourced by it from the repository's root.
# fuzz_prepare <script name> [seconds]: sets `seconds`, the time per target (default 60), installs
# clang and its libFuzzer runtime from Debian when they are missing and configures build-fuzz/ with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer.
# fuzz <target> <program> <dictionary or ""> <seed files...>: runs the target for `seconds` with a
# corpus that grows in the build folder (the seeds stay untouched), and fails the script on a
# finding.
build=build-fuzz

fuzz_prepare() {
  fuzz_name="$1"
  seconds="${2:-60}"
  case "$seconds" in *[!0-9]*|"") echo "usage: scripts/$fuzz_name.sh [seconds]" >&2; exit 2 ;; esac
  scripts/setup.sh
  if ! command -v clang++ >/dev/null 2>&1 ||
      [ ! -f "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-$(uname -m).a" ]; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "$fuzz_name: clang and libclang-rt-dev are missing (run as root to install them)" >&2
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

fuzz() {
  target="$1"
  program="$2"
  dictionary="$3"
  shift 3
  corpus="$build/$target-corpus"
  artifacts="$build/$target-findings/"
  mkdir -p "$corpus" "$artifacts"
  cp "$@" "$corpus/"
  echo "$fuzz_name: running $target for $seconds s"
  if "$program" "$corpus" ${dictionary:+-dict="$dictionary"} -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -artifact_prefix="$artifacts" \
      2>"$build/$target.log"; then
    tail -n 12 "$build/$target.log"
    echo "$fuzz_name: no finding in $target in $seconds s"
  else
    tail -n 60 "$build/$target.log" >&2
    echo "$fuzz_name: FINDING in $target, see $artifacts and $build/$target.log" >&2
    exit 1
  fi
}
