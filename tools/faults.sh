#!/usr/bin/env bash
# Fault injection over the built programs and their databases, each program driven on a
# private X server from its first window to a stored score.
#
#   bash tools/faults.sh [SUITE_DIR] [JOBS] [PROGRAM ...]
#
# SUITE_DIR is a built programs' folder (default build/suite); the driver is the build's
# tests/xserver/fault_road (FAULT_ROAD names another). For every program and every database
# file it uses (the suite database OVDB7.rsd, the certificate database Q500.rsd, the question
# bank SQDB7.rsd and the programs' score files), each fault state is laid in a fresh copy of
# the folder:
#   missing, empty (0 bytes), no tables, random bytes, cut in half, read-only (the program run
#   as nobody, since root writes any file), locked by another process from before the start
#   (locked-start) and from just before the road next uses the file (locked-use), LOCK_S
#   seconds each (default 4);
# then fault_road starts the real program on an X server of its own (Xvfb -displayfd
# -noreset) and drives it along tools/faults/PROGRAM.road, as a child goes, to the window that
# stores a score; it answers each message box with Return, times the window's answer to the
# window manager's ping every 100 ms from the first window to the end, and quits with Ctrl+Q.
# A lock is proved held when it is taken and again when it is let go.
#
# One table row per case. A case fails (the verdict names each failed check) when:
#   untold      no message box names the file and the fault's cause (missing, damaged,
#               read-only, busy); a score file (*Scores.rsd) that is missing, empty or without
#               its table is made on first use and needs no message, nor does the question
#               bank (only read) when it is read-only
#   lost score  the road reached its end and the score is not stored, where the fault was
#               a lock (the score must follow once it ends), another file than the score's
#               read-only, a score file to be made on first use, or a fault not told (a
#               missing or damaged file that was told may keep the program from storing)
#   road        the road stopped before its end while nothing was told
#   not answering N ms   the window left a ping unanswered longer than 500 ms
#   lock        the lock could not be proved held at its start and its end
#   exit, did not end, repeated message, lost rows, a changed file that could not be read
#   or written, a missing database (not a score file) made again
# A road that stops after the fault was told (the program cannot go on without the file)
# passes; its verdict says where it stopped. The last line is "N passed, N failed in S s";
# the exit code is 1 when any case failed. With FAULTS_GATE=sound (as tools/test.sh runs it)
# the exit code is 1 only when a case lost rows, changed a damaged or write-protected file,
# made a missing database again, could not prove its lock, or its program crashed or did not
# end; the other failed checks are listed as open.
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:-$here/build/suite}
jobs=${2:-${FAULTS_JOBS:-$(nproc 2>/dev/null || echo 4)}}
shift 2 2>/dev/null || shift $#
only=("$@")
suite=$(cd "$suite" && pwd) || { echo "faults.sh: no programs' folder $1" >&2; exit 2; }
road_tool=${FAULT_ROAD:-$(cd "$suite/.." && pwd)/tests/xserver/fault_road}
roads=$here/tools/faults
lock_s=${LOCK_S:-4}
for tool in sqlite3 setpriv timeout Xvfb; do
  command -v "$tool" >/dev/null || { echo "faults.sh: $tool is missing (tools/install-deps.sh installs it)" >&2; exit 2; }
done
[ -x "$road_tool" ] || { echo "faults.sh: no driver $road_tool: build the tests (BUILD_TESTING=ON) first" >&2; exit 2; }
for f in OVDB7.rsd Q500.rsd SQDB7.rsd; do
  [ -f "$suite/$f" ] || { echo "faults.sh: $suite has no $f: build the suite first" >&2; exit 2; }
done

# One copy of the programs in a temporary folder that nobody may enter (for the read-only
# cases), hard-linked into each case's folder.
work=$(mktemp -d "${TMPDIR:-/tmp}/faults.XXXXXX") || exit 2
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
mkdir "$work/suite" && cp -a "$suite"/. "$work/suite/" && chmod -R a+rX "$work/suite" || exit 2

# The score files as a program makes them on first use, each with one row of an earlier
# student, so that their faults can be laid too and a lost row shows.
make_score_files() {
  local dir=$1 t
  for t in SpellingScores VarnelScores; do  # the table as the programs make it
    sqlite3 "$dir/$t.rsd" "create table scores(StudentName VarChar, StudentScore Integer, ScoreDate Date, GradeLevel VarChar, ModuleName VarChar); insert into scores values ('Ann', 300, '2026-01-05 10:00:00', 'Fourth grade', 'Week 1');"
  done
  sqlite3 "$dir/SQScores.rsd" "create table scores(StudentName VarChar, StudentScore Integer, ScoreDate Date, GradeLevel VarChar, ModuleName VarChar); insert into scores values ('Ann', 12, '2026-01-05 10:00:00', '', 'Money');"
}

