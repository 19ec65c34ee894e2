#!/usr/bin/env bash
# First-start restore: Restoreawal.sh INIT.SQL BACKUP FUNCTION.SQL
# (Restore.sh runs it too while the program is open.)
#
# A restore either completes or changes nothing. The backup file is checked
# first: not empty, the dump header, the completion line the dump tool
# writes last, and no statement that would work outside the database. Then
# init.sql, the backup and function.sql are loaded into the scratch
# database <db>_pulih, so that the data and the server code are proven
# before anything live changes. restoreswap.sql swaps every table in at once
# (the live tables go to <db>_lama) and function.sql gives the live tables
# their triggers again and raises the document counters. If that last step
# fails the swap is undone. The live audit record (LogAudit) stays through
# the swap, and gains a RESTORE row naming the file. On a Galera cluster every step replicates, so a
# restore on one node reaches all of them (docs/backup.md). Every failure
# ends with a non-zero status and an Indonesian reason on stderr, followed by
# the server's own message.
set -uo pipefail
source "$(dirname "$0")/dbclient.sh"

fail() {
  printf '%s\n' "$@" >&2
  exit 1
}

[ $# -eq 3 ] || fail "pakai: $0 init.sql backup.bac function.sql"
init=$1
backup=$2
code=$3
swap=$here/restoreswap.sql
for f in "$init" "$backup" "$code" "$swap"; do
  [ -f "$f" ] && [ -r "$f" ] || fail "File tidak dapat dibaca: $f"
done
[[ $db_name =~ ^[A-Za-z0-9_]+$ ]] || fail "Nama database tidak dapat dipakai untuk restore: $db_name"

# The same checks, with the same texts, as backupFileProblem in the program.
check_backup_file() {
  [ -s "$1" ] || fail "File backup kosong."
  local header
  header=$(head -c 4096 "$1" | head -n 2 | tr -d '\r' | grep -av '^/\*M!999999\\- enable the sandbox mode \*/' | head -n 1)
  [[ $header == "-- MariaDB dump "* || $header == "-- MySQL dump "* ]] ||
    fail "File ini bukan file backup database: kepala dump tidak ada."
  local last
  last=$(tail -c 4096 "$1" | tr -d '\r' | grep -av '^[[:space:]]*$' | tail -n 1)
  [[ $last == "-- Dump completed"* ]] ||
    fail "File backup tidak lengkap (terpotong): baris penutup dump tidak ada."
  if LC_ALL=C grep -aqiE '^(USE |CREATE DATABASE|CREATE SCHEMA|DROP DATABASE|DROP SCHEMA|/\*!40000 DROP DATABASE)' "$1"; then
    fail "File backup memuat perintah CREATE DATABASE, DROP DATABASE atau USE, yang bekerja di luar database ini."
  fi
}
check_backup_file "$backup"

scratch=${db_name}_pulih
old=${db_name}_lama
lock_wait=${DAGANG_LOCK_WAIT:-30}
[[ $lock_wait =~ ^[0-9]+$ ]] || lock_wait=30
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# Runs the client (stopping at the first error) with its messages in $errors.
sql() { "${client[@]}" "$@" 2>"$errors"; }
# The server's message of the last failed step, without the statement the
# client repeats (a cut dump's statement can be a megabyte long).
server_message() {
  if grep -aq '^ERROR' "$errors"; then grep -a '^ERROR' "$errors"; else tail -n 3 "$errors"; fi | cut -c1-500
}
table_count() {
  sql -N -B -e "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '$1'"
}
drop_database() { "${client[@]}" -e "DROP DATABASE IF EXISTS \`$1\`" >/dev/null 2>&1; }
# Drops a database only when it holds no table: the old tables must never be
# thrown away unless they have been replaced.
drop_if_empty() { [ "$(table_count "$1" 2>/dev/null)" = 0 ] && drop_database "$1"; }
# After a failure: the scratch databases go, and so does a live database
# that this restore created while it is still empty (an empty database
# would open at the next start instead of offering the restore again).
clean_up() {
  drop_database "$scratch"
  drop_if_empty "$old"
  [ "$live_existed" = 1 ] || drop_if_empty "$db_name"
}
give_up() {
  local message
  message=$(server_message)
  clean_up
  fail "$@" "$message"
}

live_existed=1
sql -N -B -e "SELECT 1" >/dev/null || fail "Server database tidak dapat dihubungi; data tidak berubah:" "$(server_message)"
# On a Galera cluster node every step reaches the other nodes: the rows of
# InnoDB tables, and the schema changes (databases, tables, the swap's
# RENAME TABLE, triggers and routines) in total order isolation. A node set
# to rolling schema upgrade (wsrep_OSU_method RSU) would change the tables on
# itself alone, and the rows that follow would fail on the others.
cluster=$(sql -N -B -e "SHOW VARIABLES WHERE Variable_name IN ('wsrep_on', 'wsrep_osu_method')") ||
  fail "Server database tidak dapat dibaca; data tidak berubah:" "$(server_message)"
if grep -aqix $'wsrep_on\ton' <<<"$cluster" && ! grep -aqix $'wsrep_osu_method\ttoi' <<<"$cluster"; then
  fail "Node cluster ini mengubah struktur tabel hanya pada dirinya sendiri (wsrep_OSU_method bukan TOI);" \
    "restore tidak akan sampai ke node lain. Data tidak berubah."
fi
live_existed=$(sql -N -B -e "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = '$db_name'") ||
  fail "Server database tidak dapat dibaca; data tidak berubah:" "$(server_message)"
live_tables=0
if [ "$live_existed" = 1 ]; then
  live_tables=$(table_count "$db_name") || fail "Database $db_name tidak dapat dibaca; data tidak berubah:" "$(server_message)"
fi

# A scratch database left by an earlier attempt holds only a copy of a backup.
sql -e "DROP DATABASE IF EXISTS \`$scratch\`; CREATE DATABASE \`$scratch\` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci" ||
  give_up "Database sementara $scratch tidak dapat dibuat; data tidak berubah:"
sql "$scratch" <"$init" >/dev/null || give_up "init.sql tidak dapat dimuat; data tidak berubah:"
# The backup's routines and triggers are created under the account that
# restores: a backup made under another account (the design default
# pemakai) names it as their DEFINER, which only an account with SUPER may
# set. The restore loads the program's own code afterwards in any case.
strip_definers() {
  LC_ALL=C sed -E '/^(\/\*!5[0-9]{4} )?CREATE|^\/\*!50013 DEFINER=/ s/DEFINER=`[^`]*`@`[^`]*` ?//' "$1"
}
strip_definers "$backup" | sql "$scratch" >/dev/null || give_up "File backup tidak dapat dimuat; data tidak berubah:"
sql "$scratch" <"$code" >/dev/null || give_up "function.sql gagal atas data backup ini; data tidak berubah:"
sql "$scratch" <"$swap" >/dev/null || give_up "restoreswap.sql tidak dapat dimuat; data tidak berubah:"
sql -e "CREATE DATABASE IF NOT EXISTS \`$db_name\` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
        CREATE DATABASE IF NOT EXISTS \`$old\` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci" ||
  give_up "Database $db_name tidak dapat disiapkan; data tidak berubah:"
sql "$scratch" -e "CALL PeriksaTukarTabel('$db_name', '$scratch', '$old')" ||
  give_up "Restore tidak dapat dilanjutkan; data tidak berubah:"

# From here on the live side changes: its triggers are dropped for the swap.
swap_tables() {
  sql "$scratch" -e "SET SESSION lock_wait_timeout = $lock_wait; CALL TukarTabel('$db_name', '$1', '$2')"
}
if ! swap_tables "$scratch" "$old"; then
  message=$(server_message)
  # The RENAME did not happen; the old tables may have lost their triggers.
  if [ "$live_tables" != 0 ] && ! sql "$db_name" <"$code" >/dev/null; then
    reload_message=$(server_message)
    clean_up
    fail "Tabel tidak dapat ditukar, dan kode server (function.sql) belum terpasang lagi; jalankan restore lagi:" \
      "$message" "$reload_message"
  fi
  clean_up
  fail "Tabel tidak dapat ditukar (mungkin sedang dipakai komputer lain); data tidak berubah:" "$message"
fi

if ! sql "$db_name" <"$code" >/dev/null; then
  message=$(server_message)
  if ! swap_tables "$old" "$scratch"; then
    # Nothing is dropped: the old tables are in $old, the restored ones live.
    fail "function.sql gagal pada database $db_name dan data lama tidak dapat dikembalikan;" \
      "data lama tersimpan di database $old:" "$message" "$(server_message)"
  fi
  if [ "$live_tables" != 0 ] && ! sql "$db_name" <"$code" >/dev/null; then
    reload_message=$(server_message)
    clean_up
    fail "function.sql gagal pada database $db_name; data lama dikembalikan, tetapi kode servernya belum terpasang lagi:" \
      "$message" "$reload_message"
  fi
  clean_up
  fail "function.sql gagal pada database $db_name; data lama dikembalikan:" "$message"
fi

# The old tables have been replaced; a failure to drop them only leaves space.
drop_database "$old"
drop_database "$scratch"

# The audit record, kept live through the swap, names the restore and who
# ran it (the program passes its user and workstation). The data is
# restored whether or not this row can be written.
sql_text() { printf "CONVERT(X'%s' USING utf8mb4)" "$(printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n')"; }
audit="SET @IDUserAktif = $(sql_text "${DAGANG_ID_USER:-}"), @NamaUserAktif = $(sql_text "${DAGANG_NAMA_USER:-}"),
  @Workstation = $(sql_text "${DAGANG_WORKSTATION:-$(hostname 2>/dev/null)}");
  CALL CatatAudit('RESTORE', '', '', NULL, NULL, NULL, $(sql_text "File backup: $backup"))"
sql "$db_name" -e "$audit" ||
  printf '%s\n' "Data telah di-restore, tetapi catatan audit restore tidak dapat ditulis:" "$(server_message)" >&2
exit 0
