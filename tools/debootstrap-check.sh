#!/usr/bin/env bash
# The package as an administrator installs it on a clean machine: builds it (tools/package.sh)
# unless a .deb is given, makes a clean Debian 12 root with debootstrap from the mirror this
# machine's apt uses, installs the package there with apt, and checks in that root:
#   - what apt pulled in, that no program misses a library, where the files went (nothing in
#     /opt), the shared data folder's owner and mode;
#   - every menu entry: its command, run as a student on a private X server (no window
#     manager), shows and paints its first window, whose class is the one the entry names and
#     which carries the program's icon; the entry's icon is in the icon theme; Ctrl+Q ends it;
#   - a missing data folder is told in the window with its cause; a reinstall makes it again;
#   - an upgrade or reinstall keeps the owner and mode an administrator gave the data folder,
#     and applies what dpkg-statoverride registers;
#   - remove and purge keep the scores and the system's own /opt.
# Needs root (debootstrap, chroot) and Debian's mirror, so it stays out of CI.
# Usage: tools/debootstrap-check.sh [orvanta_<version>_<arch>.deb]
# KEEP=1 keeps the root (its folder is printed). The packages downloaded are kept for the next
# run in $CHECK_CACHE (/var/cache/orvanta-check).
set -uo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap and chroot need it)"; exit 2; }
for t in debootstrap Xvfb xdotool xprop import lintian; do
  command -v "$t" >/dev/null || { echo "$t is not installed"; exit 2; }
done

deb=${1:-}
if [ -z "$deb" ]; then
  bash tools/package.sh || exit 1
  deb=$(ls "${PACKAGE_BUILD_DIR:-build-package}"/package/orvanta_*.deb | head -n1)
fi
deb=$(realpath "$deb")
[ -f "$deb" ] || { echo "no package $deb"; exit 2; }

# The Debian mirror of this machine's apt sources (deb822 or one-line), not its security one.
mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs: *//p' | tr ' ' '\n' |
         grep -v -- '-security' | grep '/debian/*$' | head -n1)
[ -n "$mirror" ] || mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) bookworm .*/\2/p' /etc/apt/sources.list 2>/dev/null | head -n1)
[ -n "$mirror" ] || { echo "no Debian mirror found in /etc/apt"; exit 2; }

fail=0
bad() { echo "FAIL: $*"; fail=1; }
ok() { echo "ok: $*"; }
step() { echo; echo "== $*"; }

work=$(mktemp -d /var/tmp/orvanta-debootstrap.XXXXXX)
root=$work/root
xpid=""
mounts=()
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null; done
  if [ "${KEEP:-0}" = 1 ]; then
    echo "the root is kept in $root"
  elif grep -qF " $root/" /proc/mounts; then
    # Never delete through a folder still mounted from the machine (/dev, /tmp/.X11-unix...).
    echo "the root $root still has mounts; left in place"
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
# A command of a student (in the students' group users).
as() {
  local who=$1
  shift
  chroot --userspec="$who:$who" --groups=users "$root" \
    env -i PATH=/usr/bin:/bin HOME="/home/$who" USER="$who" LANG=C.UTF-8 "$@"
}

step "package $(basename "$deb"): $(stat -c %s "$deb") bytes, $(dpkg-deb -f "$deb" Installed-Size) KiB installed"
step "lintian"
lintian --no-cfg "$deb"
lintian --no-cfg --fail-on error "$deb" >/dev/null 2>&1 && ok "lintian: no error" || bad "lintian reports errors"

step "debootstrap --variant=minbase bookworm from $mirror"
start=$(date +%s)
cache=${CHECK_CACHE:-/var/cache/orvanta-check}
mkdir -p "$cache/debootstrap" "$cache/apt/partial"
if ! debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1; then
  tail -n 20 "$work/debootstrap.log"
  echo "FAIL: debootstrap"
  exit 1
fi
echo "a clean root in $(($(date +%s) - start)) s: $(in_root dpkg-query -W | wc -l) packages"
for m in proc sys dev dev/pts; do
  mount --bind "/$m" "$root/$m" && mounts+=("$root/$m")
done
mount --bind "$cache/apt" "$root/var/cache/apt/archives" && mounts+=("$root/var/cache/apt/archives")
cp /etc/resolv.conf "$root/etc/resolv.conf"
had_opt=no
[ -d "$root/opt" ] && had_opt=yes
echo "the clean root has /opt: $had_opt (owned by: $(in_root dpkg -S /opt 2>/dev/null | cut -d: -f1 || true))"

