# cmake -DCHECK=<checker> -DCORE_DIR=<dir> -DFILE=<relative path> -DLINES=<n;n;...> -P expect_refused.cmake
#
# Passes when the checker fails on CORE_DIR and names FILE at each of LINES,
# and at no other line.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DCORE_DIR=${CORE_DIR} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 0)
    message(FATAL_ERROR "The check passed a file it must refuse")
endif()
if(NOT output MATCHES "Includes that the core may not have")
    message(FATAL_ERROR "The check failed, but not on the includes")
endif()
string(REGEX MATCHALL "${FILE}:[0-9]+:" named "${output}")
string(REPLACE "${FILE}:" "" named "${named}")
string(REPLACE ":" "" named "${named}")
if(NOT named STREQUAL LINES)
    message(FATAL_ERROR "The check named lines '${named}' of ${FILE}, not '${LINES}'")
endif()
