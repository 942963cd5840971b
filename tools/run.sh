#!/usr/bin/env bash
# Builds the suite and starts the suite launcher (Numbrook).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh -DBUILD_TESTING=OFF -DSUITE_BENCH=OFF
exec build/suite/Numbrook
