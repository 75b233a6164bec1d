# The installed layout and the Debian packages: kelvaro, the game, and
# kelvaro-buttons, the button gallery a player does not need. Installed, the game
# finds its sounds and help page in ../share/kelvaro beside bin/; the gallery
# reads nothing from there, so neither package needs the other.
include(GNUInstallDirs)

set(KELVARO_APP_ID com.example.Kelvaro)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
# The catalogues, and the desktop entry and metainfo merged from them.
include(${CMAKE_SOURCE_DIR}/cmake/Translations.cmake)
# The manual pages and the changelog take the project's version.
set(configured ${CMAKE_BINARY_DIR}/packaging)
foreach(f kelvaro.6 kelvaro-buttons.1 changelog)
  configure_file(${packaging}/${f}.in ${configured}/${f} @ONLY)
endforeach()

install(TARGETS kelvaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kelvaro)
install(FILES ${KELVARO_PROGRAM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvaro COMPONENT kelvaro)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT kelvaro)
foreach(page IN LISTS KELVARO_HELP_PAGES)
  get_filename_component(page_dir ${page} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/${page} DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvaro/${page_dir}
          COMPONENT kelvaro)
endforeach()
install(FILES ${KELVARO_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT kelvaro)
install(FILES ${KELVARO_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT kelvaro)
install(TARGETS kelvaro-buttons RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kelvaro-buttons)

# The manual page and the changelog go compressed, as Debian's tools expect;
# -n keeps the bytes free of the build's time.
set(compressed "")
foreach(f kelvaro.6 kelvaro-buttons.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${f}.gz
    COMMAND sh -c "gzip -9n -c '${configured}/${f}' > '${CMAKE_BINARY_DIR}/${f}.gz'"
    DEPENDS ${configured}/${f} VERBATIM)
  list(APPEND compressed ${CMAKE_BINARY_DIR}/${f}.gz)
endforeach()
add_custom_target(kelvaro_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/kelvaro.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT kelvaro)
install(FILES ${CMAKE_BINARY_DIR}/kelvaro-buttons.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT kelvaro-buttons)
# Each package carries the copyright and the changelog in its own doc folder.
foreach(component kelvaro kelvaro-buttons)
  install(FILES ${packaging}/copyright ${CMAKE_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${component} COMPONENT ${component})
endforeach()
install(FILES ${packaging}/lintian/kelvaro DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT kelvaro)

set(CPACK_GENERATOR DEB)
# One package per component, from one cpack run.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VENDOR "The Kelvaro team")
set(CPACK_PACKAGE_CONTACT "The Kelvaro team <kelvaro@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.com/kelvaro/)
set(CPACK_DEBIAN_PACKAGE_SOURCE kelvaro)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces both programs draw with: the game's captions and every message box
# in AR PL UMing, the gallery's labels in DejaVu Sans (bold and oblique too).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-arphic-uming, fonts-dejavu-core, fonts-dejavu-extra")

# The first line of a description is the package's summary; CPack indents the rest.
set(CPACK_DEBIAN_KELVARO_PACKAGE_NAME kelvaro)
set(CPACK_DEBIAN_KELVARO_PACKAGE_SECTION games)
set(CPACK_DEBIAN_KELVARO_DESCRIPTION
  "animal tile matching game against the clock\nKelvaro lays 140 animal tiles on a board with an empty lane around it. Two\ntiles with the same animal leave the board when a path of at most three\nstraight lines joins them through empty cells. Twelve levels against a\nclock, help moves, reshuffled boards, pause and restart, in a skinned\nwindow that opens where it was left.")
set(CPACK_DEBIAN_KELVARO-BUTTONS_PACKAGE_NAME kelvaro-buttons)
set(CPACK_DEBIAN_KELVARO-BUTTONS_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_KELVARO-BUTTONS_DESCRIPTION
  "gallery of the Kelvaro game's skinned button\nkelvaro-buttons shows every look of the skinned button the game is built\nwith: eight styles in seven shapes, check boxes, option groups, pictures,\ngradients and disabled buttons. A design mode shows what a form designer\nwould see and saves the layout; --render writes each look as a PNG picture\nwithout a display. It is meant for the game's programmers, not its players.")
include(CPack)
