# A printer for the end-to-end runs: a cupsd of our own on a socket in a
# folder; its one queue, the default, writes what it gets into a file through
# a filter that passes the bytes on unchanged. Sourced after
# virtual_display.sh, whose until_true it uses.

# The server that CUPS_SERVER names takes connections: its socket's file is
# there a moment before.
cupsd_listening() { [ "$(lpstat -r 2>/dev/null)" == "scheduler is running" ]; }

# run_cupsd FOLDER: the server of FOLDER's configuration, once it takes
# connections; also to start it again after end_cupsd. Sets cupsd_pid and
# adds the server to pids.
run_cupsd() {
  local cups="$1/cups"
  /usr/sbin/cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" 2>>"$1/cupsd.log" &
  cupsd_pid=$!
  pids+=($!)
  until_true 10 cupsd_listening
}

# end_cupsd FOLDER: ends the server as a restart or an upgrade does
# (SIGTERM), which keeps its queues and jobs for the next start.
end_cupsd() {
  kill -TERM "$cupsd_pid"
  wait "$cupsd_pid" || true
  rm -f "$1/cups/cups.sock"
}

# start_private_cupsd FOLDER [SETTINGS]: starts the server and its queue.
# SETTINGS are more lines for cupsd.conf; with them the queue is there from
# the start, as they may refuse the request that adds one. Sets printout (the
# queue's file) and cupsd_pid, exports the CUPS variables that lead clients
# to it, and adds the server to pids.
start_private_cupsd() {
  local cups="$1/cups" settings="${2:-}"
  mkdir -p "$cups"/{spool,tmp,cache,state,log}
  # The filters run as an unprivileged user, who must reach the spool files.
  chmod 0711 "$1" "$cups"
  cat >"$cups/cupsd.conf" <<CONF
Listen $cups/cups.sock
LogLevel warn
WebInterface No
Browsing Off
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
$settings
CONF
  cat >"$cups/cups-files.conf" <<CONF
ServerRoot $cups
RequestRoot $cups/spool
TempDir $cups/tmp
CacheDir $cups/cache
StateDir $cups/state
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
FileDevice Yes
CONF
  cat >"$cups/pass.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PASS.PPD"
*Manufacturer: "Test"
*Product: "(Pass)"
*ModelName: "Pass"
*ShortNickName: "Pass"
*NickName: "Pass"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*cupsFilter: "text/plain 0 gziptoany"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
PPD
  export CUPS_SERVER="$cups/cups.sock" CUPS_SERVERROOT="$cups" HOME="$1"
  unset PRINTER LPDEST
  printout="$1/printed"
  if [ -n "$settings" ]; then
    mkdir -p "$cups/ppd"
    cp "$cups/pass.ppd" "$cups/ppd/desk.ppd"
    printf '<Printer desk>\nDeviceURI file://%s\nState Idle\nAccepting Yes\n</Printer>\n' \
      "$printout" >"$cups/printers.conf"
  fi
  run_cupsd "$1"
  [ -n "$settings" ] || lpadmin -p desk -E -v "file://$printout" -P "$cups/pass.ppd" 2>/dev/null
  lpadmin -d desk
}
