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

# tavirel_add_module(<name> SOURCES <file>... USES <library>...)
#
# Makes libtavirel-<name>.so, which the program loads when it first needs it, in the folder where it looks for it.
function(tavirel_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "" "SOURCES;USES")

    add_library(tavirel-${name} MODULE ${module_SOURCES})
    target_link_libraries(tavirel-${name} PRIVATE ${module_USES})
    set_target_properties(tavirel-${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/tavirel)
    install(TARGETS tavirel-${name} LIBRARY DESTINATION lib/tavirel)
endfunction()