# program: the database files it uses.
files_of() {
  case $1 in
    Numbrook) echo OVDB7.rsd Q500.rsd ;;
    # Letterfen opens no database: it keeps no score and reads no setting.
    Letterfen) ;;
    [2345]Quill) echo OVDB7.rsd SpellingScores.rsd ;;
    Varnelby) echo OVDB7.rsd VarnelScores.rsd ;;
    Sumquest) echo OVDB7.rsd SQDB7.rsd SQScores.rsd ;;
  esac
}
states="missing empty no-tables random-bytes cut-in-half read-only locked-start locked-use"

# Rows of every table of a database file, "t1=3,t2=0"; "-" when it cannot be read.
rows_of() {
  local f=$1 out="" t n
  [ -f "$f" ] || { echo "none"; return; }
  local tables
  tables=$(sqlite3 -readonly "$f" "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name" 2>/dev/null) || { echo "-"; return; }
  [ -n "$tables" ] || { echo "0"; return; }
  for t in $tables; do
    n=$(sqlite3 -readonly "$f" "SELECT count(*) FROM \"$t\"" 2>/dev/null) || n="?"
    out+="${out:+,}$t=$n"
  done
  echo "$out"
}

# The cause a message box must name for a fault state.
cause_of() {
  case $1 in
    missing) echo missing ;;
    empty|no-tables|random-bytes|cut-in-half) echo damaged ;;
    read-only) echo read-only ;;
    locked-*) echo busy ;;
  esac
}

