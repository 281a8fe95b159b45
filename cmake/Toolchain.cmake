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

# Sets `variable` to every .cpp file below the given folders.
function(clover_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()
