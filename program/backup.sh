#!/usr/bin/env bash
# Backup: backup.sh FILE
# Dumps the whole database, with its functions, procedures and triggers, to
# FILE. The folder is created when missing. The dump goes to FILE.tmp and
# becomes FILE only when the dump tool succeeded and wrote its completion
# line; a failed backup leaves neither file (an older FILE stays as it was).
set -uo pipefail
source "$(dirname "$0")/dbclient.sh"

fail() {
  printf '%s\n' "$@" >&2
  exit 1
}

[ $# -eq 1 ] || { echo "pakai: $0 file.bac" >&2; exit 2; }
target=$1
partial=$target.tmp
errors=$(mktemp)
trap 'rm -f "$partial" "$errors"' EXIT
trap 'exit 1' HUP INT TERM

mkdir -p "$(dirname "$target")" 2>"$errors" || fail "Folder backup tidak dapat dibuat:" "$(cat "$errors")"
if ! "${dump[@]}" --single-transaction --skip-add-locks --routines --triggers --add-drop-table "$db_name" >"$partial" 2>"$errors"; then
  fail "Dump database gagal; file backup tidak dibuat:" "$(tail -n 3 "$errors" | cut -c1-500)"
fi
last=$(tail -c 4096 "$partial" | tr -d '\r' | grep -av '^[[:space:]]*$' | tail -n 1)
[[ $last == "-- Dump completed"* ]] || fail "Dump database berhenti sebelum selesai; file backup tidak dibuat."
mv -f "$partial" "$target" 2>"$errors" || fail "File backup tidak dapat ditulis:" "$(cat "$errors")"
