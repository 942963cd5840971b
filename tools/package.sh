#!/usr/bin/env bash
# Makes the suite's Debian package, build-package/package/orvanta_<version>_<arch>.deb, which
# installs the programs as Debian's own packages are laid out (see the README's "Install").
# The package's own build folder (build-package/, or $PACKAGE_BUILD_DIR) builds only what the
# package holds (no tests, no benchmarks), with Debian's hardening flags from dpkg-buildflags
# (fortified functions, stack protector, read-only relocations bound at start, position
# independent) and without debug information (the package's programs are stripped).
# Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
out=${PACKAGE_BUILD_DIR:-build-package}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_MAINT_STRIP=-g DEB_CXXFLAGS_MAINT_STRIP=-g
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSUITE_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
  "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags" "$@"
cmake --build "$out" -j "$jobs"
(cd "$out" && cpack -G DEB)
ls -l "$out"/package/orvanta_*.deb
