# quillmere_add_core_test(NAME <name> SOURCES <files...> LIBRARIES <targets...>)
#
# One GoogleTest program of the core, built by whichever compiler builds the
# core: the same tables give the same digits on every edition.
include_guard(GLOBAL)

# An installed GoogleTest first; else Debian's sources, built here.
if(NOT TARGET gtest_main)
    find_package(GTest CONFIG QUIET)
    if(GTest_FOUND)
        add_library(gtest_main INTERFACE)
        target_link_libraries(gtest_main INTERFACE GTest::gtest_main)
    else()
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
        # GoogleTest's own code is not held to our warnings.
        add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    endif()
endif()
include(GoogleTest)

# The Windows edition's tests run under Wine, all in one private prefix with
# one server kept running between them.
if(CMAKE_CROSSCOMPILING AND WIN32)
    set(QUILLMERE_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix CACHE INTERNAL "The tests' Wine prefix")
    find_program(QUILLMERE_WINEBOOT wineboot REQUIRED)
    find_program(QUILLMERE_WINESERVER wineserver REQUIRED)
    # The windows' tests draw on a virtual display of their own, which must
    # be up before the prefix boots. Its number is chosen when it starts and
    # kept in this file; a test asks for it by setting DISPLAY to any value,
    # which the emulator replaces (cmake/on-test-display.sh).
    set(QUILLMERE_TEST_DISPLAY_FILE ${CMAKE_BINARY_DIR}/test-state/display CACHE INTERNAL "The windows' tests' display number")
    set(QUILLMERE_TEST_DISPLAY "the-tests-own" CACHE INTERNAL "DISPLAY of a test that draws windows")
    set(xvfb_script ${CMAKE_CURRENT_LIST_DIR}/QuillmereXvfb.cmake)
    # A CUPS server of the tests' own with a capturing default queue: Wine
    # lists the printers once, when the prefix boots.
    set(QUILLMERE_TEST_CUPS_DIR ${CMAKE_BINARY_DIR}/test-state/cups CACHE INTERNAL "The tests' CUPS server")
    set(cups_script ${PROJECT_SOURCE_DIR}/tests/windows/cups_fixture.sh)
    set(wine_prefix_script ${CMAKE_CURRENT_LIST_DIR}/QuillmereWinePrefix.cmake)
    foreach(action start stop)
        add_test(NAME xvfb_${action}
                 COMMAND ${CMAKE_COMMAND} -DACTION=${action} -DSTATE_DIR=${CMAKE_BINARY_DIR}/test-state -P ${xvfb_script})
        add_test(NAME cups_${action} COMMAND sh ${cups_script} ${action} ${QUILLMERE_TEST_CUPS_DIR})
        add_test(NAME wine_prefix_${action}
                 COMMAND ${CMAKE_COMMAND} -DACTION=${action} -DWINEPREFIX=${QUILLMERE_WINEPREFIX}
                         -DWINEBOOT=${QUILLMERE_WINEBOOT} -DWINESERVER=${QUILLMERE_WINESERVER}
                         -DDISPLAY_FILE=${QUILLMERE_TEST_DISPLAY_FILE} -DCUPS_SERVER=${QUILLMERE_TEST_CUPS_DIR}/sock
                         -P ${wine_prefix_script})
    endforeach()
    set_tests_properties(xvfb_start PROPERTIES FIXTURES_SETUP xvfb TIMEOUT 30)
    set_tests_properties(xvfb_stop PROPERTIES FIXTURES_CLEANUP xvfb TIMEOUT 30)
    set_tests_properties(cups_start PROPERTIES FIXTURES_SETUP cups TIMEOUT 30)
    set_tests_properties(cups_stop PROPERTIES FIXTURES_CLEANUP cups TIMEOUT 30)
    # A new prefix takes some 20 s to boot.
    set_tests_properties(wine_prefix_start PROPERTIES FIXTURES_SETUP wine FIXTURES_REQUIRED "xvfb;cups" TIMEOUT 240)
    set_tests_properties(wine_prefix_stop PROPERTIES FIXTURES_CLEANUP wine FIXTURES_REQUIRED "xvfb;cups" TIMEOUT 60)
endif()

function(quillmere_add_core_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} gtest_main)
    # Plain C++: no Qt code generation, whatever the edition turns on.
    set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    # The tables' shared helpers, such as a row's name as a test's name.
    target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/core)
    if(CMAKE_CROSSCOMPILING AND WIN32)
        # One CTest test per program: listing its cases would run Wine while
        # CTest reads its tests, before the fixture has made the prefix ready
        # (or at build time), outside the kept server, where Wine's new
        # services would hold the pipe that the listing is read from. The
        # program's output names each failing row.
        add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
        set_tests_properties(${ARG_NAME} PROPERTIES
            FIXTURES_REQUIRED wine
            ENVIRONMENT "WINEPREFIX=${QUILLMERE_WINEPREFIX};WINEDEBUG=-all"
            ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:")
    else()
        gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST)
    endif()
endfunction()
