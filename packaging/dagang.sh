#!/usr/bin/env bash
# Starts the installed program (installed as /usr/bin/dagang).
#
# The program works in its current folder, its program folder: it reads
# ip.txt there and writes below it (export folders, BackUp, item pictures
# in photo/, report templates edited in Laporan/). The installed folder
# /opt/dagang/program is read-only, so each user works in a folder of their
# own: $DAGANG_FOLDER, else $XDG_DATA_HOME/dagang, else
# ~/.local/share/dagang. Every start brings it up to date with the
# installed one:
# - the files at the top (the scripts, init.sql, function.sql) are links to
#   the installed files, so an upgrade reaches them; a file the user put
#   there in place of a link is left alone;
# - the files in the folders (Laporan/, photo/, the export folders) are
#   copied when the user has no file of that name yet: templates the user
#   edited and pictures the user added stay, new templates arrive;
# - ip.txt, when the user has none, is a link to /etc/dagang/ip.txt, the
#   workstation's server, set once for all users; koneksi.ini likewise to
#   /etc/dagang/koneksi.ini when the shop put one there (the account and the
#   shop's CA, ca.pem beside it; readable by the group dagang). A link of
#   ours to a koneksi.ini that is gone from /etc/dagang goes too, so the
#   design defaults hold again instead of a missing file.
# The installed paths are found from this script's own place, so an
# unpacked copy of the package runs from wherever it was unpacked.
set -euo pipefail

fail() {
  printf 'dagang: %s\n' "$@" >&2
  exit 1
}

root=$(readlink -f "$(dirname "$(readlink -f "$0")")/../..")
installed=$root/opt/dagang
template=$installed/program
system_ip=$root/etc/dagang/ip.txt
system_koneksi=$root/etc/dagang/koneksi.ini
[ -x "$installed/dagang" ] && [ -d "$template" ] || fail "Program tidak terpasang lengkap di $installed."

if [ -n "${DAGANG_FOLDER:-}" ]; then
  folder=$DAGANG_FOLDER
elif [ -n "${XDG_DATA_HOME:-}" ]; then
  folder=$XDG_DATA_HOME/dagang
elif [ -n "${HOME:-}" ]; then
  folder=$HOME/.local/share/dagang
else
  fail "Folder program tidak dapat ditentukan: HOME tidak diisi."
fi

# The user's folder brought up to date with the installed one (see above).
populate() {
  local dir file target
  mkdir -p "$folder" || return 1
  while IFS= read -r dir; do
    mkdir -p "$folder/$dir" || return 1
  done < <(cd "$template" && find . -mindepth 1 -type d -printf '%P\n')
  while IFS= read -r file; do
    target=$folder/$file
    if [[ $file != */* ]]; then
      if [ -L "$target" ] || [ ! -e "$target" ]; then
        ln -sfn "$template/$file" "$target" || return 1
      fi
    elif [ ! -e "$target" ]; then
      cp "$template/$file" "$target" || return 1
    fi
  done < <(cd "$template" && find . -mindepth 1 -type f -printf '%P\n')
}
populate || fail "Folder program $folder tidak dapat disiapkan dari $template."

if [ ! -e "$folder/ip.txt" ] && [ -f "$system_ip" ]; then
  ln -sfn "$system_ip" "$folder/ip.txt" || fail "ip.txt tidak dapat dibuat di $folder."
fi
if [ -L "$folder/koneksi.ini" ] && [ "$(readlink "$folder/koneksi.ini")" = "$system_koneksi" ] && [ ! -e "$system_koneksi" ]; then
  rm -f "$folder/koneksi.ini" || fail "koneksi.ini lama tidak dapat dihapus dari $folder."
fi
# Present but unreadable for this user still gets its link: the program then
# says the user is not in the group dagang.
if [ ! -e "$folder/koneksi.ini" ] && [ ! -L "$folder/koneksi.ini" ] && [ -e "$system_koneksi" ]; then
  ln -sfn "$system_koneksi" "$folder/koneksi.ini" || fail "koneksi.ini tidak dapat dibuat di $folder."
fi

cd "$folder" || fail "Folder program $folder tidak dapat dibuka."
exec "$installed/dagang" "$@"
