#!/usr/bin/env bash
# Runs the benchmarks under a private X server and prints their tables:
# - start-up seen from outside (bench_xstart): every program against a bare 800x600 Qt window,
#   once without a session message bus and once with one (dbus-run-session, as a desktop has);
# - hand-overs: an XTest key or click in a program's first window to the next window painted;
# - the drift of a repeating timer;
# - the three score lists with 100 and with 100,000 stored scores.
#   bench/run.sh [build-dir]
# ROUNDS (default 15) counted rounds after a warm-up, for start-up and hand-overs alike.
set -u
build=${1:-build}
rounds=${ROUNDS:-15}
command -v Xvfb >/dev/null || { echo "needs xvfb (tools/install-deps.sh)"; exit 2; }
[ -x "$build/bench/bench_xstart" ] || { echo "no $build/bench/bench_xstart: build with -DSUITE_BENCH=ON"; exit 2; }
xstart=$(realpath "$build/bench/bench_xstart")
bare=$(realpath "$build/bench-bin/bench_probe_bare")
work=$(mktemp -d)
# The programs write their files (scores, counters): they run from a copy.
mkdir -p "$work/suite" "$work/fb"
cp -a "$build/suite/." "$work/suite/" || exit 2
disp=""
for d in $(seq 90 99); do [ -e /tmp/.X$d-lock ] || { disp=:$d; break; }; done
[ -n "$disp" ] || { echo "no free display :90-:99"; exit 2; }
# -noreset: the server never resets between subjects, and the measuring client stays connected
# anyway. The frame buffer file is what a monitor would show.
Xvfb $disp -screen 0 1024x768x24 -noreset -fbdir "$work/fb" -nolisten tcp >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null; wait $xpid 2>/dev/null; rm -rf "$work"' EXIT
for i in $(seq 50); do [ -e "$work/fb/Xvfb_screen0" ] && break; sleep 0.1; done
sleep 0.3
export DISPLAY=$disp
programs=(Numbrook Letterfen 2Quill 3Quill 4Quill 5Quill Varnelby Sumquest)
# Five hand-overs in five programs, each the first window's own way on: the launcher's arithmetic
# tile, a key through Letterfen's start and Varnelby's intro, a name typed in 4Quill and Sumquest.
handovers=(Numbrook:click=100,455 Letterfen:key=space 4Quill:type=Ada+key=Return Varnelby:key=space Sumquest:type=Ada+key=Return)
rc=0
echo "machine: $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'); load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "without a session message bus:"
env -u DBUS_SESSION_BUS_ADDRESS "$xstart" startup "$work/fb/Xvfb_screen0" "$work/suite" "$rounds" "$bare" "${programs[@]}" || rc=1
echo
if command -v dbus-run-session >/dev/null; then
  # A desktop session has a message bus, which Qt asks about as a program starts
  # (accessibility, menus); without one, every start forks a helper looking for one.
  echo "with a session message bus (dbus-run-session):"
  dbus-run-session -- "$xstart" startup "$work/fb/Xvfb_screen0" "$work/suite" "$rounds" "$bare" "${programs[@]}" \
    2> >(grep -v 'Failed to set fd limit' >&2) || rc=1
  echo
  dbus-run-session -- "$xstart" handover "$work/fb/Xvfb_screen0" "$work/suite" "$rounds" "${handovers[@]}" \
    2> >(grep -v 'Failed to set fd limit' >&2) || rc=1
else
  echo "(no dbus-run-session: the start-up with a session bus is left out)"
  "$xstart" handover "$work/fb/Xvfb_screen0" "$work/suite" "$rounds" "${handovers[@]}" || rc=1
fi
echo
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
"$build/bench/bench_timer_drift" "${TIMER_PERIOD:-1000}" 60 || rc=1
echo
"$build/bench/bench_score_list" 15 || rc=1
exit $rc
