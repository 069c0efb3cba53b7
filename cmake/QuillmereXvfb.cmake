# cmake -DACTION=start|stop -DDISPLAY_NUMBER=<n> -DSTATE_DIR=<dir> -P QuillmereXvfb.cmake
#
# start: a virtual X display :n for the windows under test, its process id
# kept in STATE_DIR; ready when its socket exists. stop: that server ended.
# All output goes to /dev/null, so that no pipe of CTest is held open.
foreach(variable ACTION DISPLAY_NUMBER STATE_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

set(pid_file "${STATE_DIR}/xvfb.pid")
set(socket "/tmp/.X11-unix/X${DISPLAY_NUMBER}")

if(ACTION STREQUAL "start")
    file(MAKE_DIRECTORY "${STATE_DIR}")
    if(EXISTS "${socket}")
        message(FATAL_ERROR "display :${DISPLAY_NUMBER} is taken; configure with another QUILLMERE_XVFB_DISPLAY")
    endif()
    execute_process(
        COMMAND sh -c "Xvfb :${DISPLAY_NUMBER} -screen 0 1280x900x24 -nolisten tcp -dpi 96 </dev/null >/dev/null 2>&1 & echo $! > '${pid_file}'"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Xvfb could not be started")
    endif()
    foreach(attempt RANGE 100)
        if(EXISTS "${socket}")
            message(STATUS "display :${DISPLAY_NUMBER} ready")
            return()
        endif()
        execute_process(COMMAND sleep 0.1)
    endforeach()
    message(FATAL_ERROR "Xvfb :${DISPLAY_NUMBER} did not come up")
elseif(ACTION STREQUAL "stop")
    if(EXISTS "${pid_file}")
        file(READ "${pid_file}" pid)
        string(STRIP "${pid}" pid)
        execute_process(COMMAND kill ${pid} OUTPUT_QUIET ERROR_QUIET)
        file(REMOVE "${pid_file}")
    endif()
else()
    message(FATAL_ERROR "ACTION must be start or stop, not '${ACTION}'")
endif()
