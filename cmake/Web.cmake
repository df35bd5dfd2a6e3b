# The browser build (cmake/emscripten.cmake): the game as gomblo.js and gomblo.wasm, and the
# static site around it in site/, zipped as gomblo-VERSION-web.zip (target web_zip).
if(NOT EMSCRIPTEN)
  return()
endif()

add_subdirectory(src/forms/web)

add_executable(gomblo src/main_web.cpp)
gomblo_warnings(gomblo)
target_link_libraries(gomblo PRIVATE gomblo_game gomblo_web)
gomblo_web_program(gomblo)
target_link_options(gomblo PRIVATE
  # One function, createGomblo, which the page calls once its fonts are in.
  "SHELL:-s MODULARIZE=1" "SHELL:-s EXPORT_NAME=createGomblo" "SHELL:-s ENVIRONMENT=web"
  # Nothing evaluated from strings, so the page's CSP needs no 'unsafe-eval'.
  "SHELL:-s DYNAMIC_EXECUTION=0"
  "SHELL:-s FILESYSTEM=0" "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  # Memory starts with the program's data and its stack (56 + 64 KiB) and grows as the game
  # asks: to 256 KiB while the first window's pictures are filled at 648 x 497, more when they
  # are filled at a large size.
  "SHELL:-s INITIAL_MEMORY=131072" "SHELL:-s TOTAL_STACK=65536"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=[]")

set(GOMBLO_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(web_source ${PROJECT_SOURCE_DIR}/packaging/web)
set(site_static index.html gomblo.css page.js manifest.webmanifest)
set(site_icons icon-32.png icon-192.png icon-512.png icon-maskable-512.png)
set(site_fonts liberation-sans-regular.woff2 liberation-sans-bold.woff2)
set(site_files ${site_static} gomblo.js gomblo.wasm ${site_icons} ${site_fonts}
    LICENSE-LiberationSans.txt)

set(site_outputs)
foreach(file IN LISTS site_static)
  add_custom_command(OUTPUT ${GOMBLO_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_source}/${file} ${GOMBLO_SITE_DIR}/${file}
    DEPENDS ${web_source}/${file} VERBATIM)
  list(APPEND site_outputs ${GOMBLO_SITE_DIR}/${file})
endforeach()

add_custom_command(OUTPUT ${GOMBLO_SITE_DIR}/gomblo.js ${GOMBLO_SITE_DIR}/gomblo.wasm
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:gomblo>/gomblo.js
          $<TARGET_FILE_DIR:gomblo>/gomblo.wasm ${GOMBLO_SITE_DIR}
  DEPENDS gomblo VERBATIM)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
list(TRANSFORM site_icons PREPEND ${GOMBLO_SITE_DIR}/ OUTPUT_VARIABLE icon_outputs)
add_custom_command(OUTPUT ${icon_outputs}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/art/tools/icon_to_png.py ${GOMBLO_SITE_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/art/tools/icon_to_png.py ${PROJECT_SOURCE_DIR}/art/tools/icon_to_ico.py
          ${PROJECT_SOURCE_DIR}/art/icon.svg
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/art/tools
  COMMENT "Rendering the page's icons" VERBATIM)

# The fonts carry the characters of the game's texts.
file(GLOB game_sources ${PROJECT_SOURCE_DIR}/src/game/*.cpp ${PROJECT_SOURCE_DIR}/src/game/*.h)
list(TRANSFORM site_fonts PREPEND ${GOMBLO_SITE_DIR}/ OUTPUT_VARIABLE font_outputs)
add_custom_command(OUTPUT ${font_outputs}
  COMMAND Python3::Interpreter ${web_source}/subset_fonts.py ${GOMBLO_SITE_DIR} ${game_sources}
  DEPENDS ${web_source}/subset_fonts.py ${game_sources}
  COMMENT "Cutting Liberation Sans down to the game's characters" VERBATIM)
add_custom_command(OUTPUT ${GOMBLO_SITE_DIR}/LICENSE-LiberationSans.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-liberation/copyright
          ${GOMBLO_SITE_DIR}/LICENSE-LiberationSans.txt VERBATIM)

# The service worker keeps every file; its cache is named after their contents, so a new
# build replaces what an old visit kept.
list(TRANSFORM site_files PREPEND ${GOMBLO_SITE_DIR}/ OUTPUT_VARIABLE site_paths)
add_custom_command(OUTPUT ${GOMBLO_SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${GOMBLO_SITE_DIR} "-DFILES=${site_files}"
          -DTEMPLATE=${web_source}/sw.js.in -DVERSION=${PROJECT_VERSION}
          -P ${PROJECT_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  DEPENDS ${site_outputs} ${site_paths} ${web_source}/sw.js.in
          ${PROJECT_SOURCE_DIR}/cmake/WebServiceWorker.cmake VERBATIM)
add_custom_target(web_site ALL DEPENDS ${site_paths} ${GOMBLO_SITE_DIR}/sw.js)

set(GOMBLO_WEB_ZIP ${PROJECT_SOURCE_DIR}/gomblo-${PROJECT_VERSION}-web.zip)
add_custom_target(web_zip
  COMMAND ${CMAKE_COMMAND} -E rm -f ${GOMBLO_WEB_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${GOMBLO_WEB_ZIP} --format=zip -- ${site_files} sw.js
  WORKING_DIRECTORY ${GOMBLO_SITE_DIR}
  DEPENDS web_site
  COMMENT "Zipping the site as gomblo-${PROJECT_VERSION}-web.zip" VERBATIM)

# The page in Debian's Chromium and Firefox, driven by puppeteer-core from tools/web-test/
# (npm ci there; scripts/web does it): played with real input, and a storm of it.
set(web_test_dir ${PROJECT_SOURCE_DIR}/tools/web-test)
if(GOMBLO_TESTS AND EXISTS ${web_test_dir}/node_modules/puppeteer-core)
  set(play ${GOMBLO_NODE} ${web_test_dir}/play.js ${GOMBLO_SITE_DIR} --shots
      ${CMAKE_BINARY_DIR}/shots)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/shots)
  foreach(browser IN ITEMS chromium firefox)
    if(NOT EXISTS /usr/bin/${browser} AND NOT (browser STREQUAL firefox AND EXISTS /usr/bin/firefox-esr))
      message(WARNING "No ${browser}: the page is not played in it")
      continue()
    endif()
    # The page's own size (1:1), and a Chromebook's at its zoom.
    add_test(NAME WebPlay.${browser}.At648x497 COMMAND ${play} --browser ${browser})
    add_test(NAME WebPlay.${browser}.At1280x800 COMMAND ${play} --browser ${browser} --size 1280x800)
  endforeach()
  add_test(NAME WebPlay.chromium.At1024x768Ratio2 COMMAND ${play} --size 1024x768 --ratio 2)
  # The conformance table, run in the page with Chromium's own input, and with Firefox's
  # through WebDriver BiDi (no touch, no click count there).
  foreach(browser IN ITEMS chromium firefox)
    add_test(NAME WebConformance.${browser} COMMAND ${GOMBLO_NODE} ${web_test_dir}/conformance.js
             ${CMAKE_BINARY_DIR} ${GOMBLO_SITE_DIR} --browser ${browser})
  endforeach()
  # No WebAssembly, or the program file lost: the page's own message.
  add_test(NAME WebFailure.chromium COMMAND ${GOMBLO_NODE} ${web_test_dir}/failure.js
           ${GOMBLO_SITE_DIR} --shots ${CMAKE_BINARY_DIR}/shots)
  add_test(NAME WebWinner.chromium COMMAND ${GOMBLO_NODE} ${web_test_dir}/winner.js
           ${GOMBLO_SITE_DIR} --shots ${CMAKE_BINARY_DIR}/shots)
  # A teacher's bookmark: ?lock=1 and ?fullscreen=1, full screen at the first gesture.
  add_test(NAME WebSchool.chromium COMMAND ${GOMBLO_NODE} ${web_test_dir}/school.js
           ${GOMBLO_SITE_DIR} --shots ${CMAKE_BINARY_DIR}/shots)
  add_test(NAME WebStorm.chromium COMMAND ${GOMBLO_NODE} ${web_test_dir}/storm.js ${GOMBLO_SITE_DIR}
           --seconds 45 --shots ${CMAKE_BINARY_DIR}/shots)
  # Each browser takes both cores while it plays; the game's timing is part of the check.
  get_property(web_tests DIRECTORY PROPERTY TESTS)
  list(FILTER web_tests INCLUDE REGEX "^Web")
  set_tests_properties(${web_tests} PROPERTIES RUN_SERIAL TRUE TIMEOUT 180)
endif()

