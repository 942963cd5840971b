#!/usr/bin/env bash
# Builds the suite and makes its Debian package, build/package/orvanta_<version>_<arch>.deb,
# which installs the programs in /opt/orvanta (see the README's "Install").
# Extra arguments go to CMake's configure step (e.g. -DCMAKE_INSTALL_PREFIX=/opt/school).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh "$@"
(cd build && cpack -G DEB)
ls -l build/package/orvanta_*.deb
