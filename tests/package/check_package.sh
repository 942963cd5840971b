#!/usr/bin/env bash
# The Debian package as a school installs it: made by CPack from this build, unpacked into a
# temporary root (dpkg-deb -x) and checked there.
#   - what it holds and where (Debian's layout: /usr/lib/orvanta, a command and a manual page
#     for each program, /usr/share; nothing in /opt) and what it depends on (run-time only);
#   - lintian finds no error;
#   - the menu entries and the AppStream metadata pass desktop-file-validate and appstreamcli;
#   - no file carries a path of the machine that built it;
#   - the postinst makes the shared data folder with its owner and mode only when it is missing,
#     and applies an owner and mode registered with dpkg-statoverride;
#   - every installed program, started from the read-only installed folder with a temporary
#     data folder (ORVANTA_DATA_DIR), shows its first window and quits with Ctrl+Q, exit 0; the
#     first start fills the data folder, later starts copy nothing, and an existing score file
#     is left untouched; a data folder that cannot be made or written is told in the window
#     with its cause;
#   - on a private X server, every program's window has the class its menu entry names and
#     carries its icon; the launcher, started through its command, starts a sibling from its
#     own folder (a click).
# As root the programs run as nobody (setpriv): root writes any folder, read-only or not.
# Usage: check_package.sh <build folder> <source folder> <section...>
# (sections: contents lintian validate strings postinst programs windows launcher; none
# given: all of them)
set -uo pipefail
build=$1 source=$2
shift 2
sections=${*:-contents lintian validate strings postinst programs windows launcher}
# Where the package installs: Debian's layout.
prefix=/usr

fail=0
bad() { echo "FAIL: $*"; fail=1; }
has() { [[ " $sections " == *" $1 "* ]]; }

