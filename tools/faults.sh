#!/usr/bin/env bash
# Fault injection over the built programs and their databases.
#
#   bash tools/faults.sh [SUITE_DIR] [JOBS]
#
# SUITE_DIR is a built programs' folder (default build/suite). For every program and every
# database file it uses (the suite database OVDB7.rsd, the certificate database Q500.rsd, the
# question bank SQDB7.rsd and the programs' own score files), each fault state is laid in a
# fresh copy of the folder:
#   missing, empty (0 bytes), no tables, random bytes, cut in half, read-only (the program
#   run as nobody, since root writes any file), locked by another process for 8 s and 30 s;
# then the real program is started there (offscreen, FW_REPORT_FIRST_PAINT and
# FW_QUIT_AFTER_FIRST_PAINT: each message box is printed and answered, and the program quits
# through its own Ctrl+Q once its first window is drawn).
#
# It prints one table row per case: the time to the first window, how the program ended, the
# messages it showed (each one's first sentence and the cause it names) and the rows of every
# database file before and after. A case fails when the program does not draw its first window
# within 10 s (a freeze), does not end by itself, ends with another code than 0, shows the same
# message twice, loses a row, or changes a file it could not read as a database. The last line
# is "N passed, N failed"; the exit code is 1 when any case failed.
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:-$here/build/suite}
jobs=${2:-${FAULTS_JOBS:-3}}
suite=$(cd "$suite" && pwd) || { echo "faults.sh: no programs' folder $1" >&2; exit 2; }
for tool in sqlite3 setpriv timeout; do
  command -v "$tool" >/dev/null || { echo "faults.sh: $tool is missing (tools/install-deps.sh installs it)" >&2; exit 2; }
done
for f in OVDB7.rsd Q500.rsd SQDB7.rsd; do
  [ -f "$suite/$f" ] || { echo "faults.sh: $suite has no $f: build the suite first" >&2; exit 2; }
done

