#!/usr/bin/env bash
# Sets up the shop's database server in one command (on the package:
# dagang-server-setup; beside the program: server-setup.sh):
#
#   - the database (default dagang);
#   - the everyday account dagang_pakai, with a generated password: data
#     statements, EXECUTE, temporary tables, LOCK TABLES and SHOW VIEW on
#     the database, nothing else;
#   - the maintenance account dagang_rawat, with the owner's password: all
#     privileges on the database and on the restore's <db>_pulih and
#     <db>_lama, no global privilege, no GRANT OPTION;
#   - TLS: the shop's own CA and the server's certificate (made here with
#     openssl; an existing CA in the TLS folder is reused), the server's
#     config (/etc/mysql/mariadb.conf.d/99-dagang-tls.cnf) and a restart;
#     both accounts from other computers only over TLS;
#   - the program's tables and server code (init.sql, function.sql) loaded
#     as the maintenance account, so that routines and triggers run as it;
#   - the well-known default account pemakai dropped;
#   - koneksi.ini and ca.pem written for the workstations.
#
# Running it again (or on each node of a cluster, with
# --everyday-password-from the first node's koneksi.ini) keeps the data and
# brings accounts, grants and server code up to date.
#
#   server-setup.sh [--host H --port P | --socket PATH] [--admin-user U]
#                   [--database NAME] [--everyday-password-from FILE]
#                   [--new-everyday-password] [--program-folder DIR]
#                   [--tls-dir DIR] [--server-name NAME]... [--no-tls]
#                   [--no-server-config] [--certs-only] [--output DIR]
#                   [--keep-default-account]
#
# The admin password comes from DAGANG_ADMIN_PASSWORD (empty: the socket's
# own authentication), the maintenance password from
# DAGANG_MAINTENANCE_PASSWORD (asked twice when missing and a person is at
# the terminal). Neither ever appears on a command line. Exit 0 on success;
# otherwise non-zero with the reason on stderr.
set -euo pipefail

here=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")" && pwd)

fail() {
  printf 'dagang-server-setup: %s\n' "$@" >&2
  exit 1
}
say() {
  printf '%s\n' "$@"
}
usage() {
  sed -n '/^#   server-setup.sh/,/^#                   \[--keep-default-account\]/p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

host=
port=
socket=
admin_user=root
database=dagang
everyday_from=
new_everyday=0
program_folder=
tls_dir=/etc/mysql/dagang-tls
server_names=()
no_tls=0
no_server_config=0
certs_only=0
output=
keep_default=0

need_value() {
  [ $# -ge 2 ] && [ -n "$2" ] || fail "Pilihan $1 memerlukan nilai."
}
while [ $# -gt 0 ]; do
  case $1 in
    --host) need_value "$@"; host=$2; shift 2 ;;
    --port) need_value "$@"; port=$2; shift 2 ;;
    --socket) need_value "$@"; socket=$2; shift 2 ;;
    --admin-user) need_value "$@"; admin_user=$2; shift 2 ;;
    --database) need_value "$@"; database=$2; shift 2 ;;
    --everyday-password-from) need_value "$@"; everyday_from=$2; shift 2 ;;
    --new-everyday-password) new_everyday=1; shift ;;
    --program-folder) need_value "$@"; program_folder=$2; shift 2 ;;
    --tls-dir) need_value "$@"; tls_dir=$2; shift 2 ;;
    --server-name) need_value "$@"; server_names+=("$2"); shift 2 ;;
    --no-tls) no_tls=1; shift ;;
    --no-server-config) no_server_config=1; shift ;;
    --certs-only) certs_only=1; shift ;;
    --output) need_value "$@"; output=$2; shift 2 ;;
    --keep-default-account) keep_default=1; shift ;;
    -h|--help) usage ;;
    *) fail "Pilihan tidak dikenal: $1 (lihat --help)." ;;
  esac
done

