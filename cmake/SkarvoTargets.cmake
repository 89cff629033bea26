# Shared compile settings for every library, test and tool of the project.
add_library(skarvo_options INTERFACE)
target_compile_options(skarvo_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_include_directories(skarvo_options INTERFACE ${PROJECT_SOURCE_DIR})
# An enumeration list of a few hundred members (the error codes) is one initializer of that many entries,
# checked at compile time for repeated numbers and names: more nesting and constant-evaluation steps than
# clang allows by default.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(skarvo_options INTERFACE -fbracket-depth=1024 -fconstexpr-steps=16777216)
endif()
# GCC 12 reports overlapping copies that cannot happen when a string literal is added before a temporary
# string ("(" + std::to_string(x)) in optimised builds; the warning is off for GCC 12 alone.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(skarvo_options INTERFACE -Wno-restrict)
endif()

# Release executables pack their relative relocations (DT_RELR) where the linker and the C library's loader
# can (a test program is linked so and run): a position-independent executable of this size otherwise
# carries about 1.5 MB of them, which the loader reads whole at every start and which stay resident.
include(CheckCXXSourceRuns)
set(CMAKE_REQUIRED_LINK_OPTIONS "-Wl,-z,pack-relative-relocs")
check_cxx_source_runs("int main() { return 0; }" SKARVO_LINKER_PACKS_RELOCS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(SKARVO_LINKER_PACKS_RELOCS)
  target_link_options(skarvo_options INTERFACE $<$<CONFIG:Release>:-Wl,-z,pack-relative-relocs>)
endif()

# Release builds put each function and object in its own section and the linker drops the sections nothing
# reaches: less code mapped and paged in at every start.
target_compile_options(skarvo_options INTERFACE $<$<CONFIG:Release>:-ffunction-sections -fdata-sections>)
target_link_options(skarvo_options INTERFACE $<$<CONFIG:Release>:-Wl,--gc-sections>)

if(SKARVO_SANITIZE)
  set(sanitizer_recover)
  if(SKARVO_SANITIZERS MATCHES "undefined")
    set(sanitizer_recover -fno-sanitize-recover=undefined)
  endif()
  target_compile_options(skarvo_options INTERFACE
    -fsanitize=${SKARVO_SANITIZERS} ${sanitizer_recover} -fno-omit-frame-pointer)
  target_link_options(skarvo_options INTERFACE -fsanitize=${SKARVO_SANITIZERS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Named from the build folder, where the compiler runs, so that the command is the same in every checkout.
    file(RELATIVE_PATH sanitizer_ignore ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/cmake/sanitizer-ignore.txt)
    target_compile_options(skarvo_options INTERFACE -fsanitize-ignorelist=${sanitizer_ignore})
  endif()
endif()

# Unity builds: each library compiles its files in batches of up to SKARVO_UNITY_BATCH files of one folder, one
# compiler run per batch, so that the headers its files share (the standard library, the engine, the model)
# are read and their inline code generated once per batch rather than once per file. A batch never spans two
# folders: a folder is a part of its library where the library has parts (the model), and the layer check
# tells the parts apart by their objects; and a file added to a folder reshuffles that folder's batches only.
# A file whose names would clash with a neighbour's compiles on its own (cmake/SkarvoUnityAlone.cmake);
# scripts/unity-check.py (ctest "unity") finds such clashes in the batches CMake writes, the quiet ones too
# (a helper of another signature that would become an overload of its neighbour's).
option(SKARVO_UNITY "Compile the libraries in batches of files (unity build)" ON)
set(SKARVO_UNITY_BATCH 8 CACHE STRING "Files per unity batch")
include(${CMAKE_CURRENT_LIST_DIR}/SkarvoUnityAlone.cmake)
# To gcc a file included into a batch is a header, and a class of it with a field of a type from the file's
# unnamed namespace draws -Wsubobject-linkage, although the class is never seen by another unit.
if(SKARVO_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(skarvo_options INTERFACE -Wno-subobject-linkage)
endif()
list(TRANSFORM SKARVO_LIBRARY_ALONE PREPEND ${PROJECT_SOURCE_DIR}/)

# skarvo_unity_groups(<target> <sources> <alone>): the target compiles in unity batches of up to
# SKARVO_UNITY_BATCH files of one folder; a source listed in <alone> keeps the batch its UNITY_GROUP property
# names, or compiles on its own without one.
function(skarvo_unity_groups target sources alone)
  # In group mode a source without a group compiles on its own.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(TRANSFORM sources REPLACE "^([^/])" "${CMAKE_CURRENT_SOURCE_DIR}/\\1")
  list(SORT sources)
  foreach(source ${sources})
    if(source IN_LIST alone)
      continue()
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${folder}" folder)
    if(NOT DEFINED count_${folder})
      set(count_${folder} 0)
    endif()
    math(EXPR batch "${count_${folder}} / ${SKARVO_UNITY_BATCH}")
    math(EXPR count_${folder} "${count_${folder}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${batch})
  endforeach()
endfunction()

# skarvo_library(NAME <target> SOURCES ... DEPS ...)
function(skarvo_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PUBLIC skarvo_options ${ARG_DEPS})
  if(SKARVO_UNITY)
    skarvo_unity_groups(${ARG_NAME} "${ARG_SOURCES}" "${SKARVO_LIBRARY_ALONE}")
  endif()
endfunction()
