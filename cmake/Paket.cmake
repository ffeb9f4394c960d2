# Installation and the Debian package: the programs under /usr/bin, the
# delivered data and the handbook under /usr/share, a menu entry with an icon
# for each of the three programs. `cmake --build build --target paket` builds
# the handbook and the package build/schuetzenfest_VERSION_ARCH.deb.
include(GNUInstallDirs)
# The package needs the programs and the handbook, not every test: `paket`
# builds those, and installing does not wait for the whole build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(SUITE_DATEN_ZIEL ${CMAKE_INSTALL_DATADIR}/schuetzenfest)

install(TARGETS Vovazidurarad Planwerk Anzeigetafel ErstelleDatenbanken ErstelleDemoFest
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The programs carry what they need; these are the office's copies to read
# and to edit (the language tables belong in the festival's folder).
install(FILES data/SPRACH_TABELLE.DEU data/SPRACH_TABELLE.FRA data/SPRACH_TABELLE.ITA
        DESTINATION ${SUITE_DATEN_ZIEL})
install(FILES paket/Vovazidurarad.desktop paket/Planwerk.desktop paket/Anzeigetafel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES paket/icons/vovazidurarad.svg paket/icons/planwerk.svg paket/icons/anzeigetafel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The menu entries name it there.
install(PROGRAMS paket/im-festordner DESTINATION lib/schuetzenfest)
# Made by the target `handbuch`, which `paket` builds first.
install(DIRECTORY ${CMAKE_BINARY_DIR}/handbuch/html/ DESTINATION ${SUITE_DATEN_ZIEL}/handbuch OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME schuetzenfest)
set(CPACK_PACKAGE_VENDOR "Schützenfest-Team")
set(CPACK_PACKAGE_CONTACT "Schützenfest-Team <schuetzenfest@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Software eines Schützenfestes: Büro, Einrichtung und Live-Resultate")
set(CPACK_PACKAGE_DESCRIPTION "Vovazidurarad (festival office: registration, entries, results, rankings, cards and labels), Planwerk (configuration: competitions, limits, payouts, formats) and Anzeigetafel (live results for phones and hall screens) on one Firebird database.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Libraries linked are found by dpkg-shlibdeps; these are loaded at run time
# or started: the embedded engine, gbak and nbackup, Qt's Firebird and MySQL drivers,
# its dialogs' translations and the metric-compatible fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "firebird3.0-server-core, firebird3.0-utils, libqt6sql6-ibase, libqt6sql6-mysql, qt6-translations-l10n, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "firebird3.0-server")
set(CPACK_STRIP_FILES ON)
include(CPack)

add_custom_target(paket
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Debian package of the suite"
  VERBATIM)
add_dependencies(paket Vovazidurarad Planwerk Anzeigetafel ErstelleDatenbanken ErstelleDemoFest)
if(TARGET handbuch)
  add_dependencies(paket handbuch)
endif()
