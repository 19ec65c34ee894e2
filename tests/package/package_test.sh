#!/usr/bin/env bash
# package_test.sh BUILD_DIR PORT VERSION
# Builds the package from BUILD_DIR into a temporary folder, checks its
# name, control fields and contents, unpacks it with dpkg -x and starts the
# unpacked /usr/bin/dagang under Xvfb as a fresh user whose ip.txt points
# at the private test server on 127.0.0.1:PORT; the login window must
# appear. Everything it made goes at the end, whatever happened: the
# program, Xvfb, the temporary folder and the test's database.
set -euo pipefail

build=$(realpath "${1:?build folder}")
port=${2:?port}
version=${3:?version}
here=$(dirname "$(readlink -f "$0")")
# The program's database name is fixed (ip.txt gives host and port only);
# the test databases of the other tests are all named t_*.
database=dagang

work=$(mktemp -d)
sql() { MYSQL_PWD=qzv mariadb --no-defaults -h 127.0.0.1 -P "$port" -u pemakai --default-character-set=utf8mb4 "$@"; }
cleanup() {
  sql -e "DROP DATABASE IF EXISTS \`$database\`" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  printf 'GAGAL: %s\n' "$@" >&2
  exit 1
}

echo "== cpack"
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
arch=$(dpkg --print-architecture)
deb=$work/out/dagang_${version}_${arch}.deb
[ -f "$deb" ] || fail "$(basename "$deb") tidak dibuat; ada: $(ls "$work/out")"

echo "== control fields"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = dagang ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
depends=$(field Depends)
recommends=$(field Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
# One package name per entry, versions and alternatives dropped.
names() { tr ',|' '\n\n' <<<"$1" | sed 's/(.*//; s/[[:space:]]//g' | grep -v '^$'; }
for p in libqt6sql6-mysql libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6printsupport6 \
         libqt6network6 libsodium23 libxlsxwriter4 mariadb-client; do
  names "$depends" | grep -qx "$p" || fail "Depends tanpa $p"
done
names "$depends" | grep -qx mariadb-server && fail "mariadb-server tidak boleh ada di Depends"
names "$recommends" | grep -qx mariadb-server || fail "Recommends tanpa mariadb-server"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/dagang/ip.txt ||
  fail "conffiles tanpa /etc/dagang/ip.txt"

echo "== contents"
dpkg-deb -c "$deb" >"$work/contents"
for path in ./opt/dagang/dagang ./opt/dagang/program/init.sql ./opt/dagang/program/function.sql \
            ./opt/dagang/program/restoreswap.sql ./opt/dagang/program/backup.sh ./opt/dagang/program/Restore.sh \
            ./opt/dagang/program/Restoreawal.sh ./opt/dagang/program/dbclient.sh \
            ./opt/dagang/program/Laporan/NotaJual.frf ./opt/dagang/program/photo/clear.jpg \
            ./opt/dagang/program/export/ ./opt/dagang/program/exportpenjualan/ ./opt/dagang/program/exportpembelian/ \
            ./usr/bin/dagang ./etc/dagang/ip.txt ./usr/share/applications/dagang.desktop \
            ./usr/share/icons/hicolor/scalable/apps/dagang.svg; do
  awk '{print $6}' "$work/contents" | grep -qxF "$path" || fail "paket tanpa $path"
done
grep -E '\.bat$|/ip\.txt$|\.keep$' "$work/contents" | grep -v ' ./etc/dagang/ip.txt$' &&
  fail "paket memuat file yang bukan untuk dipasang"
grep -F ' ./opt/dagang/dagang' "$work/contents" | grep -q '^-rwxr-xr-x root/root' ||
  fail "program tidak dapat dijalankan: $(grep -F ' ./opt/dagang/dagang' "$work/contents")"

echo "== unpacked and started"
root=$work/root
dpkg -x "$deb" "$root"
# The installed copy's own SQL makes the database the program opens.
sql -e "DROP DATABASE IF EXISTS \`$database\`; CREATE DATABASE \`$database\` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci"
for file in init.sql function.sql; do
  sql "$database" <"$root/opt/dagang/program/$file" || fail "$file dari paket tidak dapat dimuat"
done
home=$work/home
folder=$home/.local/share/dagang
mkdir -p "$folder" "$work/run" "$work/tmp"
chmod 700 "$work/run"
printf '127.0.0.1:%s\n' "$port" >"$folder/ip.txt"
# A fresh desktop user: own home, runtime and temporary folders, no session
# bus (nothing may be started on demand and left behind). A UTF-8 locale,
# for xwininfo prints a title holding other than ASCII (Qt joins the
# application's name with a dash) only in one.
env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp" \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  bash "$here/login_window.sh" "$root/usr/bin/dagang" "$folder" "$work/program.log" ||
  { cat "$work/program.log" >&2 || true; fail "jendela login tidak muncul"; }

echo "== the user's folder"
[ "$(readlink -f "$folder/init.sql")" = "$(readlink -f "$root/opt/dagang/program/init.sql")" ] ||
  fail "init.sql di folder pemakai bukan tautan ke paket"
[ -f "$folder/Laporan/NotaJual.frf" ] && [ ! -L "$folder/Laporan/NotaJual.frf" ] && [ -w "$folder/Laporan/NotaJual.frf" ] ||
  fail "Laporan/NotaJual.frf tidak disalin ke folder pemakai"
for dir in export exportpenjualan exportpembelian photo; do
  [ -d "$folder/$dir" ] && [ -w "$folder/$dir" ] || fail "folder $dir tidak dibuat"
done
[ "$(cat "$folder/ip.txt")" = "127.0.0.1:$port" ] || fail "ip.txt pemakai berubah"
echo "OK"
