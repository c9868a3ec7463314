# Install rules and the Debian package (CPack's DEB generator): the game as Debian lays out games.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian wants manual pages and changelogs compressed, without a time stamp in the gzip header.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
foreach(name zelmar.6 ru/zelmar.6 changelog)
  get_filename_component(folder ${PACKAGING_OUT}/${name} DIRECTORY)
  add_custom_command(OUTPUT ${PACKAGING_OUT}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_SOURCE_DIR}/packaging/${name} > ${PACKAGING_OUT}/${name}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${name} VERBATIM)
  list(APPEND PACKAGING_FILES ${PACKAGING_OUT}/${name}.gz)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${PACKAGING_FILES})

install(TARGETS zelmar_installed RUNTIME DESTINATION games)
install(FILES app/resources/zelmar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 22 24 32 48 64 128)
  install(FILES app/resources/ICON${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME zelmar.png)
endforeach()
# The 128 px icon drawn at 2x is the 256 px one software centres prefer.
install(FILES app/resources/ICON128@2x.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
  RENAME zelmar.png)
install(FILES packaging/example.zelmar.zelmar.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PACKAGING_OUT}/zelmar.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PACKAGING_OUT}/ru/zelmar.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6)
install(FILES packaging/copyright ${PACKAGING_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zelmar developers <dev@zelmar.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill game for converting decimal numbers into binary")
set(CPACK_PACKAGE_DESCRIPTION "Rows of eight bit cells stack up from the bottom of the board, each
showing its target number in decimal. The player clicks the cells to spell
the number in binary before the board fills up; every sixth cleared row
raises the level. The best results are kept in a top-ten table for each
user. The game speaks Russian on a Russian desktop and English on any
other.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_PROGRAM ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/strip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://zelmar.example")
# Libraries come from dpkg-shlibdeps; the fonts are named because the game's look is drawn with them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
