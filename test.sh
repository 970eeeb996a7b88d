#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through ctest.
#   ./test.sh              the normal build, in build/test/
#   ./test.sh --sanitize   the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, in build/asan/
#   ./test.sh --fuzz       the fuzz targets (clang, libFuzzer, both sanitizers) for about a minute each, in build/fuzz/
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
gridfront_install_deps "${GRIDFRONT_GAME_PACKAGES[@]}" "${GRIDFRONT_TEST_PACKAGES[@]}"

mode=test
flags=(-DCMAKE_BUILD_TYPE=Debug)
case "${1:-}" in
  "") ;;
  --sanitize) mode=asan; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDFRONT_SANITIZE=ON -DGRIDFRONT_BUILD_BENCH=OFF) ;;
  --fuzz) mode=fuzz; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
                            -DGRIDFRONT_SANITIZE=ON -DGRIDFRONT_FUZZ=ON -DGRIDFRONT_BUILD_TESTS=OFF -DGRIDFRONT_BUILD_BENCH=OFF) ;;
  *) echo "usage: ./test.sh [--sanitize | --fuzz]" >&2; exit 2 ;;
esac

# GRIDFRONT_JOBS caps the build and test jobs on a shared machine; every core by default.
jobs=${GRIDFRONT_JOBS:-$(nproc)}
launcher=()
# A compiler cache, where one is set up, is used by every mode.
if [ -n "${GRIDFRONT_CCACHE:-}" ] && command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
# Warnings are errors in every mode here, unlike the players' Release build.
cmake -S . -B "build/$mode" -G Ninja "${flags[@]}" "${launcher[@]}" -DGRIDFRONT_WERROR=ON >/dev/null
cmake --build "build/$mode" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
if [ "$mode" = fuzz ]; then
  for target in build/fuzz/tests/fuzz/fuzz_*; do
    name=$(basename "$target")
    corpus="build/fuzz/corpus/$name"
    mkdir -p "$corpus"
    case "$name" in
      fuzz_language_file) dict=(-dict=tests/fuzz/xml.dict) ;;
      fuzz_token_record) dict=() ;;
      *) dict=(-dict=tests/fuzz/json.dict) ;;
    esac
    # Inputs up to 1 MB, with the length limit growing quickly, so deep nesting and long lists
    # reach the readers' limits within the minute.
    "$target" -max_total_time="${GRIDFRONT_FUZZ_SECONDS:-60}" -max_len=1048576 -len_control=10 "${dict[@]}" \
      -timeout=10 -rss_limit_mb=2048 -artifact_prefix="build/fuzz/$name-" \
      "$corpus" "tests/fuzz/seeds/${name#fuzz_}"
  done
  exit 0
fi
ctest --test-dir "build/$mode" --output-on-failure -j "$jobs"
