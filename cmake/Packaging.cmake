# Installing Gomblo on a desktop (`cmake --install`), and its Debian package (`cpack -G DEB`).

include(GNUInstallDirs)

# The name the desktop knows the game by: the desktop entry, the AppStream data and the icon
# carry it, and src/main_qt.cpp gives it to the toolkit. The window class stays "Gomblo".
set(GOMBLO_APP_ID it.gomblo.Gomblo)
# Debian's games policy puts games in /usr/games; systems whose PATH lacks it may pass "bin".
set(GOMBLO_INSTALL_GAMESDIR "games" CACHE STRING "Where the program goes, below the prefix")
set(GOMBLO_MAINTAINER "Gomblo developers <gomblo@gomblo.it>" CACHE STRING
    "Who answers for the Debian package")

install(TARGETS gomblo RUNTIME DESTINATION ${GOMBLO_INSTALL_GAMESDIR})
install(FILES packaging/${GOMBLO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${GOMBLO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES art/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${GOMBLO_APP_ID}.svg)

# The PNG icons are filled at build time from the icon drawing the game itself holds, so they
# can never drift from it; the filling is the Qt backend's, with smooth edges.
set(gomblo_icon_sizes 16 22 24 32 48 64 128 256)
set(gomblo_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
add_executable(gomblo_render_icon packaging/render_icon.cpp)
gomblo_warnings(gomblo_render_icon)
target_link_libraries(gomblo_render_icon PRIVATE gomblo_art gomblo_qt)
set(gomblo_icon_pngs)
foreach(side IN LISTS gomblo_icon_sizes)
  list(APPEND gomblo_icon_pngs ${gomblo_icon_dir}/${side}x${side}.png)
  install(FILES ${gomblo_icon_dir}/${side}x${side}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
          RENAME ${GOMBLO_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${gomblo_icon_pngs}
  COMMAND gomblo_render_icon ${gomblo_icon_dir} ${gomblo_icon_sizes}
  DEPENDS gomblo_render_icon
  COMMENT "Rendering the icon as PNG"
  VERBATIM)

# The manual page and the changelog go in compressed, as Debian wants them.
set(gomblo_doc_dir ${CMAKE_CURRENT_BINARY_DIR}/doc)
set(gomblo_gzipped)
foreach(pair "gomblo.6;gomblo.6" "changelog;changelog")
  list(GET pair 0 source)
  set(out ${gomblo_doc_dir}/${source}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gomblo_doc_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${source}
            ${gomblo_doc_dir}/${source}
    COMMAND gzip -9nf ${gomblo_doc_dir}/${source}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${source}
    VERBATIM)
  list(APPEND gomblo_gzipped ${out})
endforeach()
add_custom_target(gomblo_desktop_files ALL DEPENDS ${gomblo_icon_pngs} ${gomblo_gzipped})

install(FILES ${gomblo_doc_dir}/gomblo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${gomblo_doc_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gomblo)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gomblo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Gomblo developers")
set(CPACK_PACKAGE_CONTACT "${GOMBLO_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Libraries come from the binary; what it loads at run time it cannot name: the Qt platform
# plugins that open a window, and the Arial-compatible fonts its texts are laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# The bell a wrong drop rings is the sound theme's, played through libcanberra, which the game
# loads when the first bell rings (so no library dependency names it): without either the game
# falls back to the toolkit's beep, and plays on. Through libcanberra-pulse it reaches the
# desktop's sound server rather than the sound card alone.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra0, sound-theme-freedesktop, libcanberra-pulse")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "balloon sorting game for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "Coloured balloons appear one by one; the child drags each balloon into the
basket of the same colour. Every right basket fills the score bar a little,
and a full bar passes the level. Seven levels change how fast the balloons
come. All of the game's texts are in Italian.")
include(CPack)
