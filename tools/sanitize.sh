#!/usr/bin/env bash
# Builds the suite and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of their own and runs every test there. Any sanitizer finding fails the run.
#
#   tools/sanitize.sh [JOBS]        (or SANITIZE_JOBS=N; default: every core)
#   SANITIZE_BUILD_DIR=dir          (default: build-asan)
#
# The programs of that build land in build-asan/suite; tools/monkey.sh can drive them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${1:-${SANITIZE_JOBS:-$(nproc 2>/dev/null || echo 2)}}
dir=${SANITIZE_BUILD_DIR:-build-asan}

bash tools/install-deps.sh

# The spoken spelling words are cached by text; reuse an ordinary build's recordings.
if [ -d build/data/quill/wav ] && [ ! -d "$dir/data/quill/wav" ]; then
  mkdir -p "$dir/data/quill"
  cp -r build/data/quill/wav "$dir/data/quill/"
fi

# shellcheck source=tools/sanitize/env.sh
source tools/sanitize/env.sh "$root"

flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DSUITE_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$dir" -j "$jobs"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 1200
