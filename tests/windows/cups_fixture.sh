#!/bin/sh
# cups_fixture.sh start|stop DIR
#
# start: a CUPS server of the tests' own in DIR (socket DIR/sock), with a
# raw default queue "capture" whose backend copies each job to DIR/jobs, a
# queue "margins" whose PostScript printer cannot print within margins of
# its own on its Letter (left 0.25 in, bottom 0.5, right 0.5, top 0.75:
# DIR/margins.ppd), its jobs copied to DIR/margins-jobs, a paused queue
# "paused", a queue "refusing" that accepts no jobs, a queue whose name has
# 120 characters ("long-name-" twelve times), and a queue "Büro_Drucker_2"
# whose jobs are copied to DIR/office-jobs (CUPS takes no blank in a queue's
# name; the tests give it a Windows printer named "Büro Drucker 2"), so that
# the machine's printers stay untouched. stop: that server ended.
# Everything the server prints goes to DIR/log or /dev/null: no pipe of CTest
# stays open.
set -eu
action=$1
dir=$2
case "$action" in
start)
    rm -rf "$dir"
    mkdir -p "$dir/client" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/jobs" "$dir/bin/backend"
    for sub in cgi-bin daemon driver filter monitor notifier; do
        [ -e "/usr/lib/cups/$sub" ] && ln -s "/usr/lib/cups/$sub" "$dir/bin/$sub"
    done
    cat > "$dir/bin/backend/capture" <<'BACKEND'
#!/bin/sh
# Copies the job (its file argument, or standard input) to the folder of the
# device URI; with no arguments it lists no devices.
[ $# -eq 0 ] && exit 0
folder="${DEVICE_URI#capture:}"
if [ -n "${6:-}" ]; then cp "$6" "$folder/job-$1.part"; else cat > "$folder/job-$1.part"; fi || exit 1
mv "$folder/job-$1.part" "$folder/job-$1.ps"
BACKEND
    chmod 0755 "$dir/bin/backend/capture" "$dir" "$dir/bin" "$dir/bin/backend"
    cat > "$dir/cupsd.conf" <<CONF
Listen $dir/sock
Browsing Off
WebInterface No
LogLevel warn
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
    cat > "$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin $dir/bin
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
CONF
    # cupsd runs its jobs as lp, never as root.
    if [ "$(id -u)" -eq 0 ]; then
        printf 'User lp\nGroup lp\n' >> "$dir/cups-files.conf"
        chown lp:lp "$dir/spool" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/jobs"
    fi
    /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >/dev/null 2>&1 &
    echo $! > "$dir/cupsd.pid"
    tries=0
    until [ -S "$dir/sock" ]; do
        tries=$((tries + 1))
        [ $tries -gt 100 ] && { echo "cupsd did not start" >&2; exit 1; }
        sleep 0.1
    done
    export CUPS_SERVER="$dir/sock" CUPS_SERVERROOT="$dir/client"
    /usr/sbin/lpadmin -p capture -E -v "capture:$dir/jobs" </dev/null >/dev/null 2>&1
    /usr/sbin/lpadmin -d capture </dev/null >/dev/null 2>&1
    cat > "$dir/margins.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "MARGINS.PPD"
*Manufacturer: "Quillmere tests"
*Product: "(Margins)"
*ModelName: "Margins"
*ShortNickName: "Margins"
*NickName: "Margins"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 576 738"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
PPD
    mkdir -p "$dir/held" "$dir/margins-jobs"
    if [ "$(id -u)" -eq 0 ]; then chown lp:lp "$dir/held" "$dir/margins-jobs"; fi
    /usr/sbin/lpadmin -p margins -E -v "capture:$dir/margins-jobs" -P "$dir/margins.ppd" </dev/null >/dev/null 2>&1
    mkdir -p "$dir/office-jobs"
    if [ "$(id -u)" -eq 0 ]; then chown lp:lp "$dir/office-jobs"; fi
    /usr/sbin/lpadmin -p "Büro_Drucker_2" -E -v "capture:$dir/office-jobs" </dev/null >/dev/null 2>&1
    # Büro-Drucker-2: a printer whose name has letters beyond ASCII, which
    # the spooler takes in either case.
    for queue in paused refusing "B\303\274ro-Drucker-2" long-name-long-name-long-name-long-name-long-name-long-name-long-name-long-name-long-name-long-name-long-name-long-name-; do
        /usr/sbin/lpadmin -p "$(printf "$queue")" -E -v "capture:$dir/held" </dev/null >/dev/null 2>&1
    done
    /usr/sbin/cupsdisable paused </dev/null >/dev/null 2>&1
    /usr/sbin/cupsreject refusing </dev/null >/dev/null 2>&1
    ;;
stop)
    if [ -f "$dir/cupsd.pid" ]; then
        kill "$(cat "$dir/cupsd.pid")" 2>/dev/null || true
        rm -f "$dir/cupsd.pid"
    fi
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
