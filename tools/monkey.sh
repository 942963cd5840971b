#!/usr/bin/env bash
# Random input for one program of the suite, to find crashes, sanitizer findings and stalls.
#
#   tools/monkey.sh PROGRAM SECONDS SEED
#
# Starts PROGRAM from a copy of the programs' folder (MONKEY_SUITE, default build/suite; use
# build-asan/suite for the sanitizer build) under a private X server, types a name where the
# program asks for one, then sends seeded random clicks inside its windows and random keys
# (some held down with auto-repeat). When the program quits normally it is started again.
# Reports crashes (a signal or a failing exit), sanitizer findings, windows that stop painting
# (the program's main thread away from its event loop for over 2 seconds), a program with no
# window 30 seconds after its start, and the path it took. Leaves its work folder (output of
# every run, the path) when something was found, and prints where.
#
# Exit status: 0 when nothing was found, 1 when something was, 2 on bad use.
# Needs: Xvfb, xdotool, imagemagick (installed by tools/install-deps.sh).
set -u
prog=${1:?usage: monkey.sh PROGRAM SECONDS SEED}
secs=${2:?usage: monkey.sh PROGRAM SECONDS SEED}
seed=${3:?usage: monkey.sh PROGRAM SECONDS SEED}
cd "$(dirname "$0")/.."
root=$PWD
src=${MONKEY_SUITE:-build/suite}
[ -x "$src/$prog" ] || { echo "monkey: no $src/$prog" >&2; exit 2; }
# Titles of the windows where a program asks for the student's name.
name_titles=${MONKEY_NAME_TITLES:-'Name|name|Teaching Quizzes from Orvanta|Spelling and Vocabulary'}

# shellcheck source=tools/sanitize/env.sh
source tools/sanitize/env.sh "$root"
# A sanitizer finding ends the program with this status, told apart from a normal quit.
export ASAN_OPTIONS="$ASAN_OPTIONS:exitcode=86"
export UBSAN_OPTIONS="$UBSAN_OPTIONS:exitcode=86"

work=$(mktemp -d "/tmp/monkey-$prog-$seed-XXXX")
dir="$work/suite"
mkdir -p "$dir"
cp -a "$src/." "$dir/"
path="$work/path.log"
: >"$path"

# The server picks a free display itself, so that monkeys run side by side never share one.
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
command -v xset >/dev/null && xset r on 2>/dev/null

RANDOM=$seed
runs=0 restarts=0 crashes=0 findings=0 stalls=0 nowindow=0 actions=0
ppid=""
ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }
note() { local t=$(($(ms) - t0)); printf '%4d.%d %s\n' $((t / 1000)) $((t % 1000 / 100)) "$*" >>"$path"; }
finding() { echo "monkey: $prog: $*"; note "FOUND $*"; }

start_program() {
  runs=$((runs + 1))
  log="$work/run-$runs.log"
  ( cd "$dir" && exec "./$prog" ) >"$log" 2>&1 &
  ppid=$!
  loopfile="$work/loop-$runs"
  echo "$(ms)" >"$loopfile"
  sample_loop "$ppid" "$loopfile" &
  started=$(date +%s)
  seen_window=0
  stalled=0
  named=""
  note "start run $runs (pid $ppid)"
}

stop_program() {
  [ -n "$ppid" ] && kill "$ppid" 2>/dev/null
  sleep 0.3
  [ -n "$ppid" ] && kill -9 "$ppid" 2>/dev/null
  wait "$ppid" 2>/dev/null
  ppid=""
}

# Watches the program's main thread 20 times a second and writes the last time (ms) it was
# seen waiting in its event loop (or between events) to the file $2. A thread that runs, or
# sleeps anywhere else, is away from its loop and paints nothing.
sample_loop() {
  local pid=$1 out=$2 w t
  while kill -0 "$pid" 2>/dev/null; do
    w=$(<"/proc/$pid/task/$pid/wchan") 2>/dev/null || break
    case "$w" in
      *poll*|*select*|*futex*|*pipe_read*|*unix_stream*)
        t=${EPOCHREALTIME/./}
        echo $((t / 1000)) >"$out.tmp" && mv -f "$out.tmp" "$out" ;;
    esac
    sleep 0.05
  done
}

# The end of a run: normal quit, crash or sanitizer finding.
ended() {
  local rc=0
  wait "$ppid" 2>/dev/null
  rc=$?
  if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Undefined|Leak)' "$log"; then
    findings=$((findings + 1))
    finding "sanitizer finding in run $runs (status $rc): $(grep -m1 -E 'ERROR:|runtime error:' "$log")"
  elif [ "$rc" -ne 0 ]; then
    crashes=$((crashes + 1))
    finding "run $runs ended with status $rc$([ "$rc" -gt 128 ] && echo " (signal $((rc - 128)))")"
  else
    note "run $runs quit normally"
  fi
  ppid=""
}

