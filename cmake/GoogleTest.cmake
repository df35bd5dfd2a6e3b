# GoogleTest for the tests. A native build uses the system's library; a cross-build has no
# library for the target, so it builds GoogleTest from Debian's sources (package googletest)
# with the cross compiler.
if(CMAKE_CROSSCOMPILING)
  set(GOMBLO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
  if(NOT EXISTS ${GOMBLO_GOOGLETEST_SOURCE}/googletest/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${GOMBLO_GOOGLETEST_SOURCE}: "
                        "install Debian's googletest, or set GOMBLO_GOOGLETEST_SOURCE")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Only gtest itself (it names its targets GTest::gtest and GTest::gtest_main), no gmock;
  # SYSTEM keeps warnings from its headers out of our tests' builds.
  add_subdirectory(${GOMBLO_GOOGLETEST_SOURCE}/googletest ${CMAKE_BINARY_DIR}/googletest
                   EXCLUDE_FROM_ALL SYSTEM)
  # Listing the tests runs the test program, here under the emulator: do it when CTest
  # starts rather than at every build, so a build needs no Wine.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
