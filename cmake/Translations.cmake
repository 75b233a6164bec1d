# The catalogues of po/: each language of po/LINGUAS is checked and compiled by msgfmt to
# locale/<language>/LC_MESSAGES/kelvaro.mo beside the executable, where the game finds it in
# the build tree, and installed to share/locale. The desktop entry and the metainfo are merged
# from the same catalogues; English is their own language, so en.po adds nothing to them.
include(GNUInstallDirs)
find_program(MSGFMT msgfmt REQUIRED)

set(po_dir ${CMAKE_SOURCE_DIR}/po)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${po_dir}/LINGUAS)
file(STRINGS ${po_dir}/LINGUAS linguas REGEX "^[^#]")
string(REGEX REPLACE "[ \t]+" ";" KELVARO_LINGUAS "${linguas}")

set(catalogues "")
foreach(lang IN LISTS KELVARO_LINGUAS)
  set(mo_dir ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES)
  add_custom_command(OUTPUT ${mo_dir}/kelvaro.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${mo_dir}
    COMMAND ${MSGFMT} --check -o ${mo_dir}/kelvaro.mo ${po_dir}/${lang}.po
    DEPENDS ${po_dir}/${lang}.po VERBATIM)
  list(APPEND catalogues ${mo_dir}/kelvaro.mo)
endforeach()
add_custom_target(kelvaro_catalogues ALL DEPENDS ${catalogues})

# msgfmt's merge reads <dir>/LINGUAS and <dir>/<language>.po: a folder of the others.
set(merge_dir ${CMAKE_BINARY_DIR}/po-merge)
set(merge_linguas ${KELVARO_LINGUAS})
list(REMOVE_ITEM merge_linguas en)
string(REPLACE ";" "\n" merge_list "${merge_linguas}")
file(MAKE_DIRECTORY ${merge_dir})
file(WRITE ${merge_dir}/LINGUAS "${merge_list}\n")
set(merge_po "")
foreach(lang IN LISTS merge_linguas)
  configure_file(${po_dir}/${lang}.po ${merge_dir}/${lang}.po COPYONLY)
  list(APPEND merge_po ${po_dir}/${lang}.po)
endforeach()

set(KELVARO_DESKTOP_FILE ${CMAKE_BINARY_DIR}/packaging/${KELVARO_APP_ID}.desktop)
set(KELVARO_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${KELVARO_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${KELVARO_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${KELVARO_APP_ID}.metainfo.xml.in @ONLY)
add_custom_command(OUTPUT ${KELVARO_DESKTOP_FILE}
  COMMAND ${MSGFMT} --desktop --template=${CMAKE_SOURCE_DIR}/packaging/${KELVARO_APP_ID}.desktop.in
          -d ${merge_dir} -o ${KELVARO_DESKTOP_FILE}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${KELVARO_APP_ID}.desktop.in ${merge_po} VERBATIM)
add_custom_command(OUTPUT ${KELVARO_METAINFO_FILE}
  COMMAND ${MSGFMT} --xml --template=${CMAKE_BINARY_DIR}/packaging/${KELVARO_APP_ID}.metainfo.xml.in
          -d ${merge_dir} -o ${KELVARO_METAINFO_FILE}
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/${KELVARO_APP_ID}.metainfo.xml.in ${merge_po} VERBATIM)
add_custom_target(kelvaro_desktop_files ALL DEPENDS ${KELVARO_DESKTOP_FILE} ${KELVARO_METAINFO_FILE})

foreach(lang IN LISTS KELVARO_LINGUAS)
  install(FILES ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES/kelvaro.mo
          DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES COMPONENT kelvaro)
endforeach()