keys=(a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9
      Return Return Return Escape space BackSpace Tab Left Right Up Down KP_Enter KP_Add
      KP_Subtract KP_5 minus equal F7 Delete comma period apostrophe)

random_window() {
  local ids
  ids=$(xdotool search --onlyvisible --pid "$ppid" --name '.' 2>/dev/null)
  [ -z "$ids" ] && return 1
  local n
  n=$(echo "$ids" | wc -l)
  echo "$ids" | sed -n "$((RANDOM % n + 1))p"
}

t0=$(ms)
deadline=$(($(date +%s) + secs))
start_program
while [ "$(date +%s)" -lt "$deadline" ]; do
  if ! kill -0 "$ppid" 2>/dev/null; then
    ended
    restarts=$((restarts + 1))
    start_program
    continue
  fi
  now=$(ms)
  last_loop=$(<"$loopfile") 2>/dev/null || last_loop=$now
  if [ "$seen_window" -eq 0 ] || [ $((now - last_loop)) -le 2000 ]; then
    stalled=0
  elif [ "$stalled" -eq 0 ]; then
    stalled=1
    stalls=$((stalls + 1))
    finding "run $runs: the window stopped painting: main thread away from its event loop for $((now - last_loop)) ms (now in $(cat "/proc/$ppid/task/$ppid/wchan" 2>/dev/null)), load $(cut -d' ' -f1 /proc/loadavg)"
  fi
  win=$(random_window) || win=""
  if [ -z "$win" ]; then
    if [ "$seen_window" -eq 0 ] && [ $(($(date +%s) - started)) -ge 30 ]; then
      nowindow=$((nowindow + 1))
      finding "run $runs: no window 30 s after the start (main thread in $(cat "/proc/$ppid/task/$ppid/wchan" 2>/dev/null)); output: $(tail -c 300 "$log" | tr '\n' ' ')"
      stop_program
      start_program
    fi
    sleep 0.2
    continue
  fi
  seen_window=1
  title=$(xdotool getwindowname "$win" 2>/dev/null)
  # A window that asks for the name gets one, once each time it appears.
  if echo "$title" | grep -qE "$name_titles" && [ "$named" != "$win" ]; then
    named=$win
    sleep 0.8
    # Without a window manager the keyboard follows the pointer.
    xdotool mousemove --window "$win" 20 20 2>/dev/null
    xdotool windowfocus "$win" 2>/dev/null
    xdotool type --delay 60 "Monkey $((RANDOM % 100))" 2>/dev/null
    xdotool key Return 2>/dev/null
    note "name typed into '$title'"
    actions=$((actions + 1))
    continue
  fi
  eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)"
  r=$((RANDOM % 100))
  if [ "$r" -lt 60 ]; then
    x=$((RANDOM % ${WIDTH:-800})) y=$((RANDOM % ${HEIGHT:-600}))
    xdotool mousemove --window "$win" "$x" "$y" click 1 2>/dev/null
    note "click $x,$y in '$title'"
  elif [ "$r" -lt 92 ]; then
    k=${keys[$((RANDOM % ${#keys[@]}))]}
    xdotool key "$k" 2>/dev/null
    note "key $k in '$title'"
  else
    k=${keys[$((RANDOM % ${#keys[@]}))]}
    hold=$((3 + RANDOM % 12))
    xdotool keydown "$k" 2>/dev/null
    for _ in $(seq 1 "$hold"); do sleep 0.05; xdotool keydown "$k" 2>/dev/null; done
    xdotool keyup "$k" 2>/dev/null
    note "held $k ($hold repeats) in '$title'"
  fi
  actions=$((actions + 1))
  sleep "0.$((RANDOM % 3))5"
done
if [ -n "$ppid" ] && kill -0 "$ppid" 2>/dev/null; then
  kill "$ppid" 2>/dev/null
  wait "$ppid" 2>/dev/null
  # A finding reported at the exit (leaks) still counts.
  if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then
    findings=$((findings + 1))
    finding "sanitizer finding at the end of run $runs: $(grep -m1 -E 'ERROR:|runtime error:' "$log")"
  fi
fi
kill "$xpid" 2>/dev/null
wait "$xpid" 2>/dev/null

echo "monkey $prog seconds=$secs seed=$seed runs=$runs restarts=$restarts actions=$actions crashes=$crashes findings=$findings stalls=$stalls nowindow=$nowindow"
if [ $((crashes + findings + stalls + nowindow)) -gt 0 ]; then
  echo "monkey: output and path kept in $work"
  exit 1
fi
if [ -n "${MONKEY_KEEP:-}" ]; then echo "monkey: output and path kept in $work"; else rm -rf "$work"; fi
exit 0
