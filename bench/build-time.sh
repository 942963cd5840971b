#!/usr/bin/env bash
# Times a fresh build of a committed revision of this repository on a given number of cores, the way a
# new developer or CI pays for it: clone into a temporary folder, configure, build.
#
#   bench/build-time.sh [all|programs] [CORES] [REVISION]     (default: all 2 HEAD)
#
#   all       the test command's build (programs, tests, benchmarks)
#   programs  the start command's build (-DBUILD_TESTING=OFF -DSUITE_BENCH=OFF)
#
# The build runs pinned to CPUs 0..CORES-1 (taskset; CPUS=2,3 picks others) with -j CORES. It prints the wall time of
# configure and build and, from Ninja's log, the time spent per phase: generators (pictures,
# sounds, databases, question bank), compiling, linking; then the time to rebuild after
# touching one window's source (TOUCH=path, default numbrook/arithmetic/RaceWindow.cpp). Phases overlap on several cores, so
# their seconds are the sum over jobs (CPU-bound work), not wall time.
# Dependencies (apt) must already be installed (tools/install-deps.sh).
set -euo pipefail
kind=${1:-all}; cores=${2:-2}; rev=${3:-HEAD}
repo=${REPO:-$(cd "$(dirname "$0")/.." && pwd)}
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
cpus=${CPUS:-$(seq -s, 0 $((cores - 1)))}
case "$kind" in
  all) opts=(-DBUILD_TESTING=ON -DSUITE_BENCH=ON) ;;
  programs) opts=(-DBUILD_TESTING=OFF -DSUITE_BENCH=OFF) ;;
  *) echo "usage: $0 [all|programs] [CORES]" >&2; exit 2 ;;
esac
git clone -q "$repo" "$tmp/src"
git -C "$tmp/src" checkout -q "$rev"
now() { date +%s.%N; }
t0=$(now)
taskset -c "$cpus" cmake -S "$tmp/src" -B "$tmp/build" -G Ninja "${opts[@]}" >"$tmp/configure.log"
t1=$(now)
/usr/bin/time -f '%U %S' -o "$tmp/time" taskset -c "$cpus" cmake --build "$tmp/build" -j "$cores" >"$tmp/build.log"
t2=$(now)
read -r user sys < "$tmp/time"
# What a developer pays for one edit: a window's source touched, everything that depends on it
# rebuilt (its library, the programs and the tests that link it).
touched=${TOUCH:-numbrook/arithmetic/RaceWindow.cpp}
touch "$tmp/src/$touched"
t3=$(now)
taskset -c "$cpus" cmake --build "$tmp/build" -j "$cores" >"$tmp/touch.log"
t4=$(now)
python3 - "$tmp/build/.ninja_log" "$kind" "$cores" "$t0" "$t1" "$t2" "$user" "$sys" "$touched" "$t3" "$t4" <<'PY'
import sys, collections
log, kind, cores, t0, t1, t2, user, sys_, touched, t3, t4 = sys.argv[1:]
t0, t1, t2, t3, t4 = float(t0), float(t1), float(t2), float(t3), float(t4)
first_build_end = None
phase = collections.Counter(); count = collections.Counter()
import os
build = os.path.dirname(log)
def is_elf(out):
    try:
        with open(os.path.join(build, out), 'rb') as f: return f.read(4) == b'\x7fELF'
    except OSError: return False
seen = set()
for line in open(log):
    if line.startswith('#'): continue
    out_ = line.split('\t')[3]
    if out_ in seen: continue  # the rebuild after the touch is reported on its own
    seen.add(out_)
    start, end, _, out, _h = line.rstrip('\n').split('\t')
    secs = (int(end) - int(start)) / 1000
    if out.endswith(('.o', '.gch')): p = 'compile'
    elif out.endswith('.a') or is_elf(out): p = 'link'
    else: p = 'generators'
    phase[p] += secs; count[p] += 1
print(f"fresh build ({kind}) on {cores} cores")
print(f"| phase | seconds |")
print(f"|---|---|")
print(f"| configure (wall) | {t1 - t0:.0f} |")
for p in ('generators', 'compile', 'link'):
    print(f"| {p} (sum of {count[p]} jobs) | {phase[p]:.0f} |")
print(f"| build (wall) | {t2 - t1:.0f} |")
print(f"| configure + build (wall) | {t2 - t0:.0f} |")
print(f"| build CPU user / system | {float(user):.0f} / {float(sys_):.0f} |")
print(f"| rebuild after touching {touched} (wall) | {t4 - t3:.1f} |")
PY
