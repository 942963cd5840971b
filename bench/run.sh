#!/usr/bin/env bash
# Runs the benchmarks under a private X server (start-up against a bare window, timer drift,
# the three score lists with 100 and with 100,000 stored scores).
#   bench/run.sh [build-dir]
set -u
build=${1:-build}
command -v Xvfb >/dev/null || { echo "needs xvfb (apt-get install xvfb)"; exit 2; }
disp=""
for d in $(seq 90 99); do [ -e /tmp/.X$d-lock ] || { disp=:$d; break; }; done
Xvfb $disp -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null' EXIT
sleep 0.7
export DISPLAY=$disp
rc=0
"$build/bench/bench_startup" "$build/suite" "$build/bench-bin/bench_probe_bare" "${ROUNDS:-11}" || rc=1
"$build/bench/bench_timer_drift" "${TIMER_PERIOD:-1000}" 60 || rc=1
"$build/bench/bench_score_list" 15 || rc=1
exit $rc
