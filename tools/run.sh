#!/usr/bin/env bash
# Builds the suite and starts the suite launcher (Numbrook).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
exec build/suite/Numbrook