# One case: lays the fault, drives the program, prints one tab-separated result line.
run_case() {
  local program=$1 db=$2 state=$3
  local dir="$work/$program-$db-$state"
  mkdir -p "$dir" && chmod 777 "$dir"
  for f in "$work/suite"/*; do
    case $f in
      *.rsd) cp "$f" "$dir/" ;;
      *) ln "$f" "$dir/" 2>/dev/null || cp -p "$f" "$dir/" ;;
    esac
  done
  make_score_files "$dir"
  chmod 666 "$dir"/*.rsd
  local target="$dir/$db"
  local size
  size=$(stat -c %s "$target")
  local opts=()
  case $state in
    missing) rm -f "$target" ;;
    empty) : >"$target" ;;
    no-tables) rm -f "$target"; sqlite3 "$target" "PRAGMA user_version = 7; VACUUM;" ;;
    random-bytes) head -c 65536 /dev/urandom >"$target" ;;
    cut-in-half) truncate -s $((size / 2)) "$target" ;;
    read-only) chmod 444 "$target"; opts=(--nobody) ;;
    locked-start) opts=(--lock "$db" --hold "$lock_s" --at start) ;;
    locked-use) opts=(--lock "$db" --hold "$lock_s" --at use) ;;
  esac
  local before="" sums_before
  for f in "$dir"/*.rsd; do before+="$(basename "$f" .rsd):$(rows_of "$f") "; done
  sums_before=$(cd "$dir" && md5sum "./$db" 2>/dev/null)  # only the fault's file is compared
  local start end
  start=$(date +%s%N)
  # A program may have a road of its own for one file (Numbrook's certificates).
  local road_file=$roads/$program.road
  [ -f "$roads/$program.${db%.rsd}.road" ] && road_file=$roads/$program.${db%.rsd}.road
  timeout -k 5 180 "$FAULT_ROAD_TOOL" "$dir" "$program" "$road_file" "${opts[@]}" >"$dir/road.txt" 2>&1
  end=$(date +%s%N)
  local after="" sums_after
  for f in "$dir"/*.rsd; do after+="$(basename "$f" .rsd):$(rows_of "$f") "; done
  sums_after=$(cd "$dir" && md5sum "./$db" 2>/dev/null)
  get() { awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print; exit }' "$dir/road.txt"; }
  local first road lock ping pingms rows code score_file
  first=$(get first_window_ms); road=$(get road); lock=$(get lock); ping=$(get ping_max_ms)
  pingms=${ping%% *}; rows=$(get score_rows); code=$(get exit)
  # "480 at 1.2 s in ..." -> "480@1.2"
  local pingat
  pingat=$(printf '%s' "$ping" | awk '{ print $1 "@" $3 }')
  score_file=$(awk '$1 == "score" { print $2; exit }' "$road_file")

  # The messages: each one's first line, the file it names and the cause it gives.
  local messages
  messages=$(awk '
    function flush() { if (m != "") print m "\t" file "\t" cause; m = ""; file = ""; cause = "" }
    function look(s) {
      if (match(s, /[A-Za-z0-9]+\.rsd/) && file == "") file = substr(s, RSTART, RLENGTH)
      if (s ~ /is not in /) cause = "missing"
      else if (s ~ /damaged, incomplete|damaged or/) cause = "damaged"
      else if (s ~ /cannot be written/) cause = "read-only"
      else if (s ~ /busy/) cause = "busy"
      else if (s ~ /could not be used/ && cause == "") cause = "other"
    }
    /^message / { flush(); m = substr($0, 9); look(m); next }
    /^(first-paint|ready) / { flush(); next }
    m != "" { look($0) }
    END { flush() }' "$dir/err.txt" 2>/dev/null)

  local why=()
  local told=no want
  want=$(cause_of "$state")
  if printf '%s\n' "$messages" | awk -F'\t' -v f="$db" -v c="$want" '$2 == f && $3 == c { found = 1 } END { exit !found }'; then
    told=yes
  fi
  # What the case asks of the program. A program's score file (*Scores.rsd) that is not
  # there, is empty or has no table yet is made on first use: nothing to tell, and the score goes in. A lock ends, so
  # the score must be stored after it; so must it when a file other than the score's own
  # cannot be written. Where a file the road needs is missing or damaged, the program may
  # not be able to go on: telling it is enough.
  local needs_telling=yes must_store=told-or-stored
  case $state in
    missing|empty|no-tables) case $db in *Scores.rsd) needs_telling=no; must_store=yes ;; esac ;;
    # A file a program only reads (the question bank; the suite database in Varnelby and
    # Sumquest, which keep their scores in their own files): that it cannot be written is no fault.
    read-only) [ "$db" = "$score_file" ] || must_store=yes
      case $program:$db in *:SQDB7.rsd | Varnelby:OVDB7.rsd | Sumquest:OVDB7.rsd) needs_telling=no ;; esac ;;
    # A lock that ends while the program waits for it needs no message when nothing was lost
    # and the window kept answering: the write goes in once the lock clears (a program says
    # so only when it is asked to quit with a write still waiting), and the checks below
    # fail the case when the score does not follow or the window stops answering.
    locked-*) must_store=yes; needs_telling=no ;;
  esac
  [ "$needs_telling" = yes ] && [ "$told" = no ] && why+=("untold")
  [ -n "$lock" ] && case $lock in *"proved at start yes, at end yes"*) ;; *) why+=("lock: $lock") ;; esac
  local rb=${rows%% *} ra=${rows##* } stored=no
  local best=$rb; [ "$best" -lt 0 ] 2>/dev/null && best=0
  [ "$ra" -gt "$best" ] 2>/dev/null && stored=yes
  if [ -z "$score_file" ]; then
    # A program that stores nothing (Letterfen) goes its road to the end, or tells why not.
    [ "$road" = done ] || [ "$told" = yes ] || why+=("road: ${road:-no result}")
  elif [ "$stored" = no ]; then
    if [ "$must_store" = yes ] || [ "$told" = no ]; then
      [ "$road" = done ] && why+=("lost score") || why+=("road: ${road:-no result}")
    fi
  fi
  [ -n "$pingms" ] && [ "${pingms%.*}" -gt 500 ] 2>/dev/null && why+=("not answering ${pingms} ms")
  case $code in
    0) ;;
    did-not-end) why+=("did not end") ;;
    *) why+=("exit ${code:-?}") ;;
  esac
  local repeated
  repeated=$(printf '%s\n' "$messages" | cut -f1 | grep -v '^$' | sort | uniq -d | head -1)
  [ -n "$repeated" ] && why+=("repeated message: $repeated")
  # Rows: none of a table's rows may go (the score's new row aside).
  local b
  for b in $before; do
    local name=${b%%:*} rb2=${b#*:} ra2
    ra2=$(printf '%s\n' $after | awk -F: -v n="$name" '$1 == n { print substr($0, length(n) + 2) }')
    if [ "$rb2" != "-" ] && [ "$rb2" != "none" ] && [ "$rb2" != "0" ]; then
      local IFS_=$IFS; IFS=,
      for pair in $rb2; do
        local t=${pair%%=*} nb=${pair#*=} na
        na=$(printf '%s\n' $ra2 | tr ',' '\n' | awk -F= -v t="$t" '$1 == t { print $2 }')
        if [ -z "$na" ] || [ "$na" = "?" ] || [ "$na" -lt "$nb" ] 2>/dev/null; then why+=("lost rows in $name.$t: $nb -> ${na:-none}"); fi
      done
      IFS=$IFS_
    fi
  done
  # A file that was no readable database, or could not be written, is left as it was.
  case $state in
    random-bytes|cut-in-half|read-only)
      [ "$(printf '%s\n' "$sums_before" | grep " ./$db$")" = "$(printf '%s\n' "$sums_after" | grep " ./$db$")" ] ||
        why+=("$db changed")
      ;;
  esac
  case $db in *Scores.rsd) ;; *) [ "$state" = missing ] && [ -e "$target" ] && why+=("$db created") ;; esac
  local verdict=ok
  [ ${#why[@]} -gt 0 ] && verdict="FAIL: $(IFS=';'; echo "${why[*]}")"
  # Where a road stopped is said even when the case passes.
  [ "$road" = done ] || case $verdict in *"road: "*) ;; *) verdict+=" (road stopped: $road)" ;; esac
  local shown
  shown=$(printf '%s\n' "$messages" | awk -F'\t' 'NF { print ($3 != "" ? $3 : "?") ($2 != "" ? " " $2 : "") }' | paste -sd '|' -)
  local wall=$(( (end - start) / 1000000 ))
  [ "$road" = done ] || road=stopped
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$program" "$db" "$state" "${first:--}" "${pingat:--}" \
    "$wall" "$road" "${rows:--}" "${shown:--}" "$verdict" >"$dir/result.tsv"
}
export -f run_case rows_of make_score_files cause_of
export work suite roads lock_s
export FAULT_ROAD_TOOL=$road_tool

list=()
for program in Numbrook Letterfen 2Quill 3Quill 4Quill 5Quill Varnelby Sumquest; do
  if [ ${#only[@]} -gt 0 ] && ! printf '%s\n' "${only[@]}" | grep -qx "$program"; then continue; fi
  [ -x "$suite/$program" ] || { echo "faults.sh: $suite/$program is not built" >&2; exit 2; }
  [ -f "$roads/$program.road" ] || { echo "faults.sh: no road $roads/$program.road" >&2; exit 2; }
  for db in $(files_of "$program"); do
    road_file=$roads/$program.road
    [ -f "$roads/$program.${db%.rsd}.road" ] && road_file=$roads/$program.${db%.rsd}.road
    for state in $states; do
      # A file the program uses at its start only has no lock while it is in use later.
      [ "$state" = locked-use ] && ! grep -Eq "^lock( .*)? $db( |\$)" "$road_file" && continue
      list+=("$program $db $state")
    done
  done
done

started=$(date +%s)
printf '%s\n' "${list[@]}" | xargs -P "$jobs" -L 1 bash -c 'run_case "$0" "$1" "$2"'

passed=0 failed=0
printf '%-9s %-14s %-12s %6s %9s %6s  %-8s %-9s %-34s %s\n' program database fault first_ms ping_ms@s wall_ms road score messages verdict
for c in "${list[@]}"; do
  set -- $c
  dir="$work/$1-$2-$3"
  if [ ! -f "$dir/result.tsv" ]; then
    printf '%-9s %-18s %-12s  FAIL: no result\n' "$1" "$2" "$3"; failed=$((failed + 1)); continue
  fi
  IFS=$'\t' read -r p d s first ping wall road rows shown verdict <"$dir/result.tsv"
  printf '%-9s %-14s %-12s %6s %9s %6s  %-8s %-9s %-34s %s\n' "$p" "$d" "$s" "$first" "$ping" "$wall" \
    "$road" "${rows/ /->}" "$shown" "$verdict"
  case $verdict in ok*) passed=$((passed + 1)) ;; *) failed=$((failed + 1)) ;; esac
done
echo "faults: $passed passed, $failed failed in $(( $(date +%s) - started )) s"
if [ "${FAULTS_GATE:-all}" = sound ]; then
  # Only what loses or damages data, or a program that crashes or hangs, fails the run; the
  # cases that fail only on a fault not told, a score not stored, a road that stopped, a
  # repeated message or a window slow to answer are listed above as open.
  hard=$(for c in "${list[@]}"; do
    set -- $c
    f="$work/$1-$2-$3/result.tsv"
    [ -f "$f" ] || { echo "$1 $2 $3: no result"; continue; }
    cut -f10 "$f" | tr ';' '\n' | sed 's/^FAIL: //' |
      grep -E '^(exit |did not end|lost rows|lock: |.*\.rsd (changed|created))' | sed "s|^|$1 $2 $3: |"
  done)
  if [ -n "$hard" ]; then
    printf 'faults: data lost or damaged, or a program that crashed or hung:\n%s\n' "$hard"
    exit 1
  fi
  echo "faults: nothing lost or damaged, no crash, no hang ($failed cases with open checks listed above)"
  exit 0
fi
[ "$failed" -eq 0 ]