[[ $database =~ ^[A-Za-z0-9_]{1,50}$ ]] || fail "Nama database tidak dapat dipakai: $database (hanya huruf, angka dan _)."
[ -z "$port" ] || [[ $port =~ ^[0-9]+$ ]] || fail "Port bukan angka: $port"
[ -z "$socket" ] || [ -z "$host" ] || fail "Pilih --host atau --socket, tidak keduanya."
[ $no_tls -eq 0 ] || [ $certs_only -eq 0 ] || fail "--certs-only tidak dapat dipakai bersama --no-tls."
[[ $admin_user =~ ^[A-Za-z0-9_.@-]+$ ]] || fail "Nama akun admin tidak dapat dipakai: $admin_user"
if [ -n "$host" ] && [ -z "$port" ]; then port=3306; fi
[ -z "$output" ] && output=$PWD
is_root=0
[ "$(id -u)" -eq 0 ] && is_root=1

remote=0
if [ -n "$host" ]; then
  case $host in localhost|127.0.0.1|::1) ;; *) remote=1 ;; esac
fi
everyday_user=dagang_pakai
maintenance_user=dagang_rawat
local_hosts=(localhost 127.0.0.1 ::1)

workdir=$(mktemp -d)
chmod 700 "$workdir"
trap 'rm -rf "$workdir"' EXIT

# ---------------------------------------------------------------- TLS ----

