#!/usr/bin/env bash
# Backup: backup.sh FILE
# Dumps the tables of the database and their rows to FILE, with the
# functions, procedures and triggers when the account may read their text.
# The everyday account of a shop's server may not (it has no TRIGGER right
# and cannot read another account's routines); its backup holds the tables
# and rows alone, which is all a restore takes: every restore loads the
# program's own server code (function.sql) again. The folder is created when missing. The dump goes to FILE.tmp and
# becomes FILE only when the dump tool succeeded and wrote its completion
# line; a failed backup leaves neither file (an older FILE stays as it was).
#
# On a Galera cluster the backup may run on any node. The dump is one
# consistent snapshot (--single-transaction) and takes no lock. The file holds
# no LOCK TABLES (--skip-add-locks): Galera does not support explicit table
# locks, and a restore loads the file on a cluster node; nor the ALTER TABLE
# ... DISABLE KEYS around each table's rows (--skip-disable-keys), which does
# nothing for InnoDB but would be one more schema change the whole cluster
# waits on. Before the dump the node catches up with the cluster
# (wsrep_sync_wait), so that a note saved on another node just before is in
# the backup; a node cut off from the others makes no backup.
set -uo pipefail
source "$(dirname "$0")/dbclient.sh"

fail() {
  printf '%s\n' "$@" >&2
  exit 1
}
# The client's message, without the statement it repeats.
client_message() {
  if grep -aq '^ERROR' "$errors"; then grep -a '^ERROR' "$errors"; else tail -n 3 "$errors"; fi | cut -c1-500
}

[ $# -eq 1 ] || { echo "pakai: $0 file.bac" >&2; exit 2; }
target=$1
partial=$target.tmp
errors=$(mktemp)
trap 'rm -f "$partial" "$errors"' EXIT
trap 'exit 1' HUP INT TERM

mkdir -p "$(dirname "$target")" 2>"$errors" || fail "Folder backup tidak dapat dibuat:" "$(cat "$errors")"
wsrep=$("${client[@]}" -N -B -e "SHOW GLOBAL VARIABLES LIKE 'wsrep_on'" 2>"$errors") ||
  fail "Server database tidak dapat dihubungi; file backup tidak dibuat:" "$(client_message)"
if [[ ${wsrep,,} == *$'\ton' ]]; then
  "${client[@]}" -N -B -e "SET SESSION wsrep_sync_wait = 1; SELECT 1" >/dev/null 2>"$errors" ||
    fail "Node cluster ini belum siap atau terpisah dari node lain; file backup tidak dibuat:" "$(client_message)"
fi
# Whether the account may read the server code: the same dump of the
# definitions alone, without rows, which takes a moment.
code=(--routines --triggers)
"${dump[@]}" --single-transaction --no-data --routines --triggers "$db_name" >/dev/null 2>&1 || code=(--skip-triggers)
if ! "${dump[@]}" --single-transaction --skip-add-locks --skip-disable-keys "${code[@]}" --add-drop-table "$db_name" >"$partial" 2>"$errors"; then
  fail "Dump database gagal; file backup tidak dibuat:" "$(tail -n 3 "$errors" | cut -c1-500)"
fi
last=$(tail -c 4096 "$partial" | tr -d '\r' | grep -av '^[[:space:]]*$' | tail -n 1)
[[ $last == "-- Dump completed"* ]] || fail "Dump database berhenti sebelum selesai; file backup tidak dibuat."
mv -f "$partial" "$target" 2>"$errors" || fail "File backup tidak dapat ditulis:" "$(cat "$errors")"
