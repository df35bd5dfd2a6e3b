# Runs the game where no window can be opened and checks the one line it prints names the
# real cause. cmake -DPROGRAM=path/to/gomblo -DCASE=name -P StartupMessageTest.cmake

# A display nobody serves: a socket path that cannot exist.
set(nowhere "/nonexistent/gomblo-test:0")
set(clean --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          --unset=XDG_SESSION_TYPE --unset=QT_PLUGIN_PATH --unset=QT_QPA_PLATFORM_PLUGIN_PATH)

if(CASE STREQUAL "no-display")
  set(env)
  set(expected "no display found \\(DISPLAY is not set\\)")
elseif(CASE STREQUAL "missing-plugin")
  set(env QT_QPA_PLATFORM=nosuchplugin)
  set(expected "the Qt platform plugin \"nosuchplugin\" is not installed \\(installed: [^)]*xcb")
elseif(CASE STREQUAL "unreachable-display")
  set(env DISPLAY=${nowhere})
  set(expected "the display ${nowhere} could not be reached")
elseif(CASE STREQUAL "fallback-display")
  set(env "QT_QPA_PLATFORM=nosuchplugin\;xcb" DISPLAY=${nowhere})
  set(expected "the Qt platform plugin \"nosuchplugin\" is not installed \\([^)]*\\); the display ${nowhere} could not be reached")
elseif(CASE STREQUAL "xcb-without-display")
  set(env QT_QPA_PLATFORM=xcb)
  set(expected "no display found \\(DISPLAY is not set\\)")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${clean} ${env} ${PROGRAM}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 30)

string(REGEX MATCHALL "\n" newlines "${err}")
list(LENGTH newlines lines)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "${CASE}: exit status ${status}, expected 1; stderr:\n${err}")
endif()
if(NOT out STREQUAL "" OR NOT lines EQUAL 1)
  message(FATAL_ERROR "${CASE}: expected one line on stderr and nothing on stdout, got:\n"
                      "stdout: ${out}\nstderr: ${err}")
endif()
if(NOT err MATCHES "^Gomblo [^\n]*${expected}")
  message(FATAL_ERROR "${CASE}: the line does not say \"${expected}\":\n${err}")
endif()
message(STATUS "${CASE}: ${err}")