work=$(mktemp -d /tmp/orvanta-package.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"

# --- the package ---------------------------------------------------------------------------
if ! (cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log"
  echo "FAIL: cpack could not make the package"
  exit 1
fi
deb=$(ls "$work"/out/orvanta_*.deb 2>/dev/null | head -n1)
[ -f "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: no orvanta_*.deb made"; exit 1; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
root=$work/root
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
dpkg-deb -e "$deb" "$work/control" || bad "dpkg-deb -e"
bin=$root$prefix/lib/orvanta
if [ ! -d "$bin" ]; then
  echo "FAIL: the package has no $prefix/lib/orvanta; it holds:"
  dpkg-deb -c "$deb" | head -n 20
  exit 1
fi
programs=(Numbrook Letterfen 2Quill 3Quill 4Quill 5Quill Varnelby Sumquest)
apps=$root$prefix/share/applications

if has contents; then
  for p in "${programs[@]}"; do
    c=${p,,}
    [ -x "$bin/$p" ] || bad "$prefix/lib/orvanta/$p is not installed"
    [ -x "$root$prefix/bin/$c" ] && grep -qF "/../lib/orvanta/$p\"" "$root$prefix/bin/$c" \
      || bad "the command $prefix/bin/$c does not start $p: $(cat "$root$prefix/bin/$c")"
    [ -f "$root$prefix/share/man/man1/$c.1.gz" ] || bad "no manual page for $c"
    [ -f "$apps/org.orvanta.$p.desktop" ] || bad "no menu entry for $p"
    for s in 48 128 256; do
      icon=$root$prefix/share/icons/hicolor/${s}x${s}/apps/org.orvanta.$p.png
      if [ ! -f "$icon" ]; then bad "no ${s} px icon for $p"; continue; fi
      # A real picture of that size (the PNG header's width and height).
      size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
      [ "$size" = "${s}x${s}" ] || bad "the ${s} px icon of $p is $size"
    done
  done
  for f in OVDB7.rsd Q500.rsd SQDB7.rsd; do
    [ -f "$root$prefix/share/orvanta/initial/$f" ] || bad "no initial copy of $f"
  done
  [ -f "$bin/modules/libfw_audio.so" ] || bad "the sound module is not installed in $prefix/lib/orvanta/modules"
  [ -f "$root$prefix/share/metainfo/org.orvanta.Suite.metainfo.xml" ] || bad "no AppStream metadata"
  for f in copyright changelog.gz; do
    [ -f "$root$prefix/share/doc/orvanta/$f" ] || bad "no $prefix/share/doc/orvanta/$f"
  done
  # Nothing outside /usr: no /opt, whose removal would take the system's own empty /opt away,
  # and the shared data folder is made by the postinst, never shipped (an upgrade would reset it).
  outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
  [ -z "$outside" ] || bad "the package holds more than /usr: $outside"
  # Run-time dependencies only: the Qt libraries, the SQL drivers; no build tools, no -dev, no flite.
  depends=$(sed -n 's/^Depends: //p' "$work/control/control")
  echo "depends: $depends"
  for d in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6sql6-mysql libpulse0; do
    [[ ", $depends," == *", $d"[\ ,]* ]] || bad "the package does not depend on $d"
  done
  names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
  while read -r n; do
    case "$n" in
      *-dev | flite* | sox | libsox* | cmake | ninja-build | g++* | gcc* | mold | build-essential | libgtest* | libgmock*)
        bad "the package depends on a build-time package ($n)" ;;
    esac
  done <<<"$names"
  [ -x "$work/control/postinst" ] || bad "no postinst to make the shared data folder"
fi

if has lintian; then
  # Debian's own check of a package: no error. Its warnings and notes are shown.
  if command -v lintian >/dev/null; then
    lintian --no-cfg --fail-on error "$deb" >"$work/lintian.log" 2>&1
    rc=$?
    cat "$work/lintian.log"
    [ $rc -eq 0 ] || bad "lintian: $(grep -c '^E:' "$work/lintian.log") error(s)"
  else
    bad "lintian is not installed (tools/install-deps.sh installs it)"
  fi
fi

if has validate; then
  for f in "$apps"/*.desktop; do
    out=$(desktop-file-validate "$f" 2>&1) || bad "desktop-file-validate $(basename "$f"): $out"
    [ -z "$out" ] || bad "desktop-file-validate $(basename "$f"): $out"
    grep -q '^Categories=Education;X-Kids;[A-Za-z]*;$' "$f" || bad "$(basename "$f"): $(grep ^Categories "$f")"
    p=$(basename "$f" .desktop)
    p=${p#org.orvanta.}
    grep -qx "Exec=$prefix/bin/${p,,}" "$f" || bad "$(basename "$f") does not start the command of $p: $(grep ^Exec "$f")"
    grep -qx "StartupWMClass=$p" "$f" || bad "$(basename "$f") does not name the class of $p's windows"
  done
  appstreamcli validate --no-net --explain "$root$prefix"/share/metainfo/org.orvanta.Suite.metainfo.xml \
    || bad "appstreamcli validate"
fi

if has strings; then
  # Both the 8-bit strings and the UTF-16 ones (how Qt's string literals are stored).
  while IFS= read -r -d '' f; do
    for enc in s l; do
      if strings -a -e "$enc" "$f" | grep -F -q -e "$build" -e "$source"; then
        bad "${f#"$root"} holds a path of the build: $(strings -a -e "$enc" "$f" | grep -F -m1 -e "$build" -e "$source")"
      fi
    done
  done < <(find "$root" -type f -print0)
fi

if has postinst; then
  # The postinst on a folder of the temporary root (its path replaced), with a stand-in for
  # dpkg-statoverride that answers what an administrator registered (nothing, or a line).
  fake=$work/fakebin
  mkdir -p "$fake"
  printf '#!/bin/sh\n[ -s "%s" ] && cat "%s"\n' "$work/override" "$work/override" >"$fake/dpkg-statoverride"
  chmod 755 "$fake/dpkg-statoverride"
  var=$work/var/lib/orvanta
  sed "s|^dir=.*|dir=\"$var\"|" "$work/control/postinst" >"$work/postinst-here"
  configure() { PATH="$fake:$PATH" sh "$work/postinst-here" configure "$1"; }
  : >"$work/override"
  configure "" || bad "postinst configure failed on a new installation"
  made=$(stat -c '%a' "$var" 2>/dev/null)
  [ "$made" = 2775 ] || bad "postinst made the data folder with mode '$made', not 2775"
  if getent group users >/dev/null; then
    [ "$(stat -c %G "$var")" = users ] || bad "postinst made the data folder for group $(stat -c %G "$var"), not users"
  fi
  # The administrator's own choice survives an upgrade and a reinstall.
  chmod 2770 "$var"
  touch "$var/SQScores.rsd"
  configure 10.2 || bad "postinst configure failed on an upgrade"
  [ "$(stat -c '%a' "$var")" = 2770 ] || bad "an upgrade changed the data folder's mode to $(stat -c '%a' "$var")"
  [ -f "$var/SQScores.rsd" ] || bad "an upgrade removed a score file"
  # An owner and mode registered with dpkg-statoverride are applied.
  echo "root root 2750 $var" >"$work/override"
  configure 10.2 || bad "postinst configure failed with a registered override"
  [ "$(stat -c '%a %U %G' "$var")" = "2750 root root" ] || bad "the override was not applied: $(stat -c '%a %U %G' "$var")"
fi

# --- the installed programs ----------------------------------------------------------------
# Commands run as an ordinary user: nobody when this is root.
user=()
[ "$(id -u)" -eq 0 ] && user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
mkuserdir() {
  mkdir -p "$1"
  [ "$(id -u)" -eq 0 ] && chown 65534:65534 "$1"
}
if has programs || has windows || has launcher; then
  chmod -R a-w "$root$prefix"
  home=$work/home
  mkuserdir "$home"
fi

if has programs; then
  data=$work/data
  mkuserdir "$data"
  # A teacher's score file from before: never replaced nor touched by a start.
  cp "$root$prefix/share/orvanta/initial/Q500.rsd" "$data/Q500.rsd"
  touch -d '2020-02-02 10:00' "$data/Q500.rsd"
  [ "$(id -u)" -eq 0 ] && chown 65534:65534 "$data/Q500.rsd"
  before_q500="$(stat -c '%i %s %Y' "$data/Q500.rsd") $(md5sum <"$data/Q500.rsd")"
  before_tree=$(cd "$root" && find . -printf '%p %s %T@\n' | sort)
  first_inodes=""
  for p in "${programs[@]}"; do
    out=$(cd "$work" && "${user[@]}" env -u XDG_RUNTIME_DIR HOME="$home" QT_QPA_PLATFORM=offscreen FW_REPORT_FIRST_PAINT=1 \
          FW_QUIT_AFTER_FIRST_PAINT=1 ORVANTA_DATA_DIR="$data" timeout 60 "$bin/$p" 2>&1)
    rc=$?
    [ $rc -eq 0 ] || bad "$p exited with $rc: $out"
    grep -q '^first-paint ' <<<"$out" || bad "$p drew no first window: $out"
    if grep -q '^message ' <<<"$out"; then bad "$p said: $(grep '^message ' <<<"$out")"; fi
    if grep -q '^No sound' <<<"$out"; then bad "$p found no sound module: $(grep '^No sound' <<<"$out")"; fi
    now=$(cd "$data" && ls -A)
    [ "$now" = "$(printf 'OVDB7.rsd\nQ500.rsd\nSQDB7.rsd')" ] || bad "after $p the data folder holds: $now"
    inodes=$(cd "$data" && stat -c '%n %i' OVDB7.rsd SQDB7.rsd 2>/dev/null)
    if [ -z "$first_inodes" ]; then
      first_inodes=$inodes
      for f in OVDB7.rsd SQDB7.rsd; do
        perms=$(stat -c %a "$data/$f")
        [ "$perms" = 664 ] || bad "$f was copied with mode $perms: the students' group must write it"
      done
      cmp -s "$data/SQDB7.rsd" "$root$prefix/share/orvanta/initial/SQDB7.rsd" \
        || bad "SQDB7.rsd is not the initial copy"
    else
      [ "$inodes" = "$first_inodes" ] || bad "$p copied the databases again: $inodes (was $first_inodes)"
    fi
  done
  after_q500="$(stat -c '%i %s %Y' "$data/Q500.rsd") $(md5sum <"$data/Q500.rsd")"
  [ "$after_q500" = "$before_q500" ] || bad "the existing Q500.rsd was changed: $before_q500 -> $after_q500"
  after_tree=$(cd "$root" && find . -printf '%p %s %T@\n' | sort)
  [ "$after_tree" = "$before_tree" ] || bad "the installed folder changed: $(diff <(echo "$before_tree") <(echo "$after_tree"))"

  # A data folder that cannot be made (its parent is read-only), and an empty one that the
  # account may not write: the window says so, with the system's cause and what an
  # administrator does, not that a file should be copied back.
  locked=$work/locked
  mkdir -p "$locked/empty"
  chmod 555 "$locked/empty" "$locked"
  for case in "could not be made|$locked/new" "could not be copied|$locked/empty"; do
    what=${case%%|*} folder=${case#*|}
    out=$(cd "$work" && "${user[@]}" env -u XDG_RUNTIME_DIR HOME="$home" QT_QPA_PLATFORM=offscreen FW_REPORT_FIRST_PAINT=1 \
          FW_QUIT_AFTER_FIRST_PAINT=1 ORVANTA_DATA_DIR="$folder" timeout 60 "$bin/Numbrook" 2>&1)
    said=$(grep -A3 '^message ' <<<"$out")
    [[ $said == *"$what"*"(Permission denied)"*"administrator"* ]] || bad "with the data folder $folder the window said: $said"
    [[ $said != *"Copy it back"* ]] || bad "with the data folder $folder the window said to copy a file back: $said"
  done
  chmod 755 "$locked" "$locked/empty"
fi

if has windows; then
  # A private X server on a free display (the server takes the first free display number itself
  # and writes it once it accepts connections).
  Xvfb -displayfd 1 -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/display-w" 2>"$work/xvfb-w.log" &
  pids+=($!)
  for _ in $(seq 300); do grep -q . "$work/display-w" 2>/dev/null && break; sleep 0.1; done
  dw=$(tr -d ' \n' <"$work/display-w")
  dataw=$work/dataw
  mkuserdir "$dataw"
  for p in "${programs[@]}"; do
    # Started through its command, as the menu entry does.
    (cd "$work" && exec "${user[@]}" env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM HOME="$home" DISPLAY=":$dw" \
      ORVANTA_DATA_DIR="$dataw" "$root$prefix/bin/${p,,}") >"$work/window-$p.log" 2>&1 &
    pid=$!
    win=$(DISPLAY=":$dw" timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
    if [ -z "$win" ]; then
      bad "$p showed no window: $(cat "$work/window-$p.log")"
    else
      class=$(DISPLAY=":$dw" xprop -id "$win" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
      entry=$(sed -n 's/^StartupWMClass=//p' "$apps/org.orvanta.$p.desktop")
      [[ $class == *", \"$entry\"" ]] || bad "$p's window has the class $class, its menu entry names '$entry'"
      icon=$(DISPLAY=":$dw" xprop -id "$win" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
      [[ $icon == *"Icon (48 x 48)"* ]] || bad "$p's window carries no icon of its own: ${icon:-none}"
      echo "$p: class $class, icons ${icon% }"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
fi

if has launcher; then
  # A private X server on a free display; the launcher's Letterfen tile clicked like a child.
  # The server takes the first free display number itself (its lock file is made atomically)
  # and writes it once it accepts connections, so a test starting a server beside it never
  # gets the same one.
  Xvfb -displayfd 1 -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 300); do grep -q . "$work/display" 2>/dev/null && break; sleep 0.1; done
  d=$(tr -d ' \n' <"$work/display")
  data2=$work/data2
  mkuserdir "$data2"
  cd "$work" || exit 1
  "${user[@]}" env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM HOME="$home" DISPLAY=":$d" \
    ORVANTA_DATA_DIR="$data2" "$root$prefix/bin/numbrook" >"$work/numbrook.log" 2>&1 &
  pids+=($!)
  win=$(DISPLAY=":$d" timeout 60 xdotool search --sync --onlyvisible --name '^Orvanta version' | head -n1)
  if [ -z "$win" ]; then
    bad "the installed launcher showed no window: $(cat "$work/numbrook.log")"
  else
    sleep 1
    # The Letterfen tile: 160x70 at (20, 237) of the window's content, below its menu bar.
    started=""
    for y in 290 300 280; do
      DISPLAY=":$d" xdotool mousemove --window "$win" 100 "$y" click 1
      for _ in $(seq 100); do
        for e in /proc/[0-9]*/exe; do
          if [ "$(readlink "$e" 2>/dev/null)" = "$bin/Letterfen" ]; then
            started=${e#/proc/}
            started=${started%/exe}
            break
          fi
        done
        [ -n "$started" ] && break
        sleep 0.1
      done
      [ -n "$started" ] && break
    done
    if [ -n "$started" ]; then
      echo "the launcher started $bin/Letterfen (pid $started)"
      pids+=("$started")
    else
      bad "the installed launcher started no Letterfen from $bin: $(cat "$work/numbrook.log")"
    fi
  fi
fi

[ $fail -eq 0 ] && echo "the package passed its checks"
exit $fail
