#!/bin/sh
# Checks that every C++ file under ROOT follows the root's .clang-format: clang-format lays each
# file out again and names every line that would move. Tables laid out by hand are fenced with
# "// clang-format off" and "// clang-format on" and stay as written.
#   check_layout.sh ROOT         the tracked .h and .cpp files (all of them where ROOT is no clone)
#   check_layout.sh --self-test  shows that a file laid out otherwise fails the check, in a clone and
#                                in a folder that is no clone
set -eu
if ! command -v clang-format >/dev/null; then
  echo "check_layout: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

if [ "$1" = "--self-test" ]; then
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  bad='int   twice(int x){return x*2;}\n'
  good='int twice(int x) { return x * 2; }\n'
  passes() { sh "$0" "$1" >/dev/null 2>&1; }
  fails() {
    if passes "$1"; then
      echo "check_layout: $2" >&2
      exit 1
    fi
  }
  # A clone, as the check meets the source tree: the files added to it count, no other. A local
  # user keeps git from asking for one. Without git the check only ever meets a plain folder.
  if command -v git >/dev/null; then
    clone="$folder/clone"
    mkdir "$clone"
    cp "$(dirname "$0")/../../.clang-format" "$clone/"
    git -C "$clone" -c init.defaultBranch=main init -q
    git -C "$clone" config user.name "check_layout self-test"
    git -C "$clone" config user.email "self-test@localhost"
    printf "$bad" >"$clone/misformatted.cpp"
    git -C "$clone" add misformatted.cpp
    fails "$clone" "a misformatted file added to a clone passed the check"
    printf "$good" >"$clone/misformatted.cpp"
    printf "$bad" >"$clone/untracked.cpp"
    passes "$clone" || { echo "check_layout: a clone failed on a file not added to it" >&2; exit 1; }
  fi
  # A folder that is no clone: every file, hidden folders and build trees left out.
  plain="$folder/plain"
  mkdir -p "$plain/.hidden" "$plain/build" "$plain/build-sanitize" "$plain/lib"
  cp "$(dirname "$0")/../../.clang-format" "$plain/"
  printf "$bad" >"$plain/lib/misformatted.cpp"
  fails "$plain" "a misformatted file in a folder that is no clone passed the check"
  printf "$good" >"$plain/lib/misformatted.cpp"
  for skipped in .hidden build build-sanitize; do printf "$bad" >"$plain/$skipped/generated.cpp"; done
  sh "$0" "$plain"
  exit 0
fi

cd "$1"
if git rev-parse --show-toplevel >/dev/null 2>&1 && [ "$(git rev-parse --show-toplevel)" = "$(pwd -P)" ]; then
  git ls-files -z -- '*.h' '*.cpp' | xargs -0 -r clang-format --dry-run --Werror
else
  # Hidden folders and build trees (build, build-sanitize, build-fuzz, ...) are left out.
  find . -type d \( -name '.?*' -o -path './build*' \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r clang-format --dry-run --Werror
fi
