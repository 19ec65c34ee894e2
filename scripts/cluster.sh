#!/usr/bin/env bash
# A private three-node MariaDB Galera cluster on this machine, dbserver.sh's
# sibling (docs/CLUSTER.md):
#   cluster.sh start DIR [BASEPORT]  start the three nodes (a new cluster when
#                                    none runs), wait until all are Synced,
#                                    create the user pemakai/qzv
#   cluster.sh stop DIR              stop all three cleanly, one after another
#   cluster.sh status DIR            one line per node; exit 0 when all three
#                                    are up and Synced in one cluster
#   cluster.sh kill-node DIR N       kill node N hard (SIGKILL): a fault
#   cluster.sh stop-node DIR N       stop node N cleanly
#   cluster.sh start-node DIR N      start node N again, wait until Synced
#   cluster.sh ports DIR             127.0.0.1:P1,127.0.0.1:P2,127.0.0.1:P3
# Node N (1..3) keeps its data in DIR/nodeN. Its ports from BASEPORT (33070
# unless given; kept in DIR/baseport for the other commands): client
# BASEPORT+N-1, Galera BASEPORT+10+N-1, IST BASEPORT+20+N-1, SST (rsync)
# BASEPORT+30+N-1. All listen on 127.0.0.1 only. The buffer pool is
# DAGANG_DB_BUFFER_POOL (128M unless set), as for dbserver.sh.
set -euo pipefail

usage() {
  echo "usage: $0 start DIR [BASEPORT] | stop DIR | status DIR | kill-node DIR N | stop-node DIR N | start-node DIR N | ports DIR" >&2
  exit 2
}