step "apt install ./$(basename "$deb")"
cp "$deb" "$root/tmp/orvanta.deb"
before=$(in_root dpkg-query -W | wc -l)
in_root apt-get update -q >"$work/apt.log" 2>&1
if ! in_root apt-get install -y -q /tmp/orvanta.deb >>"$work/apt.log" 2>&1; then
  tail -n 30 "$work/apt.log"
  echo "FAIL: apt could not install the package"
  exit 1
fi
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$work/apt.log"
echo "packages: $before before, $(in_root dpkg-query -W | wc -l) after"

step "installed files"
files=$(in_root dpkg -L orvanta)
echo "$(wc -l <<<"$files") paths; top folders: $(grep -o '^/[^/]*' <<<"$files" | sort -u | tr '\n' ' ')"
grep -q '^/opt' <<<"$files" && bad "the package installs in /opt" || ok "nothing in /opt"
missing=$(cd "$root" && for f in usr/lib/orvanta/* usr/lib/orvanta/modules/*; do [ -f "$f" ] && in_root ldd "/$f" 2>/dev/null | grep 'not found'; done)
[ -z "$missing" ] && ok "every program and the sound module find their libraries" || bad "libraries missing: $missing"
grep -rl --exclude='*.rsd' -F "$PWD" "$root/usr/lib/orvanta" "$root/usr/share/orvanta" "$root/usr/share/applications" \
  >/dev/null 2>&1 && bad "an installed file holds the build's path $PWD" || ok "no installed file holds the build's path"
echo "data folder: $(stat -c '%n %U:%G %a' "$root/var/lib/orvanta")"
[ "$(stat -c '%G %a' "$root/var/lib/orvanta")" = "users 2775" ] && ok "made root:users 2775" || bad "the data folder is not users 2775"

in_root useradd -m -G users ada
in_root useradd -m -G users ben

step "every menu entry on a private X server (no window manager), started as a student"
Xvfb -displayfd 1 -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
xpid=$!
for _ in $(seq 300); do grep -q . "$work/display" && break; sleep 0.1; done
d=$(tr -d ' \n' <"$work/display")
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounts+=("$root/tmp/.X11-unix")
for entry in "$root"/usr/share/applications/org.orvanta.*.desktop; do
  id=$(basename "$entry" .desktop)
  exec=$(sed -n 's/^Exec=//p' "$entry")
  wmclass=$(sed -n 's/^StartupWMClass=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  # The command itself in the background (exec: its process id is the window's _NET_WM_PID).
  (exec chroot --userspec=ada:ada --groups=users "$root" env -i PATH=/usr/bin:/bin HOME=/home/ada \
    USER=ada LANG=C.UTF-8 DISPLAY=":$d" $exec) >"$work/$id.log" 2>&1 &
  pid=$!
  win=$(DISPLAY=":$d" timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
  if [ -z "$win" ]; then
    bad "$id ($exec): no window: $(head -c 400 "$work/$id.log")"
    kill "$pid" 2>/dev/null
    continue
  fi
  sleep 1
  title=$(DISPLAY=":$d" xdotool getwindowname "$win")
  class=$(DISPLAY=":$d" xprop -id "$win" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
  icons=$(DISPLAY=":$d" xprop -id "$win" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sed 's/Icon (\(.*\))/\1/' | tr -d ' ' | paste -sd, -)
  colours=$(DISPLAY=":$d" import -window "$win" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null)
  theme=$(ls "$root"/usr/share/icons/hicolor/*/apps/"$icon".png 2>/dev/null | wc -l)
  echo "$id: Exec=$exec, window \"$title\", WM_CLASS $class, StartupWMClass=$wmclass, window icons ${icons:-none}, theme icons $theme, ${colours:-?} colours"
  [[ $class == *", \"$wmclass\"" ]] || bad "$id: the window's class does not match its menu entry"
  [ -n "$icons" ] || bad "$id: the window carries no icon"
  [ "$theme" = 3 ] || bad "$id: the icon theme has $theme sizes of $icon"
  [ "${colours:-0}" -gt 16 ] || bad "$id: the first window looks unpainted (${colours:-no} colours)"
  # Ctrl+Q typed into the focused window (XTest, as a keyboard does).
  DISPLAY=":$d" xdotool windowfocus --sync "$win" 2>/dev/null
  DISPLAY=":$d" xdotool key ctrl+q
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    bad "$id did not end on Ctrl+Q"
    kill "$pid"
  fi
  wait "$pid"
  rc=$?
  [ $rc -eq 0 ] || bad "$id ended with $rc: $(tail -n 5 "$work/$id.log")"