if [ ${#server_names[@]} -eq 0 ]; then
  # The names and addresses a workstation's ip.txt may use: the scripts
  # check the name against the certificate.
  server_names=("$(hostname -f 2>/dev/null || hostname)" "$(hostname)" localhost 127.0.0.1)
  [ -n "$host" ] && server_names+=("$host")
  if [ $remote -eq 0 ]; then
    for a in $(hostname -I 2>/dev/null || true); do server_names+=("$a"); done
  fi
fi

san_list() {
  local n out=() seen=" "
  for n in "${server_names[@]}"; do
    [ -n "$n" ] || continue
    case $seen in *" $n "*) continue ;; esac
    seen+="$n "
    if [[ $n =~ ^[0-9.]+$ || $n == *:* ]]; then out+=("IP:$n"); else out+=("DNS:$n"); fi
  done
  local IFS=,
  printf '%s' "${out[*]}"
}

make_certs() {
  command -v openssl >/dev/null || fail "openssl tidak terpasang (apt-get install openssl)."
  mkdir -p "$tls_dir" || fail "Folder TLS $tls_dir tidak dapat dibuat."
  chmod 755 "$tls_dir"
  local ca=$tls_dir/ca.pem cakey=$tls_dir/ca-key.pem
  local cert=$tls_dir/server-cert.pem key=$tls_dir/server-key.pem names=$tls_dir/server-names.txt
  local san
  san=$(san_list)
  if [ -f "$ca" ] && [ ! -f "$cakey" ]; then
    fail "Di $tls_dir ada ca.pem tanpa ca-key.pem: CA itu tidak dapat menandatangani sertifikat server." \
      "Salin ca-key.pem dari server pertama (klaster), atau pindahkan ca.pem agar CA baru dibuat."
  fi
  if [ ! -f "$ca" ]; then
    say "Membuat CA toko di $tls_dir ..."
    (umask 077 && openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$cakey.tmp" 2>"$workdir/openssl.log") ||
      fail "Kunci CA tidak dapat dibuat: $(cat "$workdir/openssl.log")"
    openssl req -x509 -new -key "$cakey.tmp" -sha256 -days 7300 -subj "/O=Dagang/CN=CA toko dagang $(hostname)" \
      -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
      -out "$ca.tmp" 2>"$workdir/openssl.log" || fail "CA tidak dapat dibuat: $(cat "$workdir/openssl.log")"
    mv "$cakey.tmp" "$cakey"
    chmod 644 "$ca.tmp"
    mv "$ca.tmp" "$ca"
    rm -f "$cert" "$key" "$names"
  fi
  # The server's certificate is made again when missing, no longer signed
  # by this CA, within a month of its end, or for other names.
  local renew=0
  if [ ! -f "$cert" ] || [ ! -f "$key" ] || [ "$(cat "$names" 2>/dev/null)" != "$san" ]; then
    renew=1
  elif ! openssl verify -CAfile "$ca" "$cert" >/dev/null 2>&1 || ! openssl x509 -in "$cert" -noout -checkend 2592000 >/dev/null 2>&1; then
    renew=1
  fi
  if [ $renew -eq 1 ]; then
    cert_renewed=1
    say "Membuat sertifikat server untuk: ${san//,/, }"
    (umask 077 && openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$key.tmp" 2>"$workdir/openssl.log") ||
      fail "Kunci server tidak dapat dibuat: $(cat "$workdir/openssl.log")"
    printf 'subjectAltName=%s\nbasicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n' \
      "$san" >"$workdir/ext.cnf"
    openssl req -new -key "$key.tmp" -subj "/O=Dagang/CN=${server_names[0]}" -out "$workdir/server.csr" 2>"$workdir/openssl.log" &&
      openssl x509 -req -in "$workdir/server.csr" -CA "$ca" -CAkey "$cakey" -set_serial "0x$(openssl rand -hex 16)" \
        -sha256 -days 3650 -extfile "$workdir/ext.cnf" -out "$cert.tmp" 2>"$workdir/openssl.log" ||
      fail "Sertifikat server tidak dapat dibuat: $(cat "$workdir/openssl.log")"
    chmod 644 "$cert.tmp"
    mv "$key.tmp" "$key"
    mv "$cert.tmp" "$cert"
    printf '%s' "$san" >"$names"
  fi
  # The server reads its key as the mysql user; the CA's key stays root's.
  if [ $is_root -eq 1 ] && getent group mysql >/dev/null; then
    chgrp mysql "$key" && chmod 640 "$key"
  fi
}

cert_renewed=0
if [ $no_tls -eq 0 ]; then
  make_certs
fi
if [ $certs_only -eq 1 ]; then
  say "CA dan sertifikat server ada di $tls_dir."
  exit 0
fi

# ---------------------------------------------------- the program's SQL ----

if [ -z "$program_folder" ]; then
  if [ -f "$here/init.sql" ]; then program_folder=$here; else program_folder=/opt/dagang/program; fi
fi
for f in init.sql function.sql; do
  [ -r "$program_folder/$f" ] || fail "Berkas $program_folder/$f tidak ada atau tidak dapat dibaca; sebutkan folder program dengan --program-folder."
done

# ------------------------------------------------------ the connections ----

# Writes a client option file (0600, in the private work folder) for `user`
# with `password`; the client reads it, so no password is on a command line.
# It is the client's only option file (--defaults-file): a [client] user or
# password in root's own ~/.my.cnf would otherwise win over it.
option_file() {
  local file=$1 user=$2 password=$3 p
  p=${password//\\/\\\\}
  p=${p//\"/\\\"}
  (umask 077 && printf '[client]\nuser="%s"\npassword="%s"\n' "$user" "$p" >"$file")
}

transport=()
if [ -n "$socket" ]; then
  transport=(--socket="$socket")
elif [ -n "$host" ]; then
  transport=(--host="$host" --port="$port" --protocol=TCP)
fi

admin_password=${DAGANG_ADMIN_PASSWORD:-}
if [ -z "$admin_password" ] && [ -n "$host" ] && [ -t 0 ]; then
  read -r -s -p "Password akun admin $admin_user di $host:$port: " admin_password
  echo
fi
admin_cnf=$workdir/admin.cnf
if [ -n "$admin_password" ]; then
  option_file "$admin_cnf" "$admin_user" "$admin_password"
else
  (umask 077 && printf '[client]\nuser="%s"\n' "$admin_user" >"$admin_cnf")
fi

tls_client=()
# A server on another computer takes the accounts only over TLS.
if [ $remote -eq 1 ] && [ $no_tls -eq 0 ]; then
  tls_client=(--ssl --ssl-ca="$tls_dir/ca.pem")
fi

# Runs the client as the admin on standard input; errors in $workdir/err.
as_admin() {
  mariadb --defaults-file="$admin_cnf" "${transport[@]}" "${tls_client[@]}" \
    --default-character-set=utf8mb4 --batch --skip-column-names "$@" 2>"$workdir/err"
}
server_text() {
  sed 's/^/  /' "$workdir/err" >&2
}

where=${socket:-${host:+$host:$port}}
where=${where:-soket lokal}
if ! version=$(echo 'SELECT VERSION()' | as_admin); then
  printf 'dagang-server-setup: Tidak dapat masuk ke server MariaDB (%s) sebagai %s. Periksa bahwa server berjalan, dan\n  password admin di DAGANG_ADMIN_PASSWORD (kosong: jalankan sebagai root agar masuk lewat soket).\n' \
    "$where" "$admin_user" >&2
  server_text
  exit 1
fi
say "Server MariaDB $version ($where)."

# ---------------------------------------------- the server's TLS config ----

config_file=/etc/mysql/mariadb.conf.d/99-dagang-tls.cnf
restart_server() {
  if command -v systemctl >/dev/null && systemctl is-system-running >/dev/null 2>&1; then
    systemctl restart mariadb 2>"$workdir/err" && return 0
  fi
  if command -v service >/dev/null; then
    service mariadb restart >/dev/null 2>"$workdir/err" && return 0
  fi
  return 1
}
wait_for_server() {
  local _
  for _ in $(seq 1 60); do
    echo 'SELECT 1' | as_admin >/dev/null && return 0
    sleep 1
  done
  return 1
}
binlog=$(echo 'SELECT @@log_bin, @@log_bin_trust_function_creators' | as_admin) || { server_text; fail "Server tidak menjawab."; }
trust_line=
if [ "$(cut -f1 <<<"$binlog")" = 1 ] && [ "$(cut -f2 <<<"$binlog")" = 0 ]; then
  # With binary logging on, an account without SUPER may create routines
  # and triggers only when the server trusts their creators.
  trust_line='log_bin_trust_function_creators = 1'
fi

if [ $no_server_config -eq 0 ] && [ $no_tls -eq 0 ]; then
  if [ $remote -eq 1 ]; then
    # This computer's config is not the server's.
    say "Konfigurasi TLS server $host tidak ditulis dari sini: server itu memakai ca.pem, server-cert.pem dan" \
      "server-key.pem dari $tls_dir (ssl_ca, ssl_cert, ssl_key di konfigurasinya)."
  elif [ $is_root -eq 1 ] && [ -d "$(dirname "$config_file")" ]; then
    {
      printf '# Written by dagang-server-setup: TLS with the shop CA, listening on the network.\n[mariadbd]\n'
      printf 'ssl_ca = %s\nssl_cert = %s\nssl_key = %s\nbind-address = 0.0.0.0\n' \
        "$tls_dir/ca.pem" "$tls_dir/server-cert.pem" "$tls_dir/server-key.pem"
      [ -z "$trust_line" ] || printf '%s\n' "$trust_line"
    } >"$workdir/tls.cnf"
    if ! cmp -s "$workdir/tls.cnf" "$config_file"; then
      install -m 644 "$workdir/tls.cnf" "$config_file"
      say "Konfigurasi server ditulis: $config_file. Menjalankan ulang MariaDB ..."
      if restart_server; then
        wait_for_server || fail "MariaDB tidak kembali berjalan setelah dijalankan ulang; lihat journalctl -u mariadb."
      else
        fail "MariaDB tidak dapat dijalankan ulang otomatis. Jalankan ulang (systemctl restart mariadb)," \
          "lalu jalankan perintah ini lagi. Belum ada akun yang dibuat."
      fi
    fi
  else
    say "Konfigurasi TLS server tidak ditulis (perlu root dan $(dirname "$config_file"))."
  fi
fi

# A certificate made again (new names, near its end) is taken up by the
# running server without a restart.
if [ $no_tls -eq 0 ] && [ $cert_renewed -eq 1 ] && [ $remote -eq 0 ]; then
  echo 'FLUSH SSL' | as_admin || say "Catatan: server belum memuat sertifikat baru; jalankan ulang MariaDB."
fi

if [ $no_tls -eq 0 ]; then
  have_ssl=$(echo "SELECT @@have_ssl" | as_admin) || { server_text; fail "Server tidak menjawab."; }
  if [ "$have_ssl" != YES ]; then
    fail "Server belum memakai TLS (have_ssl=$have_ssl). Pasang ssl_ca, ssl_cert dan ssl_key dari $tls_dir" \
      "di konfigurasi server dan jalankan ulang MariaDB (atau jalankan perintah ini sebagai root)," \
      "lalu ulangi. Belum ada akun yang dibuat."
  fi
fi

# What a workstation will meet: the server's certificate over TCP, checked
# against the shop CA. A server showing a certificate of another CA (its
# config names other files) is found here, before any account is made.
if [ $no_tls -eq 0 ]; then
  if [ $remote -eq 1 ]; then
    check_host=$host check_port=$port
  else
    check_host=127.0.0.1
    check_port=$(echo 'SELECT IF(@@skip_networking, 0, @@port)' | as_admin) || check_port=0
  fi
  if [ "$check_port" != 0 ]; then
    if timeout 30 openssl s_client -connect "$check_host:$check_port" -starttls mysql -CAfile "$tls_dir/ca.pem" \
      -verify_return_error </dev/null >"$workdir/err" 2>&1; then
      say "Sertifikat server diperiksa dengan CA toko ($check_host:$check_port)."
    elif grep -qi 'verif' "$workdir/err"; then
      printf 'dagang-server-setup: Server %s:%s tidak menunjukkan sertifikat dari CA toko %s/ca.pem;
  workstation tidak akan dapat terhubung. Periksa ssl_ca, ssl_cert dan ssl_key di konfigurasi server. Belum ada akun yang dibuat.
' \
        "$check_host" "$check_port" "$tls_dir" >&2
      grep -i 'verif' "$workdir/err" | head -n 2 | sed 's/^/  /' >&2
      exit 1
    else
      say "Catatan: sertifikat server lewat $check_host:$check_port tidak dapat diperiksa dari sini."
    fi
  fi
fi

if [ -n "$trust_line" ]; then
  echo 'SET GLOBAL log_bin_trust_function_creators = 1' | as_admin ||
    { server_text; fail "log_bin_trust_function_creators tidak dapat dipasang; akun perawatan tidak akan dapat membuat kode server."; }
  if [ $no_server_config -eq 1 ] || [ $is_root -eq 0 ] || [ $no_tls -eq 1 ]; then
    say "Catatan: log biner server aktif; log_bin_trust_function_creators dipasang sekarang." \
      "Tambahkan 'log_bin_trust_function_creators = 1' di konfigurasi server agar tetap setelah dijalankan ulang."
  fi
fi

# ------------------------------------------------------------ passwords ----

# The value of `key` in the [koneksi] group of an ini file.
ini_value() {
  local file=$1 key=$2
  awk -v key="$key" '
    /^[ \t]*\[/ { group = $0; gsub(/[ \t\[\]\r]/, "", group); next }
    group == "koneksi" {
      line = $0; sub(/\r$/, "", line)
      eq = index(line, "="); if (eq == 0) next
      k = substr(line, 1, eq - 1); gsub(/[ \t]/, "", k)
      if (k == key) { v = substr(line, eq + 1); sub(/^[ \t]+/, "", v); sub(/[ \t]+$/, "", v); print v; exit }
    }' "$file"
}

new_password() {
  local p
  p=$(openssl rand -base64 48 | tr -dc 'A-Za-z0-9')
  p=${p:0:28}
  [ ${#p} -ge 24 ] || fail "Password tidak dapat dibuat."
  printf '%s' "$p"
}

everyday_password=
if [ -n "$everyday_from" ]; then
  [ -r "$everyday_from" ] || fail "Berkas $everyday_from tidak dapat dibaca."
  everyday_password=$(ini_value "$everyday_from" password)
  [ -n "$everyday_password" ] || fail "Berkas $everyday_from tidak memuat password di bagian [koneksi]."
elif [ $new_everyday -eq 0 ] && [ -r "$output/koneksi.ini" ] &&
  [ "$(ini_value "$output/koneksi.ini" user)" = "$everyday_user" ]; then
  # Run again: the workstations keep the koneksi.ini they have.
  everyday_password=$(ini_value "$output/koneksi.ini" password)
fi
[ -n "$everyday_password" ] || everyday_password=$(new_password)
[[ $everyday_password =~ ^[A-Za-z0-9]{24,}$ ]] || fail "Password akun harian harus huruf dan angka, 24 karakter atau lebih."

maintenance_password=${DAGANG_MAINTENANCE_PASSWORD:-}
if [ -z "$maintenance_password" ]; then
  [ -t 0 ] || fail "Password akun perawatan $maintenance_user belum diberikan (DAGANG_MAINTENANCE_PASSWORD)."
  read -r -s -p "Password baru akun perawatan $maintenance_user: " maintenance_password
  echo
  read -r -s -p "Ulangi password itu: " again
  echo
  [ "$maintenance_password" = "$again" ] || fail "Kedua password tidak sama; tidak ada yang diubah."
fi
[ ${#maintenance_password} -ge 8 ] || fail "Password akun perawatan minimal 8 karakter."
[ "$maintenance_password" != "$everyday_password" ] || fail "Password perawatan tidak boleh sama dengan password harian."

# ------------------------------------------------------------- accounts ----

sql_text() {
  local s=${1//\\/\\\\}
  printf "'%s'" "${s//\'/\\\'}"
}

account_sql() {
  local user=$1 password=$2 grants=$3 h req
  shift 3
  local all_hosts=("${local_hosts[@]}")
  [ $no_tls -eq 0 ] && all_hosts+=('%')
  for h in "${all_hosts[@]}"; do
    req=NONE
    [ "$h" = '%' ] && req=SSL
    printf "CREATE USER IF NOT EXISTS '%s'@'%s' IDENTIFIED BY %s;\n" "$user" "$h" "$(sql_text "$password")"
    printf "ALTER USER '%s'@'%s' IDENTIFIED BY %s REQUIRE %s;\n" "$user" "$h" "$(sql_text "$password")" "$req"
    printf "REVOKE ALL PRIVILEGES, GRANT OPTION FROM '%s'@'%s';\n" "$user" "$h"
    local g
    for g in "$@"; do
      printf "GRANT %s ON %s TO '%s'@'%s';\n" "$grants" "$g" "$user" "$h"
    done
  done
  # A single PC: no account from other computers.
  [ $no_tls -eq 1 ] && printf "DROP USER IF EXISTS '%s'@'%%';\n" "$user"
  return 0
}

db_escaped=${database//_/\\_}
{
  printf 'CREATE DATABASE IF NOT EXISTS `%s` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;\n' "$database"
  account_sql "$everyday_user" "$everyday_password" \
    'SELECT, INSERT, UPDATE, DELETE, EXECUTE, CREATE TEMPORARY TABLES, LOCK TABLES, SHOW VIEW' \
    "\`$db_escaped\`.*"
  account_sql "$maintenance_user" "$maintenance_password" 'ALL PRIVILEGES' \
    "\`$db_escaped\`.*" "\`${db_escaped}\\_pulih\`.*" "\`${db_escaped}\\_lama\`.*"
  printf 'FLUSH PRIVILEGES;\n'
} >"$workdir/accounts.sql"
if ! as_admin <"$workdir/accounts.sql"; then
  printf 'dagang-server-setup: Akun %s dan %s tidak dapat dibuat atau diubah (akun admin %s perlu hak CREATE USER dan GRANT).\n' \
    "$everyday_user" "$maintenance_user" "$admin_user" >&2
  server_text
  exit 1
fi
say "Akun $everyday_user (harian) dan $maintenance_user (perawatan) siap."

made_note() {
  printf '  Sudah ada: database %s, akun %s dan %s. Perbaiki penyebabnya lalu jalankan perintah ini lagi;\n  akun bawaan pemakai belum dihapus dan koneksi.ini belum ditulis.\n' \
    "$database" "$everyday_user" "$maintenance_user" >&2
}

# ---------------------------------------------- tables and server code ----

rawat_cnf=$workdir/rawat.cnf
option_file "$rawat_cnf" "$maintenance_user" "$maintenance_password"
for f in init.sql function.sql; do
  if ! mariadb --defaults-file="$rawat_cnf" "${transport[@]}" "${tls_client[@]}" \
    --default-character-set=utf8mb4 --database="$database" <"$program_folder/$f" >/dev/null 2>"$workdir/err"; then
    printf 'dagang-server-setup: %s tidak dapat dimuat ke database %s sebagai %s.\n' "$f" "$database" "$maintenance_user" >&2
    server_text
    made_note
    exit 1
  fi
done
say "Tabel dan kode server dimuat dari $program_folder (pemilik: $maintenance_user)."

# ------------------------------------------------------------- the files ----

mkdir -p "$output" || { made_note; fail "Folder $output tidak dapat dibuat."; }
{
  printf '[koneksi]\nuser=%s\npassword=%s\n' "$everyday_user" "$everyday_password"
  if [ $no_tls -eq 0 ]; then printf 'ca=ca.pem\n'; else printf 'ca=\n'; fi
  printf 'user_perawatan=%s\n' "$maintenance_user"
} >"$workdir/koneksi.ini"
chmod 640 "$workdir/koneksi.ini"
if [ $is_root -eq 1 ] && getent group dagang >/dev/null; then
  chgrp dagang "$workdir/koneksi.ini"
fi
if ! cp -p "$workdir/koneksi.ini" "$output/koneksi.ini.tmp" || ! mv -f "$output/koneksi.ini.tmp" "$output/koneksi.ini"; then
  made_note
  fail "koneksi.ini tidak dapat ditulis ke $output."
fi
if [ $no_tls -eq 0 ]; then
  install -m 644 "$tls_dir/ca.pem" "$output/ca.pem.tmp" && mv -f "$output/ca.pem.tmp" "$output/ca.pem" ||
    { made_note; fail "ca.pem tidak dapat ditulis ke $output."; }
fi

# ----------------------------------------------- the default account ----

if [ $keep_default -eq 0 ]; then
  if [ "$admin_user" = pemakai ]; then
    say "Akun bawaan pemakai tidak dihapus karena dipakai sebagai admin di sini; hapus kemudian dengan akun root."
  elif ! printf "DROP USER IF EXISTS 'pemakai'@'localhost', 'pemakai'@'127.0.0.1', 'pemakai'@'%%';\n" | as_admin; then
    server_text
    fail "Akun bawaan pemakai tidak dapat dihapus. Yang lain sudah siap (akun, database, $output/koneksi.ini)."
  fi
fi

# ----------------------------------------------------- what to do next ----

# The address a workstation uses: the host given, else the first name of
# the certificate that another computer can reach. Without TLS the accounts
# are this computer's own (local_hosts), so only its loopback address will do.
first_name=127.0.0.1
if [ $no_tls -eq 0 ]; then
  first_name=
  for n in "${server_names[@]}"; do
    case $n in localhost|127.0.0.1|::1|'') ;; *) first_name=$n; break ;; esac
  done
  first_name=${first_name:-${server_names[0]}}
fi
say "" "Selesai. Untuk setiap komputer kasir/admin:"
say "  1. ip.txt di folder program berisi alamat server, misalnya:  ${host:-$first_name}${port:+:$port}"
if [ $no_tls -eq 0 ]; then
  say "     (salah satu nama di sertifikat server: $(san_list | sed 's/DNS://g; s/IP://g; s/,/, /g'))"
  say "  2. salin $output/koneksi.ini dan $output/ca.pem ke folder program (paket: /etc/dagang/)," \
    "     bersama-sama; koneksi.ini memuat password akun harian: jangan dibagikan."
else
  say "  2. salin $output/koneksi.ini ke folder program (paket: /etc/dagang/); tanpa TLS, hanya untuk satu komputer."
fi
say "  Password perawatan ($maintenance_user) tidak disimpan di mana pun: program menanyakannya untuk restore," \
  "  reset data dan pembaruan skema."
