# quillmere_add_test(NAME <name> SOURCES <files...> LIBRARIES <targets...> [GUI])
#
# One Qt Test executable registered with CTest. GUI tests run on the offscreen
# platform with a private runtime folder, so that they need no display and
# leave no trace outside the build tree.
set(QUILLMERE_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
file(MAKE_DIRECTORY "${QUILLMERE_TEST_RUNTIME_DIR}/xdg" "${QUILLMERE_TEST_RUNTIME_DIR}/tmp")
file(CHMOD "${QUILLMERE_TEST_RUNTIME_DIR}/xdg" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(quillmere_add_test)
    cmake_parse_arguments(ARG "GUI" "NAME" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set(env
        "XDG_RUNTIME_DIR=${QUILLMERE_TEST_RUNTIME_DIR}/xdg"
        "TMPDIR=${QUILLMERE_TEST_RUNTIME_DIR}/tmp"
        "QUILLMERE_TEST_OUTPUT_DIR=${CMAKE_BINARY_DIR}/test-output"
        ${ARG_ENVIRONMENT})
    if(ARG_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${env}")
endfunction()
