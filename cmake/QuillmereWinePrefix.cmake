# cmake -DACTION=start|stop -DWINEPREFIX=<dir> -DWINEBOOT=<path> -DWINESERVER=<path> [-DDISPLAY_FILE=<file>]
#       [-DCUPS_SERVER=<socket>]
#       -P QuillmereWinePrefix.cmake
#
# start: a private prefix made ready by wineboot, with one wineserver kept
# running, so each test program starts in a fraction of a second instead of
# booting Wine anew. stop: that server and Wine's services ended.
#
# Wine's background services inherit the standard output and error of the
# Wine process that started them and keep them open; every Wine command here
# reads from and writes to /dev/null so that none holds the pipe of CTest or
# of whatever reads CTest's output.
foreach(variable ACTION WINEPREFIX WINEBOOT WINESERVER)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

set(ENV{WINEPREFIX} "${WINEPREFIX}")
set(ENV{WINEDEBUG} "-all")
# Headless, whatever display the caller has, unless the caller names the
# file that holds the number of the windows' tests' virtual display: Wine's
# desktop process, which wineboot starts, then draws there.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
if(DEFINED DISPLAY_FILE)
    file(STRINGS "${DISPLAY_FILE}" display_number LIMIT_COUNT 1)
    set(ENV{DISPLAY} ":${display_number}")
endif()
# The tests' own CUPS server, whose queues become the prefix's printers.
if(DEFINED CUPS_SERVER)
    set(ENV{CUPS_SERVER} "${CUPS_SERVER}")
endif()

function(run_quietly)
    execute_process(COMMAND ${ARGN}
        INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "'${ARGN}' failed (${result}) for the prefix ${WINEPREFIX}")
    endif()
endfunction()

if(ACTION STREQUAL "start")
    file(MAKE_DIRECTORY "${WINEPREFIX}")
    # The server first, so that the services wineboot starts stay with it.
    run_quietly(${WINESERVER} -p)
    # No .NET or HTML engine for console test programs: a fresh prefix would
    # otherwise look for installers of its own.
    set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
    run_quietly(${WINEBOOT} -i)
    message(STATUS "Wine prefix ${WINEPREFIX} ready, its server kept running")
elseif(ACTION STREQUAL "stop")
    run_quietly(${WINESERVER} -k)
    message(STATUS "Wine server of ${WINEPREFIX} stopped")
else()
    message(FATAL_ERROR "ACTION must be start or stop, not '${ACTION}'")
endif()
