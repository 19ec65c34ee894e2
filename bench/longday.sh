#!/usr/bin/env bash
# A shop PC through a long day: the load driver's workstations save notes
# for SECONDS while one program on an X display (Xvfb) opens the registered
# windows in turns for the same time, as a counter clerk does all day. The
# program prints its resident memory every minute; at the end this script
# prints the first and the last figure of the loop and their ratio (the aim:
# the end within 20 % of the start).
#
#   bench/longday.sh [SECONDS] [WORKSTATIONS]     (after scripts/build.sh)
#
# Defaults: 1800 s, 4 workstations. Its own server (build/longdaydb, port
# 33076) and database (dagang_load, made by the load driver); the logs in
# build/longday/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-1800}
workstations=${2:-4}
port=33076
logs=build/longday
display=:94
mkdir -p "$logs"

DAGANG_DB_BUFFER_POOL=${DAGANG_DB_BUFFER_POOL:-1G} scripts/dbserver.sh start build/longdaydb "$port"
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >"$logs/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; scripts/dbserver.sh stop build/longdaydb' EXIT
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# The base data: one short run that makes the database.
build/bin/load_driver --prepare --host 127.0.0.1 --port "$port" --database dagang_load \
  --processes 1 --count 5 >"$logs/prepare.log" 2>&1

build/bin/load_driver --host 127.0.0.1 --port "$port" --database dagang_load \
  --processes "$workstations" --seconds "$seconds" >"$logs/load.log" 2>&1 &
load=$!
DISPLAY=$display QT_QPA_PLATFORM=xcb build/bin/bench_windows --host 127.0.0.1 --port "$port" \
  --database dagang_load --loop "$seconds" >"$logs/windows.log" 2>&1 &
windows=$!

status=0
wait "$windows" || status=$?
wait "$load" || { echo "load_driver: lihat $logs/load.log" >&2; status=1; }
tail -n 25 "$logs/load.log"
grep -E '^memory|windows opened in' "$logs/windows.log" || true
exit "$status"
