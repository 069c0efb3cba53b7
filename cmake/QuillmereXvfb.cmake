# cmake -DACTION=start|stop -DSTATE_DIR=<dir> -P QuillmereXvfb.cmake
#
# start: a virtual X display for the windows under test, on the first number
# no other server holds (Xvfb -displayfd chooses it), so that two builds'
# tests run side by side; the number goes to STATE_DIR/display and the
# process id to STATE_DIR/xvfb.pid. stop: that server ended.
# All output goes to /dev/null, so that no pipe of CTest is held open.
foreach(variable ACTION STATE_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

set(pid_file "${STATE_DIR}/xvfb.pid")
set(display_file "${STATE_DIR}/display")

if(ACTION STREQUAL "start")
    file(MAKE_DIRECTORY "${STATE_DIR}")
    file(REMOVE "${display_file}")
    execute_process(
        COMMAND sh -c "Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -dpi 96 3>'${display_file}' </dev/null >/dev/null 2>&1 & echo $! > '${pid_file}'"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Xvfb could not be started")
    endif()
    # The number is written, ending in a newline, once the server listens.
    foreach(attempt RANGE 100)
        if(EXISTS "${display_file}")
            file(READ "${display_file}" number)
            if(number MATCHES "^([0-9]+)\n")
                message(STATUS "display :${CMAKE_MATCH_1} ready")
                return()
            endif()
        endif()
        execute_process(COMMAND sleep 0.1)
    endforeach()
    message(FATAL_ERROR "Xvfb did not come up")
elseif(ACTION STREQUAL "stop")
    if(EXISTS "${pid_file}")
        file(READ "${pid_file}" pid)
        string(STRIP "${pid}" pid)
        execute_process(COMMAND kill ${pid} OUTPUT_QUIET ERROR_QUIET)
        file(REMOVE "${pid_file}" "${display_file}")
    endif()
else()
    message(FATAL_ERROR "ACTION must be start or stop, not '${ACTION}'")
endif()