done
echo "data folder after the starts: $(in_root ls -l /var/lib/orvanta | tail -n +2 | awk '{print $1, $3":"$4, $NF}' | paste -sd';')"

step "a second student shares the scores"
# ben, another member of the group, writes a database ada's first start made.
if as ben sh -c 'test -w /var/lib/orvanta/OVDB7.rsd && test -w /var/lib/orvanta'; then ok "ben may write the shared files ada's start made"; else bad "ben may not write the shared files"; fi

step "the data folder missing"
rm -rf "$root/var/lib/orvanta"
said=$(as ada QT_QPA_PLATFORM=offscreen FW_REPORT_FIRST_PAINT=1 FW_QUIT_AFTER_FIRST_PAINT=1 /usr/bin/numbrook 2>&1 |
       sed -n '/^message /,/^first-paint/p' | grep -v '^first-paint' | head -n 6)
echo "$said"
[[ $said == *"could not be made (Permission denied)"*"administrator"* ]] && ok "the window tells the cause" || bad "the window does not tell the cause"
in_root apt-get install -y -q --reinstall /tmp/orvanta.deb >>"$work/apt.log" 2>&1 || bad "reinstall failed"
[ "$(stat -c '%G %a' "$root/var/lib/orvanta" 2>/dev/null)" = "users 2775" ] && ok "a reinstall makes it again" || bad "a reinstall did not make the folder"

step "the administrator's settings"
in_root groupadd pupils
in_root chgrp pupils /var/lib/orvanta
in_root chmod 2770 /var/lib/orvanta
owner() { in_root stat -c "$1" /var/lib/orvanta; }
in_root apt-get install -y -q --reinstall /tmp/orvanta.deb >>"$work/apt.log" 2>&1 || bad "reinstall failed"
echo "after a reinstall: $(owner '%U:%G %a')"
[ "$(owner '%G %a')" = "pupils 2770" ] && ok "a reinstall keeps pupils 2770" || bad "a reinstall changed the folder"
in_root dpkg-statoverride --add root pupils 2750 /var/lib/orvanta
in_root dpkg --configure -a >/dev/null 2>&1
in_root apt-get install -y -q --reinstall /tmp/orvanta.deb >>"$work/apt.log" 2>&1 || bad "reinstall failed"
echo "with dpkg-statoverride root pupils 2750: $(owner '%U:%G %a')"
[ "$(owner '%U %G %a')" = "root pupils 2750" ] && ok "the override is honoured" || bad "the override is not honoured"
in_root dpkg-statoverride --remove /var/lib/orvanta
in_root chgrp users /var/lib/orvanta
in_root chmod 2775 /var/lib/orvanta

step "remove and purge"
as ada QT_QPA_PLATFORM=offscreen FW_QUIT_AFTER_FIRST_PAINT=1 /usr/lib/orvanta/Numbrook >/dev/null 2>&1
in_root apt-get remove -y -q orvanta >>"$work/apt.log" 2>&1 || bad "apt remove failed"
echo "after remove: /opt $( [ -d "$root/opt" ] && echo present || echo gone), data folder: $(ls "$root/var/lib/orvanta" | paste -sd' ')"
[ -d "$root/opt" ] || [ "$had_opt" = no ] && ok "/opt is as it was" || bad "apt remove deleted /opt"
# Installed from a file, the package is not in apt's lists once removed: dpkg purges it.
in_root dpkg --purge orvanta >>"$work/apt.log" 2>&1 || bad "dpkg --purge failed: $(tail -n 5 "$work/apt.log")"
echo "after purge: $(ls "$root/var/lib/orvanta" | paste -sd' ')"
[ -f "$root/var/lib/orvanta/OVDB7.rsd" ] && ok "the scores survive purge" || bad "purge removed the scores"

echo
[ $fail -eq 0 ] && echo "the package passed every check on a clean Debian 12" || echo "some checks FAILED"
exit $fail
