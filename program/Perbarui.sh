#!/usr/bin/env bash
# Schema upgrade: Perbarui.sh INIT.SQL FUNCTION.SQL
#
# The program runs it at start, as the maintenance account, when the
# database's schema version (VersiSkema) is not the one of the program's
# function.sql. init.sql brings the tables up to date (it creates what is
# missing and leaves the rows alone), function.sql replaces the server code
# and records the new version as its last statement, so a load cut off
# halfway leaves the old version and the next start runs it again. Every
# failure ends with a non-zero status and an Indonesian reason on stderr,
# followed by the server's own message.
set -uo pipefail
source "$(dirname "$0")/dbclient.sh"

fail() {
  printf '%s\n' "$@" >&2
  exit 1
}

[ $# -eq 2 ] || fail "pakai: $0 init.sql function.sql"
init=$1
code=$2
for f in "$init" "$code"; do
  [ -f "$f" ] && [ -r "$f" ] || fail "File tidak dapat dibaca: $f"
done

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
# The server's message of the failed step, without the statement the client
# repeats.
server_message() {
  if grep -aq '^ERROR' "$errors"; then grep -a '^ERROR' "$errors"; else tail -n 3 "$errors"; fi | cut -c1-500
}
load() { "${client[@]}" "$db_name" <"$1" >/dev/null 2>"$errors"; }

load "$init" || fail "init.sql tidak dapat dimuat ke database $db_name:" "$(server_message)"
load "$code" || fail "function.sql tidak dapat dimuat ke database $db_name:" "$(server_message)"
exit 0
