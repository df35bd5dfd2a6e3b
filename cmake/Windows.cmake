# The Windows build's own parts (the MinGW-w64 cross-build): the program's resources, its
# installer and portable zip, and the measurements against a bare Win32 window.
if(NOT WIN32)
  return()
endif()
add_subdirectory(packaging/windows)
if(GOMBLO_BENCH)
  add_subdirectory(bench/windows)
endif()
