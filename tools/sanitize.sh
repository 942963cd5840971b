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

# The spoken spelling words are cached by text, and resgen keeps the pictures and sounds it
# made with the key of their recipes (build/res/<manifest>/.resgen-cache): an ordinary
# build's are reused, and resgen remakes whatever its key says has changed.
if [ -d build/data/quill/wav ] && [ ! -d "$dir/data/quill/wav" ]; then
  mkdir -p "$dir/data/quill"
  cp -r build/data/quill/wav "$dir/data/quill/"
fi
if [ -d build/res ] && [ ! -d "$dir/res" ]; then
  mkdir -p "$dir"
  cp -r build/res "$dir/"
fi

# shellcheck source=tools/sanitize/env.sh
source tools/sanitize/env.sh "$root"

# The suite's own code is sanitized (-O1); the generators of pictures, sounds and databases
# stay plain. Each test executable runs as one CTest test: the sanitizers' start-up cost is
# paid once per executable, not once per test case.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DSUITE_BENCH=OFF \
  -DSUITE_SANITIZE=address,undefined -DSUITE_WHOLE_TEST_EXECUTABLES=ON
cmake --build "$dir" -j "$jobs"

# The long walks over every window on a small screen and through every hand-over (label xserver-walk)
# run in the ordinary build only: what they check is geometry and input, on code paths the
# other tests run here too, and under the sanitizers they would take longer than all the rest.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 1200 -LE walk
