# `make install`: the game, its assets, a desktop entry, icons (the SVG and PNGs rendered here
# from it), AppStream metadata and a man page, under CMAKE_INSTALL_PREFIX (DESTDIR honoured).
include(GNUInstallDirs)

set(ZB_DIST_DIR "${CMAKE_BINARY_DIR}/dist")
if(ZB_HOMEPAGE_URL)
  set(ZB_HOMEPAGE_XML "  <url type=\"homepage\">${ZB_HOMEPAGE_URL}</url>\n")
else()
  set(ZB_HOMEPAGE_XML "")
endif()
configure_file(dist/zurbike.desktop.in "${ZB_DIST_DIR}/${ZB_APP_ID}.desktop" @ONLY)
configure_file(dist/zurbike.metainfo.xml.in "${ZB_DIST_DIR}/${ZB_APP_ID}.metainfo.xml" @ONLY)
configure_file(dist/zurbike.6.in "${ZB_DIST_DIR}/zurbike.6" @ONLY)

set(ZB_ICON_SVG "${CMAKE_SOURCE_DIR}/assets/art/icon/zurbike.svg")
set(ZB_ICON_SIZES 16 24 32 48 64 128 256 512)
add_executable(iconrender tools/iconrender/iconrender.cpp)
target_link_libraries(iconrender PRIVATE PkgConfig::SDL2)
set(icon_pngs)
foreach(size IN LISTS ZB_ICON_SIZES)
  set(png "${ZB_DIST_DIR}/icons/${size}/${ZB_APP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ZB_DIST_DIR}/icons/${size}"
    COMMAND iconrender "${ZB_ICON_SVG}" "${png}" ${size}
    DEPENDS iconrender "${ZB_ICON_SVG}" VERBATIM)
  list(APPEND icon_pngs "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(zurbike_icons ALL DEPENDS ${icon_pngs})

install(TARGETS zurbike RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY assets/ DESTINATION "${CMAKE_INSTALL_DATADIR}/zurbike/assets")
install(FILES "${ZB_DIST_DIR}/${ZB_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${ZB_ICON_SVG}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
  RENAME "${ZB_APP_ID}.svg")
install(FILES "${ZB_DIST_DIR}/${ZB_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${ZB_DIST_DIR}/zurbike.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# Into a live prefix (no DESTDIR) the desktop learns of the new icon and entry at once.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    find_program(ZB_ICON_CACHE gtk-update-icon-cache)
    find_program(ZB_DESKTOP_DB update-desktop-database)
    if(ZB_ICON_CACHE)
      execute_process(COMMAND "${ZB_ICON_CACHE}" -q -t -f "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor")
    endif()
    if(ZB_DESKTOP_DB)
      execute_process(COMMAND "${ZB_DESKTOP_DB}" -q "${CMAKE_INSTALL_PREFIX}/share/applications")
    endif()
  endif()
]])

add_test(NAME install.desktop_game
  COMMAND "${CMAKE_SOURCE_DIR}/tests/install/install_test.sh" "${CMAKE_BINARY_DIR}" "${ZB_APP_ID}")

add_test(NAME install.window_class
  COMMAND "${CMAKE_SOURCE_DIR}/tests/install/window_test.sh" "$<TARGET_FILE:zurbike>" "${ZB_APP_ID}")
set_tests_properties(install.window_class PROPERTIES SKIP_RETURN_CODE 77)
# Under the sanitizers the game's exit status carries the leak check: the GL stack behind SDL's
# accelerated renderer (Mesa, LLVM) and libdbus keep allocations to the end, so the window is
# drawn in software and libdbus's leftovers are suppressed. The class and icon are the same.
if(ZURBIKE_SANITIZE)
  set_tests_properties(install.window_class PROPERTIES ENVIRONMENT
    "SDL_RENDER_DRIVER=software;SDL_FRAMEBUFFER_ACCELERATION=0;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/install/lsan.supp:print_suppressions=0")
endif()
