# cmake -DCORE_DIR=<dir> -P check_core_includes.cmake
#
# Fails, naming each file and line, when a file under CORE_DIR includes
# anything but a standard C++ header, a header of the core ("core/...") or
# the build's own "quillmere/build_info.h": the core builds alike for every
# edition, with no Qt, no <windows.h> and no libcups.
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${CORE_DIR}")
    message(FATAL_ERROR "CORE_DIR '${CORE_DIR}' is no directory")
endif()

set(standard_headers
    algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts
    condition_variable coroutine deque exception execution filesystem format forward_list fstream
    functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list
    locale map memory memory_resource mutex new numbers numeric optional ostream queue random ranges
    ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream stack
    stdexcept stop_token streambuf string string_view syncstream system_error thread tuple type_traits
    typeindex typeinfo unordered_map unordered_set utility valarray variant vector version
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg cstddef
    cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype)

file(GLOB_RECURSE files LIST_DIRECTORIES false "${CORE_DIR}/*")
list(SORT files)
set(refused "")
foreach(file IN LISTS files)
    file(STRINGS "${file}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ \t]*#[ \t]*include(.*)$")
            continue()
        endif()
        string(STRIP "${CMAKE_MATCH_1}" what)
        set(allowed FALSE)
        if(what MATCHES "^<([a-z_]+)>")
            if(CMAKE_MATCH_1 IN_LIST standard_headers)
                set(allowed TRUE)
            endif()
        elseif(what MATCHES "^\"core/[^\"]+\"" AND NOT what MATCHES "\\.\\.")
            set(allowed TRUE)
        elseif(what MATCHES "^\"quillmere/build_info\\.h\"")
            set(allowed TRUE)
        endif()
        if(NOT allowed)
            file(RELATIVE_PATH shown "${CORE_DIR}" "${file}")
            string(APPEND refused "\n  ${shown}:${number}: ${line}")
        endif()
    endforeach()
endforeach()

list(LENGTH files count)
if(refused)
    message(FATAL_ERROR "Includes that the core may not have:${refused}")
endif()
message(STATUS "${count} files of ${CORE_DIR}: standard C++ and the core's own headers only")