[ $# -ge 2 ] || usage
cmd=$1
dir=$(realpath -m "$2")
nodes=(1 2 3)
provider=/usr/lib/galera/libgalera_smm.so

fail() {
  echo "$*" >&2
  exit 1
}

base_port() {
  if [ -f "$dir/baseport" ]; then
    cat "$dir/baseport"
  else
    fail "Folder $dir belum berisi cluster; jalankan dulu: cluster.sh start $dir"
  fi
}

node_dir() { printf '%s/node%s' "$dir" "$1"; }
pidfile() { printf '%s/mariadb.pid' "$(node_dir "$1")"; }
client_port() { echo $((base + $1 - 1)); }
gcomm_port() { echo $((base + 10 + $1 - 1)); }
ist_port() { echo $((base + 20 + $1 - 1)); }
sst_port() { echo $((base + 30 + $1 - 1)); }
peers() { echo "gcomm://127.0.0.1:$(gcomm_port 1),127.0.0.1:$(gcomm_port 2),127.0.0.1:$(gcomm_port 3)"; }

socket_path() {
  local s
  s=$(node_dir "$1")/mariadb.sock
  # A unix socket path must stay short; a deep folder uses /tmp instead.
  if [ ${#s} -gt 100 ]; then
    s=/tmp/dagang-$(printf '%s' "$(node_dir "$1")" | md5sum | cut -c1-12).sock
  fi
  printf '%s' "$s"
}

check_node() {
  case "${1:-}" in
  1 | 2 | 3) ;;
  *) fail "Nomor node harus 1, 2 atau 3, bukan '${1:-}'" ;;
  esac
}

node_pid() {
  local f
  f=$(pidfile "$1")
  [ -f "$f" ] || return 1
  local pid
  pid=$(cat "$f" 2>/dev/null) || return 1
  # A pid file left by a hard stop may name a process that is not ours now.
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 1
  [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = mariadbd ] || return 1
  echo "$pid"
}

running() { node_pid "$1" >/dev/null; }

sql() {
  local n=$1
  shift
  mariadb --no-defaults --socket="$(socket_path "$n")" -uroot -N -B --connect-timeout=2 "$@"
}

# wsrep status of node N as "ready state size primary", empty when it does not answer.
wsrep_state() {
  local out
  out=$(sql "$1" -e "SHOW GLOBAL STATUS WHERE Variable_name IN
    ('wsrep_ready','wsrep_local_state_comment','wsrep_cluster_size','wsrep_cluster_status')" \
    2>/dev/null) || return 0
  awk '{v[$1]=$2} END {printf "%s %s %s %s", v["wsrep_ready"], v["wsrep_local_state_comment"],
    v["wsrep_cluster_size"], v["wsrep_cluster_status"]}' <<<"$out"
}

synced() {
  local s
  s=$(wsrep_state "$1")
  [[ "$s" == "ON Synced "*" Primary" ]]
}

log_tail() {
  echo "--- $(node_dir "$1")/error.log:" >&2
  tail -n 25 "$(node_dir "$1")/error.log" >&2 2>/dev/null || true
}

stop_node() {
  local pid
  pid=$(node_pid "$1") || { rm -f "$(pidfile "$1")"; return 0; }
  kill "$pid"
  # A clean leave writes the position to grastate.dat; a node that has
  # writesets to apply first may take a while.
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "Node $1 tidak berhenti dalam 60 detik; dihentikan paksa" >&2
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$(pidfile "$1")"
}

# "uuid seqno safe" from node N's grastate.dat, empty without one.
grastate() {
  local f
  f=$(node_dir "$1")/grastate.dat
  [ -f "$f" ] || return 0
  awk '/^uuid:/ {u=$2} /^seqno:/ {s=$2} /^safe_to_bootstrap:/ {b=$2}
    END {printf "%s %s %s", u, s, b}' "$f"
}

# "uuid:seqno" that node N's storage holds after a hard stop (grastate.dat
# then says seqno -1): mariadbd --wsrep-recover reads it and exits.
recovered_position() {
  local n=$1 d log
  d=$(node_dir "$n")
  log=$d/recover.log
  rm -f "$log"
  mariadbd --no-defaults --datadir="$d" --tmpdir="$d.tmp" --user="$(id -un)" \
    --lower_case_table_names=1 --innodb-buffer-pool-size="${DAGANG_DB_BUFFER_POOL:-128M}" \
    --innodb-log-file-size=48M --skip-log-bin --skip-networking \
    --socket="$(socket_path "$n").recover" --pid-file="$d/recover.pid" \
    --wsrep-on=ON --wsrep-provider="$provider" --wsrep-cluster-address="$(peers)" \
    --binlog-format=ROW --wsrep-recover </dev/null >/dev/null 2>"$log" || true
  [ -f "$log" ] || return 0
  sed -n 's/.*WSREP: Recovered position: \([0-9a-f-]*:-\{0,1\}[0-9]*\).*/\1/p' "$log" | tail -n 1
}

# The node to bootstrap a stopped cluster from: the one Galera marked safe
# (the last to leave cleanly), else the one with the highest position. A
# folder never started bootstraps from node 1.
bootstrap_node() {
  local n best=1 best_seqno=-2 any=0 u s b
  for n in "${nodes[@]}"; do
    read -r u s b <<<"$(grastate "$n")" || true
    [ -n "${u:-}" ] || continue
    any=1
    if [ "${b:-0}" = 1 ]; then
      echo "$n"
      return
    fi
  done
  [ "$any" = 1 ] || { echo 1; return; }
  for n in "${nodes[@]}"; do
    read -r u s b <<<"$(grastate "$n")" || true
    [ -n "${u:-}" ] || continue
    if [ "${s:--1}" = -1 ]; then
      s=$(recovered_position "$n")
      s=${s##*:}
      s=${s:--1}
    fi
    if [ "$s" -gt "$best_seqno" ]; then
      best=$n
      best_seqno=$s
    fi
  done
  echo "$best"
}

launch() {
  local n=$1 bootstrap=$2 d user
  d=$(node_dir "$n")
  user=$(id -un)
  mkdir -p "$d" "$d.tmp"
  # The rsync daemon that receives a full copy (SST) switches to the user
  # nobody when started by root (the SST script gives it no other), so a
  # server run as root hands its data folder to nobody before each start;
  # root itself reads and writes it all the same.
  if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
    chown -R nobody "$d"
  fi
  local extra=()
  if [ "$bootstrap" = 1 ]; then
    extra+=(--wsrep-new-cluster)
    # Galera refuses to bootstrap from a node not marked safe; the caller
    # chose this one as the most advanced.
    [ -f "$d/grastate.dat" ] && sed -i 's/^safe_to_bootstrap: 0/safe_to_bootstrap: 1/' "$d/grastate.dat"
  fi
  # After a hard stop grastate.dat knows no position and the node would take
  # a full copy (SST); with the position its storage recovers it asks only
  # for the writesets it missed (IST), when the others still hold them.
  local u s b pos
  read -r u s b <<<"$(grastate "$n")" || true
  if [ -n "${u:-}" ] && [ "${s:-}" = -1 ] && [ -d "$d/mysql" ]; then
    pos=$(recovered_position "$n")
    [ -n "$pos" ] && extra+=(--wsrep-start-position="$pos")
  fi
  # Loopback notices a dead peer in a few seconds; the defaults (5 s suspect,
  # 15 s inactive) suit a real network.
  # Galera listens on every address unless told otherwise.
  local options="base_host=127.0.0.1; base_port=$(gcomm_port "$n")"
  options+="; gmcast.listen_addr=tcp://127.0.0.1:$(gcomm_port "$n"); ist.recv_addr=127.0.0.1:$(ist_port "$n")"
  options+="; gcache.size=256M; evs.suspect_timeout=PT3S; evs.inactive_timeout=PT6S"
  options+="; evs.install_timeout=PT4S; evs.inactive_check_period=PT1S"
  mariadbd --no-defaults --datadir="$d" --tmpdir="$d.tmp" --socket="$(socket_path "$n")" \
    --port="$(client_port "$n")" --bind-address=127.0.0.1 --pid-file="$(pidfile "$n")" \
    --user="$user" --log-error="$d/error.log" --lower_case_table_names=1 \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
    --innodb-buffer-pool-size="${DAGANG_DB_BUFFER_POOL:-128M}" --innodb-log-file-size=48M \
    --skip-log-bin --max-connections=200 \
    --default-storage-engine=InnoDB --binlog-format=ROW --innodb-autoinc-lock-mode=2 \
    --wsrep-on=ON --wsrep-provider="$provider" --wsrep-cluster-name=dagang \
    --wsrep-cluster-address="$(peers)" --wsrep-node-name="node$n" \
    --wsrep-node-address="127.0.0.1:$(gcomm_port "$n")" \
    --wsrep-provider-options="$options" \
    --wsrep-sst-method=rsync --wsrep-sst-receive-address="127.0.0.1:$(sst_port "$n")" \
    --wsrep-slave-threads=4 "${extra[@]}" </dev/null >/dev/null 2>&1 &
  echo $! >"$(pidfile "$n")"
}

# Waits until node N is Synced in a primary component, at most SECONDS.
wait_synced() {
  local n=$1 seconds=$2 gone=0
  for _ in $(seq 1 $((seconds * 5))); do
    synced "$n" && return 0
    # Just started, the process may not be mariadbd yet (forked, not yet
    # exec'd) and the server rewrites its pid file: on a busy machine either
    # looks like a stopped node for a moment. Gone for two seconds is gone.
    if running "$n"; then
      gone=0
    elif ((++gone >= 10)); then
      echo "Node $n berhenti sendiri saat dijalankan; lihat $(node_dir "$n")/error.log" >&2
      log_tail "$n"
      return 1
    fi
    sleep 0.2
  done
  echo "Node $n belum siap (Synced) setelah $seconds detik; lihat $(node_dir "$n")/error.log" >&2
  log_tail "$n"
  return 1
}

# A running node that is not part of a primary component cannot take part:
# it is stopped, to start again below.
stop_strays() {
  local n s
  for n in "${nodes[@]}"; do
    running "$n" || continue
    s=$(wsrep_state "$n")
    [[ "$s" == *" Primary" ]] || stop_node "$n"
  done
}

any_running_besides() {
  local n
  for n in "${nodes[@]}"; do
    [ "$n" = "$1" ] && continue
    running "$n" && return 0
  done
  return 1
}

create_user() {
  sql "$1" <"$(dirname "$0")/pemakai.sql"
}

case "$cmd" in
start)
  if [ -n "${3:-}" ]; then
    base=$3
  elif [ -f "$dir/baseport" ]; then
    base=$(cat "$dir/baseport")
  else
    base=33070
  fi
  [[ "$base" =~ ^[0-9]+$ ]] || fail "Port dasar harus angka, bukan '$base'"
  mkdir -p "$dir"
  if [ -f "$dir/baseport" ] && [ "$(cat "$dir/baseport")" != "$base" ]; then
    # Other ports: every node's leftovers stop under the old ones first.
    old=$base
    base=$(cat "$dir/baseport")
    for n in 3 2 1; do stop_node "$n"; done
    base=$old
  fi
  echo "$base" >"$dir/baseport"
  stop_strays
  started=()
  first=""
  for n in "${nodes[@]}"; do
    if running "$n"; then first=$n; break; fi
  done
  if [ -z "$first" ]; then
    first=$(bootstrap_node)
    d=$(node_dir "$first")
    if [ ! -d "$d/mysql" ]; then
      mkdir -p "$d"
      mariadb-install-db --no-defaults --datadir="$d" --user="$(id -un)" \
        --auth-root-authentication-method=normal --skip-test-db >"$d/install.log" 2>&1 \
        || { cat "$d/install.log" >&2; exit 1; }
    fi
    launch "$first" 1
    started+=("$first")
    wait_synced "$first" 60 || exit 1
  fi
  # The others join one at a time: each takes a full copy (SST) from a
  # running node when new, or the missed writesets (IST) when it was away
  # briefly.
  for n in "${nodes[@]}"; do
    running "$n" && continue
    launch "$n" 0
    started+=("$n")
    wait_synced "$n" 180 || exit 1
  done
  for n in "${nodes[@]}"; do
    wait_synced "$n" 60 || exit 1
  done
  size=$(wsrep_state 1 | awk '{print $3}')
  [ "$size" = 3 ] || fail "Cluster hanya berisi $size node, bukan 3; lihat error.log di $dir/node*"
  create_user 1
  ;;
stop)
  base=$(base_port)
  # One after another: the last to leave is marked safe to bootstrap from.
  for n in 3 2 1; do stop_node "$n"; done
  ;;
