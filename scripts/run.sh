#!/usr/bin/env bash
# Installs what is missing, builds, starts a private MariaDB server with its
# data in .db/ (created with the demo data on first use), writes ip.txt and
# starts the program. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
port=${DAGANG_PORT:-33061}

scripts/deps.sh
scripts/build.sh
scripts/dbserver.sh start "$root/.db" "$port"
# The private server lives as long as the program; its data stays in .db/.
trap 'scripts/dbserver.sh stop "$root/.db"' EXIT

export MYSQL_PWD=qzv
client=(mariadb --no-defaults -h 127.0.0.1 -P "$port" -u pemakai --default-character-set=utf8mb4)
program=$root/build/program
if ! "${client[@]}" -e 'USE dagang' 2>/dev/null; then
  echo "Membuat database dagang dengan data contoh"
  "${client[@]}" -e 'CREATE DATABASE dagang CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci'
  "${client[@]}" dagang <"$program/init.sql"
  "${client[@]}" dagang <"$program/function.sql"
  "${client[@]}" dagang <"$root/scripts/demo.sql"
else
  # Bring an existing database up to the current tables and server code.
  "${client[@]}" dagang <"$program/init.sql"
  "${client[@]}" dagang <"$program/function.sql"
fi
printf '127.0.0.1:%s\n' "$port" >"$program/ip.txt"

# Everything started for the program ends with it: its runtime folder, its
# own session bus (so that nothing is started on demand behind its back and
# left running), Xvfb when there is no display, and the server.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/dagang-runtime.XXXXXX")
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
xvfb=
cleanup() {
  [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }
  rm -rf "$runtime"
  scripts/dbserver.sh stop "$root/.db"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  display=${DAGANG_XVFB_DISPLAY:-:77}
  echo "Tidak ada layar: program dijalankan di bawah Xvfb (DISPLAY=$display)"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$display
  for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
  done
fi
# The program's own session bus activates no services: a service started on
# demand (the accessibility bus, say) would outlive the program and die with
# Xvfb. The daemon's own complaints (as root it tries to raise its file
# limit) are not the program's and go nowhere.
cat >"$runtime/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$runtime</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
cat >"$runtime/dbus-daemon" <<'SH'
#!/bin/sh
exec dbus-daemon "$@" >/dev/null 2>&1
SH
chmod +x "$runtime/dbus-daemon"
echo "Login contoh: admin / admin"
(cd "$program" && dbus-run-session --config-file="$runtime/session.conf" \
  --dbus-daemon="$runtime/dbus-daemon" -- ./dagang)
