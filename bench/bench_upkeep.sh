#!/usr/bin/env bash
# Upkeep figures at scale, each beside its bare counterpart:
#   bench_upkeep.sh backup  SRC_PORT SRC_DB WORKDIR
#       the program's backup.sh of SRC_DB against a plain mariadb-dump of it
#       (both only read SRC_DB); leaves WORKDIR/program.bac and WORKDIR/plain.sql
#   bench_upkeep.sh restore PORT WORKDIR
#       the program's Restore.sh of WORKDIR/program.bac into `dagang` on PORT
#       (over the live database when `dagang` exists, else the first-start
#       restore into an empty server), against a plain load of
#       WORKDIR/plain.sql with the mariadb client into `dagang_polos`
#   bench_upkeep.sh start   PORT [RUNS]
#       seconds from starting the real program binary (a copy of
#       build/program whose ip.txt names 127.0.0.1:PORT) to its login window
#       on an Xvfb display; RUNS runs (5), median
# The month deletion is bench_monthdeletion (it calls the program's code).
# Every figure is printed as "name: seconds" (wall clock).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/build/program
export MYSQL_PWD=qzv

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" -v d="${2:-1}" 'BEGIN { printf "%.*f", d, b - a }'; }
figure() { printf '%-44s %8s s\n' "$1:" "$2"; }
die() { echo "$*" >&2; exit 1; }

client() { mariadb --no-defaults -h 127.0.0.1 -P "$1" -u pemakai --default-character-set=utf8mb4 "${@:2}"; }

backup() {
  local port=$1 db=$2 work=$3
  mkdir -p "$work"
  local t
  t=$(now)
  DAGANG_HOST=127.0.0.1 DAGANG_PORT=$port DAGANG_DATABASE=$db bash "$program/backup.sh" "$work/program.bac" ||
    die "backup.sh gagal"
  figure "backup.sh ($db)" "$(since "$t")"
  t=$(now)
  mariadb-dump --no-defaults -h 127.0.0.1 -P "$port" -u pemakai --default-character-set=utf8mb4 \
    --single-transaction "$db" >"$work/plain.sql" || die "mariadb-dump gagal"
  figure "mariadb-dump, bare ($db)" "$(since "$t")"
  ls -l "$work/program.bac" "$work/plain.sql"
}

restore() {
  local port=$1 work=$2 t kind
  if [ "$(client "$port" -N -B -e "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME='dagang'")" = 1 ]; then
    kind="Restore.sh over the live dagang"
  else
    kind="Restore.sh first start (empty server)"
  fi
  t=$(now)
  DAGANG_HOST=127.0.0.1 DAGANG_PORT=$port DAGANG_DATABASE=dagang \
    bash "$program/Restore.sh" "$program/init.sql" "$work/program.bac" "$program/function.sql" ||
    die "Restore.sh gagal"
  figure "$kind" "$(since "$t")"
  client "$port" -e "DROP DATABASE IF EXISTS dagang_polos; CREATE DATABASE dagang_polos CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci"
  t=$(now)
  client "$port" dagang_polos <"$work/plain.sql" || die "mariadb < plain.sql gagal"
  figure "mariadb < dump, bare (dagang_polos)" "$(since "$t")"
  client "$port" -e "DROP DATABASE dagang_polos"
}

start() {
  local port=$1 runs=${2:-5}
  local copy display=:93 xvfb times=() i
  copy=$(mktemp -d "${TMPDIR:-/tmp}/dagang-start.XXXXXX")
  cp -a "$program/." "$copy/"
  printf '127.0.0.1:%s\n' "$port" >"$copy/ip.txt"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; rm -rf "$copy"' RETURN
  export DISPLAY=$display
  for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  for i in $(seq 1 "$runs"); do
    local t pid shown=0
    t=$(now)
    (cd "$copy" && exec ./dagang) >"$copy/run$i.log" 2>&1 &
    pid=$!
    for _ in $(seq 1 1200); do
      kill -0 "$pid" 2>/dev/null || break
      if xwininfo -root -tree 2>/dev/null | grep -qF '"  Login'; then shown=1; break; fi
      sleep 0.05
    done
    local took
    took=$(since "$t" 2)
    if [ "$shown" = 1 ] && [ "$i" = "$runs" ]; then
      # The resident memory of the real program with its login window.
      sleep 1
      grep -E '^Vm(RSS|HWM):' "/proc/$pid/status" | tr -s ' \t' ' ' | sed 's/^/program with its login window, /'
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ "$shown" = 1 ] || { cat "$copy/run$i.log" >&2; die "jendela login tidak muncul (run $i)"; }
    figure "start to login window, run $i" "$took"
    times+=("$took")
  done
  figure "start to login window, median of $runs" \
    "$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')"
}

case "${1:-}" in
backup) backup "${2:?port}" "${3:?database}" "${4:?folder}" ;;
restore) restore "${2:?port}" "${3:?folder}" ;;
start) start "${2:?port}" "${3:-5}" ;;
*) die "pakai: $0 backup PORT DB FOLDER | restore PORT FOLDER | start PORT [RUNS]" ;;
esac
