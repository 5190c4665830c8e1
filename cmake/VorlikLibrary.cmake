# vorlik_library(<target>
#     ROOT <dir>                the folder include paths are written from ("src" for "platform/Stage.h")
#     [FOLDERS <folder>...]     folders under ROOT that make up the library: their *.h and *.cpp, not those of
#                               subfolders (a subfolder such as platform/sdl is a library of its own)
#     [HEADERS <file>...]       further headers, as paths under ROOT
#     [SOURCES <file>...]       further sources, as paths under ROOT
#     [EXCLUDE <file>...]       files of FOLDERS that belong to another library, as paths under ROOT
#     [DEPENDS <target>...]     libraries this one's headers need (its users see them too)
#     [PRIVATE_DEPENDS <target>...])  libraries only its sources need
#
# Why: with all of src/ as one include root the layering would only be a convention. Instead each library
# gets an include tree of its own in the build folder, holding symlinks to exactly its headers at the paths
# the code uses. A target sees its own tree plus the trees of the libraries it links (CMake passes PUBLIC
# include folders on), nothing else, so an include that runs the wrong way fails with "No such file".
# A library without sources is a header-only INTERFACE library. The trees are rebuilt at configure time; a
# header added or removed reruns configure through CONFIGURE_DEPENDS.
# What this cannot catch: the compiler first looks next to the including file, so a path relative to it
# ("../shell/X.h") would slip through; the code writes every include as "folder/File.h".
function(vorlik_library target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ROOT" "FOLDERS;HEADERS;SOURCES;EXCLUDE;DEPENDS;PRIVATE_DEPENDS")
    if(NOT ARG_ROOT)
        message(FATAL_ERROR "vorlik_library(${target}): ROOT is required")
    endif()
    set(headers ${ARG_HEADERS})
    set(sources ${ARG_SOURCES})
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB found_headers CONFIGURE_DEPENDS RELATIVE ${ARG_ROOT} ${ARG_ROOT}/${folder}/*.h)
        file(GLOB found_sources CONFIGURE_DEPENDS RELATIVE ${ARG_ROOT} ${ARG_ROOT}/${folder}/*.cpp)
        list(APPEND headers ${found_headers})
        list(APPEND sources ${found_sources})
    endforeach()
    if(ARG_EXCLUDE)
        list(REMOVE_ITEM headers ${ARG_EXCLUDE})
        list(REMOVE_ITEM sources ${ARG_EXCLUDE})
    endif()

    set(tree ${CMAKE_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${tree})
    file(MAKE_DIRECTORY ${tree})
    foreach(header IN LISTS headers)
        get_filename_component(dir ${tree}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${dir})
        file(CREATE_LINK ${ARG_ROOT}/${header} ${tree}/${header} SYMBOLIC)
    endforeach()

    if(sources)
        list(TRANSFORM sources PREPEND ${ARG_ROOT}/)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${tree})
        target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
        target_compile_options(${target} PRIVATE ${VORLIK_WARNINGS})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${tree})
        target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
    endif()
endfunction()
