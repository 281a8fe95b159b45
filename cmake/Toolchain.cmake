# The language level, warnings and build speed-ups that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave fields at their defaults on purpose; g++ 12 misreports string concatenation as overlap.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror -Wno-missing-field-initializers -Wno-restrict)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Linked by the engine and so by all that stands on it. The asset tools stay unsanitised.
add_library(clover_sanitizers INTERFACE)
if(CLOVER_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(clover_sanitizers INTERFACE ${sanitizers} -D_GLIBCXX_ASSERTIONS)
    target_link_options(clover_sanitizers INTERFACE ${sanitizers})
endif()

# Most of a file's compile time goes on its headers, so a unity build compiles the files of one folder as one unit.
# A new file regroups only its own folder.
set(CLOVER_FILES_PER_UNIT 16)
if(CMAKE_UNITY_BUILD)
    # g++ takes every included file for a header, where a base or field from an anonymous namespace would be a fault.
    add_compile_options(-Wno-subobject-linkage)
endif()

# Gives the sources of `target` their unity groups: one for each folder, and even runs of files for a big one.
function(clover_group_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        file(GLOB files ${folder}/*.cpp)
        list(LENGTH files count)
        math(EXPR units "(${count} + ${CLOVER_FILES_PER_UNIT} - 1) / ${CLOVER_FILES_PER_UNIT}")
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${folder})
        string(MAKE_C_IDENTIFIER ${name} name)
        set(index 0)
        foreach(file IN LISTS files)
            math(EXPR unit "${index} * ${units} / ${count}")
            set_property(SOURCE ${file} PROPERTY UNITY_GROUP ${name}_${unit})
            math(EXPR index "${index} + 1")
        endforeach()
    endforeach()
endfunction()

# Sets `variable` to every .cpp file below the given folders.
function(clover_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()
