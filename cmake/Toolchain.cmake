# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Leaving members of a table row or a style at their defaults is how those are meant to be written, and GCC 12
# sees overlapping copies in the standard strings where there are none.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -g1)
add_compile_options(-fno-semantic-interposition)
include_directories(${PROJECT_SOURCE_DIR})

if(QUILLMOOR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(-Og -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized ${sanitizers})
    add_link_options(${sanitizers})
else()
    add_compile_options(-O2 -DNDEBUG)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# A static library of every source below the given folders, except programs' entry points.
function(quillmoor_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" FOLDERS)
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    add_library(${name} STATIC ${sources})
endfunction()

# Gives every program the sanitizer's options of SanitizerOptions.cpp, followed by those of its own SANITIZER_OPTIONS
# property, and lists the programs in the global property SANITIZED_PROGRAMS. Called once all programs are defined, so
# that a new one needs no entry.
function(quillmoor_sanitizer_options)
    if(NOT QUILLMOOR_SANITIZE)
        return()
    endif()
    set(source ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        set_property(SOURCE ${source} DIRECTORY ${folder} PROPERTY COMPILE_DEFINITIONS
            "QUILLMOOR_SANITIZER_OPTIONS=\"$<TARGET_PROPERTY:SANITIZER_OPTIONS>\"")
        get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL EXECUTABLE)
                target_sources(${target} PRIVATE ${source})
                set_property(GLOBAL APPEND PROPERTY SANITIZED_PROGRAMS ${target})
            endif()
        endforeach()
    endwhile()
endfunction()