# One copy of the programs in a temporary folder that nobody may enter (for the read-only
# cases), hard-linked into each case's folder.
work=$(mktemp -d "${TMPDIR:-/tmp}/faults.XXXXXX") || exit 2
chmod 755 "$work"
cleanup() {
  # Lock holders still running are ours: each wrote its process group's id into its folder.
  for f in "$work"/*/holder.pid; do [ -f "$f" ] && kill -- "-$(cat "$f")" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/suite" && cp -a "$suite"/. "$work/suite/" && chmod -R a+rX "$work/suite" || exit 2

# The score files as a program makes them on first use, so that their faults can be laid too.
make_score_files() {
  local dir=$1
  sqlite3 "$dir/SpellingScores.rsd" "create table scores(StudentName VarChar, StudentScore Integer, ScoreDate Date, GradeLevel VarChar, ModuleName VarChar); insert into scores values ('Ann', 300, '2026-01-05 10:00:00', 'Fourth grade', 'Week 1');"
  sqlite3 "$dir/SQScores.rsd" "create table Scores(StudentName VarChar, StudentScore Integer, ScoreDate Date, ModuleName VarChar); insert into Scores values ('Ann', 12, '2026-01-05 10:00:00', 'Money');"
}

# program: the database files it is given faults in.
cases_of() {
  case $1 in
    Numbrook) echo OVDB7.rsd Q500.rsd ;;
    Letterfen) echo OVDB7.rsd ;;
    [2345]Quill) echo OVDB7.rsd SpellingScores.rsd ;;
    Varnelby) echo OVDB7.rsd SpellingScores.rsd ;;
    Sumquest) echo OVDB7.rsd SQDB7.rsd SQScores.rsd ;;
  esac
}
states="missing empty no-tables random-bytes cut-in-half read-only locked-8s locked-30s"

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

# One case: lays the fault, runs the program, prints one tab-separated result line.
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
  local run_as=()
  case $state in
    missing) rm -f "$target" ;;
    empty) : >"$target" ;;
    no-tables) rm -f "$target"; sqlite3 "$target" "PRAGMA user_version = 7; VACUUM;" ;;
    random-bytes) head -c 65536 /dev/urandom >"$target" ;;
    cut-in-half) truncate -s $((size / 2)) "$target" ;;
    read-only) chmod 444 "$target"; run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups) ;;
  esac
  # Rows and a fingerprint of every database file before the program starts.
  local before="" sums_before
  for f in "$dir"/*.rsd; do before+="$(basename "$f" .rsd):$(rows_of "$f") "; done
  sums_before=$(cd "$dir" && md5sum ./*.rsd 2>/dev/null)
  local holder=""
  case $state in
    locked-8s|locked-30s)
      local hold=${state#locked-}; hold=${hold%s}
      # Another process inside an exclusive transaction for the whole hold.
      # In a process group of its own, so that the holder and its timer end together.
      setsid bash -c 'sleep "$1" | sqlite3 -cmd "BEGIN EXCLUSIVE;" -cmd "SELECT count(*) FROM sqlite_master;" "$2"' \
        _ "$hold" "$target" >/dev/null 2>&1 &
      holder=$!
      echo "$holder" >"$dir/holder.pid"
      # Held once a write of our own finds the file busy.
      for _ in $(seq 50); do
        sqlite3 -cmd ".timeout 0" "$target" "BEGIN IMMEDIATE; ROLLBACK;" >/dev/null 2>&1 || break
        sleep 0.05
      done
      ;;
  esac
  local start end code
  start=$(date +%s%N)
  ( cd "$dir" && env -u DISPLAY HOME="$dir" XDG_RUNTIME_DIR="$dir" QT_QPA_PLATFORM=offscreen \
      FW_REPORT_FIRST_PAINT=1 FW_QUIT_AFTER_FIRST_PAINT=1 \
      timeout -k 2 40 "${run_as[@]}" "$dir/$program" >"$dir/out.txt" 2>"$dir/err.txt" )
  code=$?
  end=$(date +%s%N)
  if [ -n "$holder" ]; then
    kill -- "-$holder" 2>/dev/null
    wait "$holder" 2>/dev/null
    rm -f "$dir/holder.pid"
  fi
  local after="" sums_after
  for f in "$dir"/*.rsd; do after+="$(basename "$f" .rsd):$(rows_of "$f") "; done
  sums_after=$(cd "$dir" && md5sum ./*.rsd 2>/dev/null)

  # The messages: each one's first line, and the cause its explanation names.
  local messages
  messages=$(awk '
    function flush() { if (m != "") { print m (cause != "" ? " [" cause "]" : "") } m = ""; cause = "" }
    /^message / { flush(); m = substr($0, 9); next }
    /^(first-paint|ready) / { flush(); next }
    m != "" {
      if ($0 ~ /is not in the programs/) cause = "missing"
      else if ($0 ~ /damaged, incomplete|damaged or/) cause = "damaged"
      else if ($0 ~ /cannot be written/) cause = "read-only"
      else if ($0 ~ /busy/) cause = "locked"
      else if ($0 ~ /could not be used/) cause = "other"
      next
    }
    END { flush() }' "$dir/err.txt")
  local paint
  paint=$(awk '/^first-paint / { printf "%d", $2; exit }' "$dir/err.txt")
  local verdict="ok" why=()
  [ -n "$paint" ] || why+=("no window")
  [ -n "$paint" ] && [ "$paint" -gt 10000 ] && why+=("froze ${paint} ms")
  [ "$code" -eq 124 ] || [ "$code" -eq 137 ] && why+=("did not end")
  [ "$code" -ne 0 ] && [ "$code" -ne 124 ] && [ "$code" -ne 137 ] && why+=("exit $code")
  local repeated
  repeated=$(printf '%s\n' "$messages" | grep -v '^$' | sort | uniq -d | head -1)
  [ -n "$repeated" ] && why+=("repeated message: $repeated")
  # Rows: none of a table's rows may go.
  local b a
  for b in $before; do
    local name=${b%%:*} rb=${b#*:} ra
    ra=$(printf '%s\n' $after | awk -F: -v n="$name" '$1 == n { print substr($0, length(n) + 2) }')
    if [ "$rb" != "-" ] && [ "$rb" != "none" ] && [ "$rb" != "0" ]; then
      local IFS_=$IFS; IFS=,
      for pair in $rb; do
        local t=${pair%%=*} nb=${pair#*=} na
        na=$(printf '%s\n' $ra | tr ',' '\n' | awk -F= -v t="$t" '$1 == t { print $2 }')
        if [ -z "$na" ] || [ "$na" = "?" ] || [ "$na" -lt "$nb" ] 2>/dev/null; then why+=("lost rows in $name.$t: $nb -> ${na:-none}"); fi
      done
      IFS=$IFS_
    fi
  done
  # A file that was no readable database is left exactly as it was.
  case $state in
    random-bytes|cut-in-half|read-only)
      [ "$(printf '%s\n' "$sums_before" | grep " ./$db$")" = "$(printf '%s\n' "$sums_after" | grep " ./$db$")" ] ||
        why+=("$db changed")
      ;;
  esac
  [ "$state" = missing ] && [ -e "$target" ] && why+=("$db created")
  [ ${#why[@]} -gt 0 ] && verdict="FAIL: $(IFS=';'; echo "${why[*]}")"
  local shown
  shown=$(printf '%s\n' "$messages" | grep -v '^$' | paste -sd '|' -)
  local wall=$(( (end - start) / 1000000 ))
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$program" "$db" "$state" "${paint:--}" "$wall" "$code" \
    "${shown:--}" "$(printf '%s' "$before" | sed 's/ $//')" "$verdict" >"$dir/result.tsv"
  printf '%s\n' "$(printf '%s' "$after" | sed 's/ $//')" >"$dir/after.txt"
}
export -f run_case rows_of make_score_files
export work suite

list=()
for program in Numbrook Letterfen 2Quill 3Quill 4Quill 5Quill Varnelby Sumquest; do
  [ -x "$suite/$program" ] || { echo "faults.sh: $suite/$program is not built" >&2; exit 2; }
  for db in $(cases_of "$program"); do
    for state in $states; do list+=("$program $db $state"); done
  done
done

printf '%s\n' "${list[@]}" | xargs -P "$jobs" -L 1 bash -c 'run_case "$0" "$1" "$2"'

passed=0 failed=0
printf '%-9s %-18s %-12s %6s %6s %4s  %-60s %s\n' program database fault paint_ms wall_ms exit messages "rows before -> after, verdict"
for c in "${list[@]}"; do
  set -- $c
  dir="$work/$1-$2-$3"
  if [ ! -f "$dir/result.tsv" ]; then
    printf '%-9s %-18s %-12s  FAIL: no result\n' "$1" "$2" "$3"; failed=$((failed + 1)); continue
  fi
  IFS=$'\t' read -r p d s paint wall code shown before verdict <"$dir/result.tsv"
  after=$(cat "$dir/after.txt")
  # Only the rows of the file with the fault, to keep the line short.
  rb=$(printf '%s\n' $before | awk -F: -v n="${d%.rsd}" '$1 == n { print substr($0, length(n) + 2) }')
  ra=$(printf '%s\n' $after | awk -F: -v n="${d%.rsd}" '$1 == n { print substr($0, length(n) + 2) }')
  printf '%-9s %-18s %-12s %6s %6s %4s  %-60s %s -> %s  %s\n' "$p" "$d" "$s" "$paint" "$wall" "$code" "$shown" "${rb:-none}" "${ra:-none}" "$verdict"
  case $verdict in ok) passed=$((passed + 1)) ;; *) failed=$((failed + 1)) ;; esac
done
echo "faults: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
