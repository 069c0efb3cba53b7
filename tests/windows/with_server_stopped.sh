#!/bin/sh
# with_server_stopped.sh PID_FILE COMMAND...
#
# Runs the command while the tests' CUPS server (its process id in PID_FILE)
# is stopped, as a server that takes connections and never answers; the
# server goes on again afterwards, whatever the command did.
set -u
pid=$(cat "$1")
shift
kill -STOP "$pid" || exit 1
trap 'kill -CONT "$pid"' EXIT INT TERM
"$@"
