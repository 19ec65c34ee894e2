#!/usr/bin/env bash
# A fresh MariaDB server, as a shop's new server is before the program's
# setup: no database, no account of the program, root with a password.
#   freshserver.sh start DATADIR PORT ROOT_PASSWORD   a new data folder every time
#   freshserver.sh stop DATADIR
# It listens on 127.0.0.1:PORT only (root reaches it over TCP with the
# password, or over its socket DATADIR.sock), lower_case_table_names=1 as
# the program's servers.
set -euo pipefail

cmd=${1:?start|stop}
datadir=$(realpath -m "${2:?data folder}")
pidfile=$datadir.pid
socket=/tmp/dagang-fresh-$(printf '%s' "$datadir" | md5sum | cut -c1-12).sock

stop_server() {
  [ -f "$pidfile" ] || return 0
  local pid
  pid=$(cat "$pidfile")
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile"
}

case "$cmd" in
start)
  port=${3:?port}
  password=${4:?root password}
  user=$(id -un)
  stop_server
  rm -rf "$datadir" "$datadir.tmp"
  mkdir -p "$datadir" "$datadir.tmp"
  mariadb-install-db --no-defaults --datadir="$datadir" --user="$user" \
    --auth-root-authentication-method=normal --skip-test-db >"$datadir.install.log" 2>&1 ||
    { cat "$datadir.install.log" >&2; exit 1; }
  mariadbd --no-defaults --datadir="$datadir" --tmpdir="$datadir.tmp" --socket="$socket" --port="$port" \
    --bind-address=127.0.0.1 --pid-file="$pidfile" --user="$user" --log-error="$datadir.error.log" \
    --lower_case_table_names=1 --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
    --innodb-buffer-pool-size=64M --innodb-log-file-size=48M --skip-log-bin </dev/null >/dev/null 2>&1 &
  for _ in $(seq 1 150); do
    mariadb-admin --no-defaults --socket="$socket" -uroot ping >/dev/null 2>&1 && break
    sleep 0.2
  done
  mariadb-admin --no-defaults --socket="$socket" -uroot ping >/dev/null 2>&1 ||
    { echo "Server MariaDB tidak mau berjalan; lihat $datadir.error.log" >&2; tail -n 20 "$datadir.error.log" >&2; exit 1; }
  # Every root account the installer made gets the password.
  MYSQL_PWD='' mariadb --no-defaults --socket="$socket" -uroot -N -B \
    -e "SELECT CONCAT('ALTER USER ', QUOTE(User), '@', QUOTE(Host), ' IDENTIFIED BY ''$password'';') FROM mysql.user WHERE User = 'root'" |
    MYSQL_PWD='' mariadb --no-defaults --socket="$socket" -uroot
  ;;
stop)
  stop_server
  rm -rf "$datadir" "$datadir.tmp"
  ;;
*)
  echo "usage: $0 start DATADIR PORT ROOT_PASSWORD | stop DATADIR" >&2
  exit 2
  ;;
esac
