#!/usr/bin/env bash
# package_test.sh BUILD_DIR PORT VERSION
# Builds the package from BUILD_DIR into a temporary folder, checks its
# name, control fields, maintainer script and contents, unpacks it with
# dpkg -x and starts the unpacked /usr/bin/dagang under Xvfb as a fresh
# user whose ip.txt points at a fresh server of the test's own on
# 127.0.0.1:PORT (no database, no account of the program): the first-start
# window must appear. Then the package's dagang-server-setup sets that
# server up, writing koneksi.ini into the unpacked /etc/dagang, and the
# next start shows the login window. Everything it made goes at the end,
# whatever happened: the program, Xvfb, the server and the temporary folder.
set -euo pipefail

build=$(realpath "${1:?build folder}")
port=${2:?port}
version=${3:?version}
here=$(dirname "$(readlink -f "$0")")
dbserver=$here/../../scripts/dbserver.sh
root_password=akar-paket
maintenance_password=Rawat-Paket-2026

work=$(mktemp -d)
cleanup() {
  bash "$dbserver" stop "$work/server" --remove >/dev/null 2>&1 || true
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
         libqt6network6 libsodium23 libxlsxwriter4 mariadb-client openssl adduser; do
  names "$depends" | grep -qx "$p" || fail "Depends tanpa $p"
done
names "$depends" | grep -qx mariadb-server && fail "mariadb-server tidak boleh ada di Depends"
names "$recommends" | grep -qx mariadb-server || fail "Recommends tanpa mariadb-server"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/dagang/ip.txt ||
  fail "conffiles tanpa /etc/dagang/ip.txt"
dpkg-deb --ctrl-tarfile "$deb" | tar -tv ./postinst | grep -q '^-rwxr-xr-x' || fail "postinst tidak ada atau tidak dapat dijalankan"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./postinst | grep -q 'addgroup --system --quiet dagang' ||
  fail "postinst tidak membuat grup dagang"

echo "== contents"
dpkg-deb -c "$deb" >"$work/contents"
for path in ./opt/dagang/dagang ./opt/dagang/program/init.sql ./opt/dagang/program/function.sql \
            ./opt/dagang/program/restoreswap.sql ./opt/dagang/program/backup.sh ./opt/dagang/program/Restore.sh \
            ./opt/dagang/program/Restoreawal.sh ./opt/dagang/program/dbclient.sh \
            ./opt/dagang/program/Laporan/NotaJual.frf ./opt/dagang/program/photo/clear.jpg \
            ./opt/dagang/program/export/ ./opt/dagang/program/exportpenjualan/ ./opt/dagang/program/exportpembelian/ \
            ./opt/dagang/program/server-setup.sh ./opt/dagang/program/Perbarui.sh \
            ./usr/bin/dagang ./usr/bin/dagang-server-setup ./usr/share/doc/dagang/README \
            ./etc/dagang/ip.txt ./usr/share/applications/dagang.desktop \
            ./usr/share/icons/hicolor/scalable/apps/dagang.svg; do
  awk '{print $6}' "$work/contents" | grep -qxF "$path" || fail "paket tanpa $path"
done
grep -E '\.bat$|/ip\.txt$|\.keep$|koneksi\.ini$|\.pem$' "$work/contents" | grep -v ' ./etc/dagang/ip.txt$' &&
  fail "paket memuat file yang bukan untuk dipasang"
grep -F ' ./opt/dagang/dagang' "$work/contents" | grep -q '^-rwxr-xr-x root/root' ||
  fail "program tidak dapat dijalankan: $(grep -F ' ./opt/dagang/dagang' "$work/contents")"

echo "== unpacked; first start against a fresh server"
root=$work/root
dpkg -x "$deb" "$root"
[ "$(readlink -f "$root/usr/bin/dagang-server-setup")" = "$(readlink -f "$root/opt/dagang/program/server-setup.sh")" ] ||
  fail "dagang-server-setup bukan tautan ke server-setup.sh paket"
bash "$dbserver" start "$work/server" "$port" --fresh "$root_password" || fail "server baru tidak dapat dijalankan"
home=$work/home
folder=$home/.local/share/dagang
mkdir -p "$folder" "$work/run" "$work/tmp"
chmod 700 "$work/run"
printf '127.0.0.1:%s\n' "$port" >"$folder/ip.txt"
# A fresh desktop user: own home, runtime and temporary folders, no session
# bus (nothing may be started on demand and left behind). A UTF-8 locale,
# for xwininfo prints a title holding other than ASCII (Qt joins the
# application's name with a dash) only in one.
start_program() { # TITLE
  env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    bash "$here/login_window.sh" "$root/usr/bin/dagang" "$folder" "$work/program.log" "$1" ||
    { cat "$work/program.log" >&2 || true; fail "jendela \"$1\" tidak muncul"; }
}
start_program "  Mulai Baru"
[ ! -e "$folder/koneksi.ini" ] || fail "koneksi.ini ada sebelum server disiapkan"

echo "== dagang-server-setup from the package"
DAGANG_ADMIN_PASSWORD=$root_password DAGANG_MAINTENANCE_PASSWORD=$maintenance_password \
  "$root/usr/bin/dagang-server-setup" --host 127.0.0.1 --port "$port" --no-server-config --no-tls \
  --output "$root/etc/dagang" </dev/null >"$work/setup.log" 2>&1 ||
  { cat "$work/setup.log" >&2; fail "dagang-server-setup"; }
[ -f "$root/etc/dagang/koneksi.ini" ] || fail "dagang-server-setup tidak menulis koneksi.ini"

echo "== the next start logs in"
start_program "  Login"
[ "$(readlink "$folder/koneksi.ini")" = "$root/etc/dagang/koneksi.ini" ] ||
  fail "koneksi.ini di folder pemakai bukan tautan ke /etc/dagang/koneksi.ini"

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
