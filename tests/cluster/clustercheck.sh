#!/usr/bin/env bash
# Checks on the test cluster of scripts/cluster.sh, through the mariadb
# client as the program's user:
#   clustercheck.sh write DIR     all three Synced; a row written on node 1
#                                 is read on node 3
#   clustercheck.sh rejoin DIR    node 2 killed, a row written while it is
#                                 away; started again it catches up by IST
#                                 and holds the row
#   clustercheck.sh restart DIR   the whole cluster stopped and started on
#                                 the same folder keeps its rows
set -euo pipefail

mode=${1:?write|rejoin|restart}
dir=${2:?cluster folder}
cluster=$(dirname "$0")/../../scripts/cluster.sh
db=dagang_clustercheck

fail() {
  echo "GAGAL: $*" >&2
  exit 1
}

port() {
  local p
  p=$(bash "$cluster" ports "$dir" | tr ',' '\n' | sed -n "${1}p")
  echo "${p#*:}"
}

# SQL on node N. wsrep_sync_wait makes a read wait until the node has
# applied every write the cluster committed before it.
sql() {
  local n=$1
  shift
  mariadb --no-defaults -h127.0.0.1 -P"$(port "$n")" -upemakai -pqzv -N -B \
    --init-command="SET SESSION wsrep_sync_wait=1" "$@"
}

cluster_size() {
  sql "$1" -e "SHOW GLOBAL STATUS LIKE 'wsrep_cluster_size'" | awk '{print $2}'
}

write_row() {
  local token=$1
  sql 1 -e "CREATE DATABASE IF NOT EXISTS $db;
    CREATE TABLE IF NOT EXISTS $db.tanda (id INT AUTO_INCREMENT PRIMARY KEY, isi VARCHAR(40) NOT NULL);
    INSERT INTO $db.tanda (isi) VALUES ('$token');"
}

has_row() {
  [ "$(sql "$1" -e "SELECT COUNT(*) FROM $db.tanda WHERE isi = '$2'")" = 1 ]
}

case "$mode" in
write)
  bash "$cluster" status "$dir" || fail "cluster belum Synced"
  token=tulis-$$-$RANDOM
  write_row "$token"
  has_row 3 "$token" || fail "baris dari node 1 tidak ada di node 3"
  has_row 2 "$token" || fail "baris dari node 1 tidak ada di node 2"
  ;;
rejoin)
  bash "$cluster" status "$dir" || fail "cluster belum Synced sebelum node 2 dimatikan"
  bash "$cluster" kill-node "$dir" 2
  # The write must fall while node 2 is out of the cluster: only then does
  # its return need the writesets it missed.
  for _ in $(seq 1 100); do
    [ "$(cluster_size 1)" = 2 ] && break
    sleep 0.2
  done
  [ "$(cluster_size 1)" = 2 ] || fail "node 1 tidak melihat node 2 mati dalam 20 detik"
  token=kembali-$$-$RANDOM
  write_row "$token"
  log=$dir/node2/error.log
  lines=$(wc -l <"$log")
  bash "$cluster" start-node "$dir" 2 || fail "node 2 tidak bisa bergabung lagi"
  has_row 2 "$token" || fail "baris yang ditulis selama node 2 mati tidak ada di node 2"
  tail -n +"$((lines + 1))" "$log" | grep -q 'IST received' \
    || fail "node 2 tidak bergabung lewat IST (lihat $log)"
  bash "$cluster" status "$dir" || fail "cluster tidak Synced setelah node 2 kembali"
  ;;
restart)
  token=ulang-$$-$RANDOM
  write_row "$token"
  bash "$cluster" stop "$dir"
  if bash "$cluster" status "$dir" >/dev/null; then fail "cluster masih berjalan setelah stop"; fi
  bash "$cluster" start "$dir" || fail "cluster tidak bisa dijalankan lagi setelah stop"
  for n in 1 2 3; do
    has_row "$n" "$token" || fail "baris hilang di node $n setelah cluster dijalankan lagi"
  done
  ;;
*)
  echo "usage: $0 write|rejoin|restart DIR" >&2
  exit 2
  ;;
esac
