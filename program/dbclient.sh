# Connection of the backup and restore scripts, sourced by them. The program
# passes its own connection in DAGANG_HOST, DAGANG_PORT, DAGANG_DATABASE,
# DAGANG_USER, MYSQL_PWD and, when it connects with TLS, DAGANG_SSL_CA (the
# shop's CA file). Run by hand, without them, ip.txt beside the scripts gives
# the server and koneksi.ini beside them the account and the CA (the
# everyday account; maintenance work by hand passes DAGANG_USER and
# MYSQL_PWD itself); without those files the design defaults hold.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ -z "${DAGANG_HOST:-}" ] && [ -f "$here/ip.txt" ]; then
  line=$(head -n 1 "$here/ip.txt" | tr -d '\r' | xargs)
  DAGANG_HOST=${line%%:*}
  [ "$line" != "${line#*:}" ] && DAGANG_PORT=${line#*:}
fi

# One key of the [koneksi] group of a QSettings ini file, its quotes removed.
koneksi_value() {
  awk -v key="$2" '
    { sub(/\r$/, "") }
    /^[[:space:]]*\[/ { group = $0; gsub(/[][[:space:]]/, "", group); next }
    group == "koneksi" {
      eq = index($0, "=")
      if (eq == 0) next
      k = substr($0, 1, eq - 1); gsub(/^[[:space:]]+|[[:space:]]+$/, "", k)
      if (k != key) next
      v = substr($0, eq + 1); gsub(/^[[:space:]]+|[[:space:]]+$/, "", v)
      if (v ~ /^".*"$/) v = substr(v, 2, length(v) - 2)
      value = v
    }
    END { printf "%s", value }' "$1"
}
koneksi=$here/koneksi.ini
if [ -z "${DAGANG_USER:-}" ] && [ -f "$koneksi" ]; then
  [ -r "$koneksi" ] || { echo "File koneksi tidak dapat dibaca: $koneksi" >&2; exit 1; }
  DAGANG_USER=$(koneksi_value "$koneksi" user)
  [ -n "${MYSQL_PWD:-}" ] || MYSQL_PWD=$(koneksi_value "$koneksi" password)
  if [ -z "${DAGANG_SSL_CA+set}" ]; then
    DAGANG_SSL_CA=$(koneksi_value "$koneksi" ca)
    # Relative to the folder of the file itself, after following symlinks.
    if [ -n "$DAGANG_SSL_CA" ] && [[ $DAGANG_SSL_CA != /* ]]; then
      DAGANG_SSL_CA=$(dirname "$(readlink -f "$koneksi")")/$DAGANG_SSL_CA
    fi
  fi
fi

db_host=${DAGANG_HOST:-localhost}
db_port=${DAGANG_PORT:-3306}
db_name=${DAGANG_DATABASE:-dagang}
db_user=${DAGANG_USER:-pemakai}
export MYSQL_PWD=${MYSQL_PWD:-qzv}
# With a CA the scripts, like the program, connect only with TLS and only to
# a server whose certificate that CA signed. --ssl-verify-server-cert is what
# makes the client refuse a server that offers no TLS (without it the client
# goes on unencrypted); it also checks the server's name against the
# certificate, which holds the names server-setup.sh was given, the address
# in ip.txt among them.
tls=()
if [ -n "${DAGANG_SSL_CA:-}" ]; then
  [ -r "$DAGANG_SSL_CA" ] || { echo "File CA tidak dapat dibaca: $DAGANG_SSL_CA" >&2; exit 1; }
  tls=(--ssl --ssl-ca="$DAGANG_SSL_CA" --ssl-verify-server-cert)
fi
client=(mariadb --no-defaults -h "$db_host" -P "$db_port" -u "$db_user" "${tls[@]}" --default-character-set=utf8mb4)
dump=(mariadb-dump --no-defaults -h "$db_host" -P "$db_port" -u "$db_user" "${tls[@]}" --default-character-set=utf8mb4)
