#!/bin/sh
# on-test-display.sh DISPLAY_FILE PROGRAM [ARGUMENTS...]
#
# Runs PROGRAM (Wine, for the Windows edition's tests) on the tests' virtual
# display when the test asks for one by setting DISPLAY: the display's number
# is known only once Xvfb has chosen it, and is read from DISPLAY_FILE. A test
# without DISPLAY stays headless.
display_file=$1
shift
if [ -n "${DISPLAY:-}" ] && [ -s "$display_file" ]; then
    DISPLAY=":$(head -n 1 "$display_file")"
    export DISPLAY
fi
exec "$@"
