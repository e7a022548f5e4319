# tavirel_add_room(<name> SOURCES <file>... [USES <library>...])
#
# Makes the current folder the static library tavirel_<name>. Its headers are included by their path below
# Sources/Tavirel ("chess/Chess.h"), but each room gets an include root of its own that holds only a link to its
# folder. So a room that is not linked cannot be included, and includes can only point the way that USES does.
function(tavirel_add_room name)
    cmake_parse_arguments(PARSE_ARGV 1 room "" "" "SOURCES;USES")

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/Sources/Tavirel ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/rooms/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)

    add_library(tavirel_${name} STATIC ${room_SOURCES})
    target_include_directories(tavirel_${name} PUBLIC ${root})
    target_link_libraries(tavirel_${name} PUBLIC ${room_USES})
endfunction()
