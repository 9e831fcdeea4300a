#!/usr/bin/env bash
# Checks the formatting, builds everything twice (optimised, and with the sanitizers) with warnings
# as errors, and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh

need "${play_packages[@]}" "${test_packages[@]}"

# Other versions lay some lines out differently.
clang_format=$(command -v clang-format-14 || echo clang-format)
mapfile -t sources < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
step "Checking the formatting" "$clang_format" --dry-run --Werror "${sources[@]}"

strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DQUARNELL_TESTS=ON)
build build/release "${strict[@]}" -DCMAKE_BUILD_TYPE=Release -DQUARNELL_BENCH=ON -DQUARNELL_TOOLS=ON
build build/asan "${strict[@]}" -DCMAKE_BUILD_TYPE=Debug -DQUARNELL_SANITIZE=ON

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
for tree in build/release build/asan; do
  ctest --test-dir "$tree" --output-on-failure --no-tests=error -j"$(nproc)"
done