status)
  base=$(base_port)
  all=0
  for n in "${nodes[@]}"; do
    if running "$n"; then
      read -r ready state size primary <<<"$(wsrep_state "$n")" || true
      printf 'node%s 127.0.0.1:%s berjalan wsrep_ready=%s state=%s cluster_size=%s %s\n' \
        "$n" "$(client_port "$n")" "${ready:--}" "${state:--}" "${size:--}" "${primary:-}"
      [ "${ready:-}" = ON ] && [ "${state:-}" = Synced ] && [ "${size:-}" = 3 ] \
        && [ "${primary:-}" = Primary ] || all=1
    else
      printf 'node%s 127.0.0.1:%s mati\n' "$n" "$(client_port "$n")"
      all=1
    fi
  done
  exit $all
  ;;
kill-node)
  check_node "${3:-}"
  base=$(base_port)
  if pid=$(node_pid "$3"); then
    kill -9 "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
  fi
  rm -f "$(pidfile "$3")"
  ;;
stop-node)
  check_node "${3:-}"
  base=$(base_port)
  stop_node "$3"
  ;;
start-node)
  check_node "${3:-}"
  base=$(base_port)
  n=$3
  if running "$n"; then
    synced "$n" && exit 0
    wait_synced "$n" 180 || exit 1
    exit 0
  fi
  if any_running_besides "$n"; then
    launch "$n" 0
  else
    # Nothing to join: this node may start the cluster only when it is the
    # one a full start would choose, or newer writes of another are lost.
    first=$(bootstrap_node)
    [ "$first" = "$n" ] || fail "Tidak ada node lain yang berjalan dan node $n bukan yang terbaru; jalankan: cluster.sh start $dir"
    launch "$n" 1
  fi
  wait_synced "$n" 180 || exit 1
  ;;
ports)
  base=$(base_port)
  echo "127.0.0.1:$(client_port 1),127.0.0.1:$(client_port 2),127.0.0.1:$(client_port 3)"
  ;;
*)
  usage
  ;;
esac
