#!/usr/bin/env bash
# login_window.sh PROGRAM FOLDER LOG [TITLE]  (run under xvfb-run)
# Starts PROGRAM, waits up to 30 s for its window titled TITLE on the
# display (default "  Login", the login window; Qt follows the title with
# the application's name), checks that it runs in FOLDER, then ends it.
# Fails when the program ends first or another window stands in the way.
set -uo pipefail
program=$1
folder=$2
log=$3
title=${4:-  Login}

"$program" >"$log" 2>&1 &
pid=$!
# Ends the program: TERM, and KILL when it is still there after 5 s.
stop() {
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 25); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}
trap stop EXIT

shown=0
for _ in $(seq 1 150); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "Program berhenti sebelum jendela \"$title\" muncul." >&2
    exit 1
  fi
  if xwininfo -root -tree 2>/dev/null | grep -qF "\"$title"; then
    shown=1
    break
  fi
  sleep 0.2
done
if [ "$shown" != 1 ]; then
  echo "Jendela yang terbuka:" >&2
  xwininfo -root -tree 2>/dev/null | grep -F '"' | grep -vF '(has no name)' >&2
  exit 1
fi
cwd=$(readlink -f "/proc/$pid/cwd")
if [ "$cwd" != "$(readlink -f "$folder")" ]; then
  echo "Program berjalan di $cwd, bukan di $folder." >&2
  exit 1
fi
echo "Jendela \"$title\" muncul."
