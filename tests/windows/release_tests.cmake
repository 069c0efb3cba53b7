# What a Windows user receives: the program file with its icon, the setup
# program and the zip.

# The icon of the program file, and the About dialog's picture from it.
quillmere_add_window_test(NAME tst_win_icon SOURCES tst_win_icon.cpp program_resources.cpp program_resources.h
    ENVIRONMENT "QUILLMERE_ICON_FILE=Z:${PROJECT_SOURCE_DIR}/src/resources/images/rocket.ico")
target_link_libraries(tst_win_icon PRIVATE gdi32)

# The setup program and the zip, made by CPack from this build as a test's
# fixture, so that every run checks the packages of the code it built. The
# setup program runs in a Wine prefix of its own, made afresh: an install
# changes the machine that the other tests share, and only a machine that
# nothing else changes meanwhile shows whether the uninstall takes away all
# the install made, and nothing more.
set(packages_dir ${CMAKE_BINARY_DIR}/test-output/packages)
set(setup_program ${packages_dir}/${QUILLMERE_SETUP_FILE_NAME})
set(setup_prefix ${CMAKE_BINARY_DIR}/setup-wineprefix)

add_test(NAME make_windows_packages
         COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -B ${packages_dir})
set_tests_properties(make_windows_packages PROPERTIES FIXTURES_SETUP windows_packages TIMEOUT 240)

add_test(NAME setup_wine_prefix_clear COMMAND ${CMAKE_COMMAND} -E rm -rf ${setup_prefix})
set_tests_properties(setup_wine_prefix_clear PROPERTIES FIXTURES_SETUP setup_prefix_clear TIMEOUT 60)
foreach(action start stop)
    add_test(NAME setup_wine_prefix_${action}
             COMMAND ${CMAKE_COMMAND} -DACTION=${action} -DWINEPREFIX=${setup_prefix}
                     -DWINEBOOT=${QUILLMERE_WINEBOOT} -DWINESERVER=${QUILLMERE_WINESERVER}
                     -DDISPLAY_FILE=${QUILLMERE_TEST_DISPLAY_FILE} -P ${PROJECT_SOURCE_DIR}/cmake/QuillmereWinePrefix.cmake)
endforeach()
set_tests_properties(setup_wine_prefix_start PROPERTIES
    FIXTURES_SETUP setup_wine FIXTURES_REQUIRED "xvfb;setup_prefix_clear" TIMEOUT 240)
set_tests_properties(setup_wine_prefix_stop PROPERTIES FIXTURES_CLEANUP setup_wine FIXTURES_REQUIRED xvfb TIMEOUT 60)

add_executable(tst_win_setup tst_win_setup.cpp setup_fixture.cpp setup_fixture.h program_resources.cpp program_resources.h)
target_include_directories(tst_win_setup PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/core)
target_compile_definitions(tst_win_setup PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
    QUILLMERE_PUBLISHER="${QUILLMERE_PUBLISHER}")
target_link_libraries(tst_win_setup PRIVATE quillmere_build_info quillmere_core_setup gtest_main advapi32 ole32 shell32 uuid user32)
string(REPLACE ";" "," shipped_files "${QUILLMERE_WINDOWS_SHIPPED_FILES}")
add_test(NAME tst_win_setup COMMAND tst_win_setup)
set_tests_properties(tst_win_setup PROPERTIES
    FIXTURES_REQUIRED "setup_wine;xvfb;windows_packages"
    RESOURCE_LOCK quillmere_test_display
    TIMEOUT 280
    ENVIRONMENT "WINEPREFIX=${setup_prefix};WINEDEBUG=-all;DISPLAY=${QUILLMERE_TEST_DISPLAY};QUILLMERE_SETUP=Z:${setup_program};QUILLMERE_LICENSE=Z:${PROJECT_SOURCE_DIR}/LICENSE;QUILLMERE_SHIPPED_FILES=${shipped_files}"
    ENVIRONMENT_MODIFICATION "WAYLAND_DISPLAY=unset:")

add_test(NAME check_windows_zip
         COMMAND ${CMAKE_COMMAND} -DZIP=${packages_dir}/${QUILLMERE_ZIP_FILE_NAME} -DFILES=${shipped_files}
                 -DWORK=${CMAKE_BINARY_DIR}/test-output/unpacked-zip -P ${CMAKE_CURRENT_SOURCE_DIR}/check_zip.cmake)
set_tests_properties(check_windows_zip PROPERTIES FIXTURES_REQUIRED windows_packages TIMEOUT 60)

# The setup program's size against its budget of 1.5 MiB: a benchmark's
# figure, run once as a smoke pass.
add_test(NAME bench_setup_size
         COMMAND ${CMAKE_COMMAND} -DFILE=${setup_program} -DBUDGET=1572864
                 -P ${PROJECT_SOURCE_DIR}/bench/setup_size/setup_size.cmake)
set_tests_properties(bench_setup_size PROPERTIES FIXTURES_REQUIRED windows_packages LABELS bench TIMEOUT 60)
