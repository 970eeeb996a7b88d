#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through ctest.
#   ./test.sh              the normal build, in build/test/
#   ./test.sh --sanitize   the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, in build/asan/
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
gridfront_install_deps

mode=test
flags=(-DCMAKE_BUILD_TYPE=Debug)
case "${1:-}" in
  "") ;;
  --sanitize) mode=asan; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDFRONT_SANITIZE=ON -DGRIDFRONT_BUILD_BENCH=OFF) ;;
  *) echo "usage: ./test.sh [--sanitize]" >&2; exit 2 ;;
esac

jobs=$(nproc)
cmake -S . -B "build/$mode" -G Ninja "${flags[@]}" >/dev/null
cmake --build "build/$mode" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "build/$mode" --output-on-failure -j "$jobs"
