#!/usr/bin/env bash
# A private MariaDB server whose data folder is given (inside the checkout):
#   dbserver.sh start DATADIR PORT   initialise when new, start, wait, create
#                                    the user pemakai/qzv (all privileges)
#   dbserver.sh start DATADIR PORT --shop
#                                    a shop's server instead: TLS with its own
#                                    CA (made once in DATADIR.tls), no pemakai,
#                                    set up by server-setup.sh (the program
#                                    folder's SQL from DAGANG_PROGRAM_FOLDER,
#                                    default build/program): koneksi.ini and
#                                    ca.pem in DATADIR.koneksi, the maintenance
#                                    password in DATADIR.koneksi/perawatan.txt
#   dbserver.sh start DATADIR PORT --fresh ROOT_PASSWORD
#                                    a shop's new server before the program's
#                                    setup: a new data folder every time, no
#                                    database and no account of the program,
#                                    root with ROOT_PASSWORD
#   dbserver.sh stop DATADIR [--remove]
#                                    --remove: its data folders go too
#   dbserver.sh stop DATADIR         stop it
# It listens on 127.0.0.1:PORT only, with lower_case_table_names=1. Its
# buffer pool is DAGANG_DB_BUFFER_POOL (128M unless set; the benchmarks' data
# of years of trade wants a shop server's, 2G).
set -euo pipefail

cmd=${1:?start|stop}
datadir=$(realpath -m "${2:?data folder}")
pidfile=$datadir/mariadb.pid

socket_path() {
  local s=$datadir/mariadb.sock
  # A unix socket path must stay short; a deep checkout uses /tmp instead.
  if [ ${#s} -gt 100 ]; then
    s=/tmp/dagang-$(printf '%s' "$datadir" | md5sum | cut -c1-12).sock
  fi
  printf '%s' "$s"
}

stop_server() {
  if [ -f "$pidfile" ]; then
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
  fi
}

case "$cmd" in
start)
  port=${3:?port}
  shop=0
  fresh=0
  if [ "${4:-}" = --shop ]; then
    shop=1
  elif [ "${4:-}" = --fresh ]; then
    fresh=1
    root_password=${5:?root password}
  elif [ -n "${4:-}" ]; then
    echo "usage: $0 start DATADIR PORT [--shop | --fresh ROOT_PASSWORD]" >&2
    exit 2
  fi
  socket=$(socket_path)
  scripts=$(cd "$(dirname "$0")" && pwd)
  tls=()
  if [ $shop -eq 1 ]; then
    names=(--server-name localhost --server-name 127.0.0.1 --server-name "$(hostname)")
    bash "$scripts/server-setup.sh" --certs-only --tls-dir "$datadir.tls" "${names[@]}" >/dev/null
    tls=(--ssl-ca="$datadir.tls/ca.pem" --ssl-cert="$datadir.tls/server-cert.pem" --ssl-key="$datadir.tls/server-key.pem")
  fi
  stop_server
  [ $fresh -eq 1 ] && rm -rf "$datadir" "$datadir.tmp"
  user=$(id -un)
  if [ ! -d "$datadir/mysql" ]; then
    mkdir -p "$datadir"
    mariadb-install-db --no-defaults --datadir="$datadir" --user="$user" \
      --auth-root-authentication-method=normal --skip-test-db >"$datadir/install.log" 2>&1 \
      || { cat "$datadir/install.log" >&2; exit 1; }
  fi
  # Its own folder for temporary tables, beside the data (a folder inside it
  # would show as a database): nothing shared in /tmp with other
  # servers or cleaners.
  mkdir -p "$datadir.tmp"
  mariadbd --no-defaults --datadir="$datadir" --tmpdir="$datadir.tmp" --socket="$socket" --port="$port" \
    --bind-address=127.0.0.1 --pid-file="$pidfile" --user="$user" \
    --log-error="$datadir/error.log" --lower_case_table_names=1 \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
    --innodb-buffer-pool-size="${DAGANG_DB_BUFFER_POOL:-128M}" --innodb-log-file-size=48M --skip-log-bin \
    --max-connections=200 "${tls[@]}" </dev/null >/dev/null 2>&1 &
  for _ in $(seq 1 150); do
    if mariadb-admin --no-defaults --socket="$socket" -uroot ping >/dev/null 2>&1; then
      break
    fi
    sleep 0.2
  done
  if ! mariadb-admin --no-defaults --socket="$socket" -uroot ping >/dev/null 2>&1; then
    echo "Server MariaDB tidak mau berjalan; lihat $datadir/error.log" >&2
    tail -n 20 "$datadir/error.log" >&2 || true
    exit 1
  fi
  if [ $fresh -eq 1 ]; then
    # Every root account the installer made gets the password.
    mariadb --no-defaults --socket="$socket" -uroot -N -B \
      -e "SELECT CONCAT('ALTER USER ', QUOTE(User), '@', QUOTE(Host), ' IDENTIFIED BY ', QUOTE('$root_password'), ';')
          FROM mysql.user WHERE User = 'root'" |
      mariadb --no-defaults --socket="$socket" -uroot
    exit 0
  fi
  if [ $shop -eq 0 ]; then
    mariadb --no-defaults --socket="$socket" -uroot <"$scripts/pemakai.sql"
    exit 0
  fi
  # The maintenance password is made once and kept beside koneksi.ini for
  # the tests that run maintenance work.
  out=$datadir.koneksi
  mkdir -p "$out"
  chmod 700 "$out"
  if [ ! -s "$out/perawatan.txt" ]; then
    password=$(openssl rand -base64 30 | tr -dc 'A-Za-z0-9')
    (umask 077 && printf '%s' "${password:0:20}" >"$out/perawatan.txt")
  fi
  DAGANG_MAINTENANCE_PASSWORD=$(cat "$out/perawatan.txt") DAGANG_ADMIN_PASSWORD='' \
    bash "$scripts/server-setup.sh" --socket "$socket" --admin-user root --no-server-config \
    --tls-dir "$datadir.tls" "${names[@]}" --output "$out" \
    --program-folder "${DAGANG_PROGRAM_FOLDER:-$scripts/../build/program}" >"$datadir.setup.log" 2>&1 </dev/null ||
    { cat "$datadir.setup.log" >&2; exit 1; }
  ;;
stop)
  stop_server
  if [ "${3:-}" = --remove ]; then
    # A shop's server leaves its certificates, connection file and setup log beside it.
    rm -rf "$datadir" "$datadir.tmp" "$datadir.tls" "$datadir.koneksi" "$datadir.setup.log"
  fi
  ;;
*)
  echo "usage: $0 start DATADIR PORT [--shop | --fresh ROOT_PASSWORD] | stop DATADIR [--remove]" >&2
  exit 2
  ;;
esac
