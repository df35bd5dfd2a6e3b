# How every target of ours is compiled: its warnings, and for each layer the include root that
# keeps it from naming the headers of the layers above it.

# The warnings of the compilers that know them, on our own code only; errors under GOMBLO_WERROR.
function(gomblo_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(GOMBLO_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  elseif(MSVC)
    target_compile_options(${target} PRIVATE /W4)
    if(GOMBLO_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  endif()
endfunction()

# Each layer sees only its own headers and those of the layers it links: a layer's include root
# in the build tree (include/<target>/<folder>/) holds a one-line header for each header the
# target lists among its sources, which includes the real one by its full path. So the game and
# the component layer cannot even name a backend's or the toolkit's header. Plain files rather
# than links, so that a Windows host builds the same way; the compiler's dependency lists name
# the real header, so editing it rebuilds whatever includes it.
function(gomblo_include_root target folder)
  cmake_path(APPEND CMAKE_BINARY_DIR include ${target} ${folder} OUTPUT_VARIABLE dir)
  cmake_path(NORMAL_PATH dir)
  string(REGEX REPLACE "/$" "" dir "${dir}")
  get_target_property(sources ${target} SOURCES)
  set(wanted)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.h$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                 OUTPUT_VARIABLE header)
      cmake_path(GET header FILENAME name)
      list(APPEND wanted ${dir}/${name})
      set(forward_${name} ${header})
    endif()
  endforeach()
  # What the list no longer names goes, and so do the links older builds made (writing through
  # one would overwrite the real header).
  file(GLOB present LIST_DIRECTORIES false ${dir}/*)
  foreach(file IN LISTS present)
    if(IS_SYMLINK ${file} OR NOT file IN_LIST wanted)
      file(REMOVE ${file})
    endif()
  endforeach()
  foreach(file IN LISTS wanted)
    cmake_path(GET file FILENAME name)
    # Rewritten only when it changes, so a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${file} CONTENT "#include \"${forward_${name}}\"\n" @ONLY)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${CMAKE_BINARY_DIR}/include/${target})
  else()
    target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/include/${target})
  endif()
endfunction()

# A layer's library: warnings, and its include root for the headers in `folder`.
function(gomblo_layer target folder)
  gomblo_warnings(${target})
  gomblo_include_root(${target} ${folder})
endfunction()
