# Runs scripts/setup as a user without root on a made-up system, with stand-ins for the
# system's commands, and checks what it installs or says.
# cmake -DSOURCE=top-of-source -DWORK=scratch-dir -DCASE=name -P SetupScriptTest.cmake

set(bin ${WORK}/${CASE}/bin)
file(REMOVE_RECURSE ${WORK}/${CASE})
file(MAKE_DIRECTORY ${bin})
set(log ${WORK}/${CASE}/log)

function(stand_in name body)
  file(WRITE ${bin}/${name} "#!/bin/sh\n${body}\n")
  file(CHMOD ${bin}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

foreach(tool grep sh)
  find_program(path_${tool} ${tool} REQUIRED)
  file(CREATE_LINK ${path_${tool}} ${bin}/${tool} SYMBOLIC)
endforeach()
stand_in(id "echo 1000")
# Nothing is installed, except gomblo-present.
stand_in(dpkg-query "[ \"\$3\" = gomblo-present ] && printf 'install ok installed' && exit 0; exit 1")
stand_in(apt-get "echo \"apt-get \$*\" >> ${log}")
set(args --play)

if(CASE STREQUAL "without-sudo")
  set(status 1)
  set(expected "^sudo is not installed[^\n]*su -c 'apt-get update && apt-get install -y cmake make g\\+\\+ qt6-base-dev qt6-qpa-plugins fonts-liberation pkgconf libcanberra-dev'[^\n]*\n$")
  set(expected_log "")
elseif(CASE STREQUAL "with-sudo")
  stand_in(sudo "echo \"sudo \$*\" >> ${log}")
  set(args --play gomblo-present extra-tool)
  set(status 0)
  set(expected "")
  set(expected_log "^sudo apt-get update -q\nsudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends cmake make g\\+\\+ qt6-base-dev qt6-qpa-plugins fonts-liberation pkgconf libcanberra-dev extra-tool\n$")
elseif(CASE STREQUAL "tests-too")
  stand_in(sudo "echo \"sudo \$*\" >> ${log}")
  set(args "")
  set(status 0)
  set(expected "")
  set(expected_log "install [^\n]*fonts-liberation pkgconf libcanberra-dev libgtest-dev libbenchmark-dev python3\n$")
elseif(CASE STREQUAL "not-debian")
  file(REMOVE ${bin}/dpkg-query ${bin}/apt-get)
  set(status 1)
  set(expected "^This is not a Debian or Ubuntu system[^\n]*README.md[^\n]*\n$")
  set(expected_log "")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

find_program(bash bash REQUIRED)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PATH=${bin} ${bash} ${SOURCE}/scripts/setup ${args}
  RESULT_VARIABLE result
  OUTPUT_QUIET
  ERROR_VARIABLE err
  TIMEOUT 30)
set(calls "")
if(EXISTS ${log})
  file(READ ${log} calls)
endif()

if(NOT result EQUAL status)
  message(FATAL_ERROR "${CASE}: exit status ${result}, expected ${status}; stderr:\n${err}")
endif()
if(NOT err MATCHES "${expected}" OR (expected STREQUAL "" AND NOT err STREQUAL ""))
  message(FATAL_ERROR "${CASE}: stderr does not match \"${expected}\":\n${err}")
endif()
if(NOT calls MATCHES "${expected_log}" OR (expected_log STREQUAL "" AND NOT calls STREQUAL ""))
  message(FATAL_ERROR "${CASE}: the commands run were not \"${expected_log}\":\n${calls}")
endif()
