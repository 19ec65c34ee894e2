#!/usr/bin/env bash
# The figures of the cluster against one server (docs/PERFORMANCE.md,
# "Cluster"): eight workstations for SECONDS on one server and on a
# three-node cluster on loopback, the same on the cluster with a node killed
# at a third of the run and restarted at two thirds, a 30-line sales note
# on one workstation (bench_sales) on each, and a node that was down for
# DOWN seconds of load joining again. Run after a build:
#   bench/cluster.sh [SECONDS] [DOWN]          (600 and 300 unless given)
# Everything runs in build/benchcluster on ports 33700-33732 and 33740.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
down=${2:-300}
work=build/benchcluster
base=33700
single=33740
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen
cleanup() {
  scripts/cluster.sh stop "$work/cluster" >/dev/null 2>&1 || true
  scripts/dbserver.sh stop "$work/single" >/dev/null 2>&1 || true
}
trap cleanup EXIT

say() { printf '\n== %s\n' "$*"; }

DAGANG_DB_BUFFER_POOL=1G scripts/dbserver.sh start "$work/single" "$single"
DAGANG_DB_BUFFER_POOL=512M scripts/cluster.sh start "$work/cluster" "$base"
hosts=$(scripts/cluster.sh ports "$work/cluster")

say "one server: 8 workstations, $seconds s"
build/bin/load_driver --prepare --host 127.0.0.1 --port "$single" --database dagang_load \
  --processes 8 --seconds "$seconds" || true

say "cluster of 3: 8 workstations over the nodes, $seconds s"
build/bin/load_driver --prepare --hosts "$hosts" --database dagang_load \
  --processes 8 --seconds "$seconds" || true

say "cluster of 3: node 2 killed at $((seconds / 3)) s, restarted at $((2 * seconds / 3)) s"
build/bin/load_driver --prepare --hosts "$hosts" --database dagang_load \
  --processes 8 --seconds "$seconds" --cluster-dir "$work/cluster" \
  --kill-node-after $((seconds / 3)) --restart-node-after $((2 * seconds / 3)) || true

say "cluster of 3: node 3 down for $down s of load, then joining (incremental transfer)"
build/bin/load_driver --prepare --hosts "$hosts" --database dagang_load \
  --processes 8 --seconds $((down + 60)) --cluster-dir "$work/cluster" --kill-node 3 \
  --kill-node-after 20 --restart-node-after $((down + 20)) || true

# The note alone, over a small history (a fiftieth of the year's).
for where in "one server:$single" "cluster node 1:$base"; do
  say "a 30-line sales note, one workstation: ${where%%:*}"
  DAGANG_BENCH_SCALE=0.02 DAGANG_TEST_HOST=127.0.0.1 DAGANG_TEST_PORT=${where##*:} \
    build/bin/bench_sales saveThirtyLineNote || true
done
