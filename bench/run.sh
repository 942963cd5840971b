#!/usr/bin/env bash
# Runs the benchmarks under a private X server (start-up against a bare window, timer drift,
# the three score lists with 100 and with 100,000 stored scores).
#   bench/run.sh [build-dir]
set -u
build=${1:-build}
command -v Xvfb >/dev/null || { echo "needs xvfb (apt-get install xvfb)"; exit 2; }
# A desktop session has a message bus, which Qt asks about as a program starts (accessibility,
# menus); with none, every start forks a helper looking for one, which a desktop never pays.
# The benchmark runs in a private session of its own, like a desktop's.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
disp=""
for d in $(seq 90 99); do [ -e /tmp/.X$d-lock ] || { disp=:$d; break; }; done
Xvfb $disp -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null' EXIT
sleep 0.7
export DISPLAY=$disp
rc=0
"$build/bench/bench_startup" "$build/suite" "$build/bench-bin/bench_probe_bare" "${ROUNDS:-21}" || rc=1
"$build/bench/bench_timer_drift" "${TIMER_PERIOD:-1000}" 60 || rc=1
"$build/bench/bench_score_list" 15 || rc=1
exit $rc
