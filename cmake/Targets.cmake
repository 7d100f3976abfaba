# How a folder becomes a target. Sources are found, not listed: adding a file needs no change here.

set(TARROWIND_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <limits> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)

# A target that only holds a precompiled header for others to reuse.
function(tarrowind_precompiled_header name)
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_precompile_headers(${name} PRIVATE ${TARROWIND_STANDARD_HEADERS} ${ARGN})
endfunction()

tarrowind_precompiled_header(standard_headers)

# Gives `target` every .cpp below `folder` but main.cpp. Neighbours share most of their headers, so
# they are compiled in batches, which makes a cold build several times faster. The price: names
# private to a file must be unique within its folder. (CMake's own unity build writes absolute
# paths, which would defeat the shared cache.)
function(tarrowind_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(batches "")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH source_path "${PROJECT_SOURCE_DIR}" "${source}")
        cmake_path(GET source_path PARENT_PATH group)
        string(REPLACE "/" "-" group "${group}")
        math(EXPR number "(0${count_${group}}) / ${TARROWIND_BATCH_SIZE}")
        math(EXPR count_${group} "0${count_${group}} + 1")
        file(RELATIVE_PATH include_path "${PROJECT_BINARY_DIR}/batches" "${source}")
        string(APPEND text_${group}-${number} "#include \"${include_path}\"\n")
        list(APPEND batches ${group}-${number})
    endforeach()

    list(REMOVE_DUPLICATES batches)
    foreach(batch IN LISTS batches)
        file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/batches/${batch}.cpp" CONTENT "${text_${batch}}")
        target_sources(${target} PRIVATE "${PROJECT_BINARY_DIR}/batches/${batch}.cpp")
    endforeach()
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# tarrowind_library(<name> [PUBLIC <libraries>...] [PRIVATE <libraries>...]): the current folder.
function(tarrowind_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    add_library(${name} STATIC)
    tarrowind_add_sources(${name} "${CMAKE_CURRENT_SOURCE_DIR}")
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()

# tarrowind_tests(<name> <libraries>...): one test program from the current folder.
function(tarrowind_tests name)
    add_executable(${name})
    tarrowind_add_sources(${name} "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE test_main ${ARGN})
    target_precompile_headers(${name} REUSE_FROM test_headers)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        WORKING_DIRECTORY "${PROJECT_BINARY_DIR}")
endfunction()
