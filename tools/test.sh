#!/usr/bin/env bash
# Builds the suite and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh -DBUILD_TESTING=ON -DSUITE_BENCH=ON
# Every C and C++ file in the project's .clang-format style.
bash tools/check-format.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600
# The real programs driven on private X servers to a stored score over every fault of their
# databases, one X server a case, as many cases at once as cores (tools/faults.sh). Every
# case's verdict is printed; the run fails on data lost or damaged, a crash or a hang.
FAULTS_GATE=sound bash tools/faults.sh build/suite
