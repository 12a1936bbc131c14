# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# A private CUPS server for one test: its own configuration, spool and socket
# in a temporary folder, so the machine's own printers are never touched.
# Source it from a bash test script; start_cups sets CUPS_SERVER.

start_cups() {
    CUPS_DIR=$1
    mkdir -p "$CUPS_DIR"/{spool,tmp,cache,state,log,out,ppd}
    chmod 755 "$CUPS_DIR" "$CUPS_DIR"/out
    chmod 1777 "$CUPS_DIR"/tmp
    cat >"$CUPS_DIR/cupsd.conf" <<CONF
Listen $CUPS_DIR/cups.sock
WebInterface No
Browsing Off
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$CUPS_DIR/cups-files.conf" <<CONF
ServerRoot $CUPS_DIR
RequestRoot $CUPS_DIR/spool
TempDir $CUPS_DIR/tmp
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
AccessLog $CUPS_DIR/log/access_log
ErrorLog $CUPS_DIR/log/error_log
PageLog $CUPS_DIR/log/page_log
FileDevice Yes
CONF
    cupsd -f -c "$CUPS_DIR/cupsd.conf" -s "$CUPS_DIR/cups-files.conf" &
    CUPSD_PID=$!
    CUPS_SERVER=$CUPS_DIR/cups.sock
    export CUPS_SERVER
    for _ in $(seq 300); do
        # lpstat -r exits 0 either way; only its words tell.
        [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ] && return 0
        kill -0 "$CUPSD_PID" 2>/dev/null || break
        sleep 0.05
    done
    echo "the private print server did not start" >&2
    cat "$CUPS_DIR/log/error_log" >&2 2>/dev/null || true
    return 1
}

stop_cups() {
    [ -n "${CUPSD_PID:-}" ] || return 0
    kill "$CUPSD_PID" 2>/dev/null || true
    wait "$CUPSD_PID" 2>/dev/null || true
    CUPSD_PID=
}

# Adds a PostScript printer that writes every job to one file and makes it the
# default. The file is made first: newer print servers (CUPS 2.4.20 on) write a
# file: device's output only into a file that already exists, and otherwise
# stop the job.
add_file_printer() {
    local name=$1 file=$2
    : >>"$file"
    lpadmin -p "$name" -E -v "file://$file" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    lpadmin -d "$name"
}
