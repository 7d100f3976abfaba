# tarrowind_add_messages(<target> [INDEX] [IMPORTS <folder>]): generates structs from the .proto files in the current
# folder's schema/, which may import the game's own. Cards.proto becomes "proto/Cards.h", in the
# namespace tarrowind::proto. INDEX adds "proto/Forward.h", "proto/Messages.h" and the table of "proto/Shapes.h".
function(tarrowind_add_messages target)
    cmake_parse_arguments(ARG "INDEX" "IMPORTS" "" ${ARGN})
    find_package(Protobuf REQUIRED)
    find_path(PROTOZERO_INCLUDE_DIR protozero/varint.hpp REQUIRED)

    file(GLOB schema CONFIGURE_DEPENDS "schema/*.proto")
    set(names "")
    set(batch "")
    foreach(file IN LISTS schema)
        cmake_path(GET file STEM stem)
        list(APPEND names ${stem}.h ${stem}.cpp)
        string(APPEND batch "#include \"proto/${stem}.cpp\"\n")
    endforeach()
    if(ARG_INDEX)
        list(APPEND names Forward.h Messages.h ShapeTable.cpp)
        string(APPEND batch "#include \"proto/ShapeTable.cpp\"\n")
    endif()

    list(TRANSFORM ARG_IMPORTS PREPEND "-I" OUTPUT_VARIABLE imports)

    # Files that come out the same keep their dates, so that only what a change touches is rebuilt.
    set(fresh "${CMAKE_CURRENT_BINARY_DIR}/fresh")
    set(root "${CMAKE_CURRENT_BINARY_DIR}/generated")
    file(MAKE_DIRECTORY "${fresh}" "${root}/proto")
    list(TRANSFORM names PREPEND "${fresh}/" OUTPUT_VARIABLE fresh_files)
    list(TRANSFORM names PREPEND "${root}/proto/" OUTPUT_VARIABLE generated)
    add_custom_command(OUTPUT ${generated}
        COMMAND protobuf::protoc "--plugin=protoc-gen-structs=$<TARGET_FILE:protoc-plugin>" "--structs_out=${fresh}"
                -I "${CMAKE_CURRENT_SOURCE_DIR}/schema" -I "${PROJECT_SOURCE_DIR}/src/proto/schema"
                ${imports} ${schema}
        COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${fresh_files} "${root}/proto"
        DEPENDS protoc-plugin ${schema}
        COMMENT "Generating the messages of ${target}"
        VERBATIM)

    # Compiled as one, so that reading a message can inline reading its parts.
    set(source "${PROJECT_BINARY_DIR}/batches/${target}-messages.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "${batch}")
    set_source_files_properties(${generated} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${generated} "${source}")
    target_include_directories(${target} PUBLIC "${root}" PRIVATE "${PROTOZERO_INCLUDE_DIR}")
endfunction()
