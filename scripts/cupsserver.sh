#!/usr/bin/env bash
# A private CUPS server for the tests of raw printing, all of it under DIR:
#   cupsserver.sh start DIR PORT   its own configuration, spool, state and
#                                  logs; listens on 127.0.0.1:PORT only; waits
#                                  until it answers, then makes three raw
#                                  queues whose device is a file in DIR/out/:
#                                    dotmatrix  ready
#                                    berhenti   stopped (cupsdisable)
#                                    menolak    not accepting jobs (cupsreject)
#   cupsserver.sh stop DIR         ends it; nothing of it keeps running
# Clients reach it with CUPS_SERVER=127.0.0.1:PORT. It needs only cupsd
# (package cups) and the clients lp, lpstat, lpadmin (cups-client), and
# runs as root (as CI does) or as an ordinary user.
#
# A raw queue is one without a driver (no PPD): CUPS passes the job's bytes
# unchanged to the queue's backend, as a shop's queue hands them to its usb:
# or socket: backend. CUPS's own file: device cannot stand in for it: cupsd
# writes that file only as the output of a filter, and a raw queue runs
# none, so its jobs complete with nothing written. The queues here have the
# device capture:DIR/out/QUEUE instead, a backend of this server's own
# (DIR/lib/backend/capture, beside links to the system's CUPS programs)
# that writes each job's bytes to that file: replaced whole per job (written
# beside it, then renamed), so the file holds the last job's bytes and is
# never seen half written.
#
# The server asks no one for a password: it is a test server, reachable from
# this computer only.
set -euo pipefail

cmd=${1:?start|stop}
dir=$(realpath -m "${2:?folder}")
pidfile=$dir/cupsd.pid

find_cupsd() {
  local c
  for c in "$(command -v cupsd 2>/dev/null || true)" /usr/sbin/cupsd /usr/local/sbin/cupsd; do
    if [ -n "$c" ] && [ -x "$c" ]; then
      printf '%s' "$c"
      return 0
    fi
  done
  echo "cupsd tidak ditemukan: pasang paket cups (scripts/deps.sh)" >&2
  return 1
}

# lpadmin, cupsenable and cupsreject live in sbin, which an ordinary user's
# PATH may lack.
export PATH=$PATH:/usr/sbin:/sbin

stop_server() {
  if [ -f "$pidfile" ]; then
    local pid
    pid=$(cat "$pidfile")
    # A pid file left from before a restart may name another program now.
    if kill -0 "$pid" 2>/dev/null && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q cupsd; then
      kill "$pid"
      for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      kill -9 "$pid" 2>/dev/null || true
    fi
    rm -f "$pidfile"
  fi
}

case "$cmd" in
start)
  port=${3:?port}
  cupsd=$(find_cupsd)
  stop_server
  # Every start is a fresh server: no queues, jobs or captures of an
  # earlier run.
  rm -rf "$dir/etc" "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/out" "$dir/lib"
  mkdir -p "$dir/etc/ppd" "$dir/etc/ssl" "$dir/spool/tmp" "$dir/cache" "$dir/state/certs" "$dir/log" "$dir/out" \
    "$dir/lib/backend"
  for d in cgi-bin daemon driver filter monitor notifier; do
    [ -d "/usr/lib/cups/$d" ] && ln -s "/usr/lib/cups/$d" "$dir/lib/$d"
  done
  # The capture backend. Without arguments CUPS asks what it is. A raw
  # job's file is its sixth argument; stdin when none is given.
  cat >"$dir/lib/backend/capture" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Capture to a file"'
  exit 0
fi
out=${DEVICE_URI#capture:}
if [ -n "${6:-}" ]; then
  cat -- "$6" >"$out.part" || exit 1
else
  cat >"$out.part" || exit 1
fi
mv -f -- "$out.part" "$out"
BACKEND
  # As root, owner-only permissions make cupsd run the backend as root
  # (others it runs as lp), so DIR may lie below a folder lp cannot enter,
  # such as /root.
  if [ "$(id -u)" -eq 0 ]; then
    chmod 0700 "$dir/lib/backend/capture"
  else
    chmod 0755 "$dir/lib/backend/capture"
  fi
  if [ "$(id -u)" -eq 0 ]; then
    # cupsd runs filters as lp (it refuses root for them); the raw queues
    # run none, and their backend runs as root (below).
    user=lp
    group=lp
    chown -R lp:lp "$dir/spool" "$dir/cache" "$dir/out"
    chmod 0755 "$dir"
  else
    user=$(id -un)
    group=$(id -gn)
  fi
  cat >"$dir/etc/cups-files.conf" <<EOF
User $user
Group $group
SystemGroup root
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin $dir/lib
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
Printcap $dir/state/printcap
Sandboxing relaxed
EOF
  cat >"$dir/etc/cupsd.conf" <<EOF
Listen 127.0.0.1:$port
ServerName 127.0.0.1
LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
PreserveJobHistory Yes
PreserveJobFiles No
MaxJobs 0
<Location />
  Order allow,deny
  Allow from 127.0.0.1
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order allow,deny
    Allow from 127.0.0.1
  </Limit>
</Policy>
EOF
  # The raw types, as the system's configuration has them, so a job sent
  # as application/octet-stream is taken too.
  for f in raw.types raw.convs; do
    [ -f "/etc/cups/$f" ] && cp "/etc/cups/$f" "$dir/etc/"
  done
  setsid "$cupsd" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
    </dev/null >>"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$pidfile"
  export CUPS_SERVER=127.0.0.1:$port
  ready=0
  for _ in $(seq 1 150); do
    if ! kill -0 "$(cat "$pidfile")" 2>/dev/null; then
      break
    fi
    if LC_ALL=C lpstat -r 2>/dev/null | grep -q 'is running'; then
      ready=1
      break
    fi
    sleep 0.1
  done
  # Another server on the port would answer for one that failed to start.
  kill -0 "$(cat "$pidfile")" 2>/dev/null || ready=0
  if [ $ready -ne 1 ]; then
    echo "cupsd tidak siap di 127.0.0.1:$port" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    stop_server
    exit 1
  fi
  for q in dotmatrix berhenti menolak; do
    : >"$dir/out/$q"
    [ "$(id -u)" -eq 0 ] && chown lp:lp "$dir/out/$q"
    # No -m: a queue without a driver is raw. lpadmin notes that raw
    # queues are deprecated; they still pass the bytes unchanged in CUPS 2.4.
    lpadmin -p "$q" -E -v "capture:$dir/out/$q" 2>/dev/null
  done
  cupsdisable berhenti
  cupsreject menolak
  ;;
stop)
  stop_server
  ;;
*)
  echo "usage: $0 start DIR PORT | stop DIR" >&2
  exit 2
  ;;
esac
