# What `cpack` puts into the Debian package that the client's self-update installs.

include(GNUInstallDirs)

install(TARGETS korvane korvane-server korvane-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Captions and the server's schema are compiled in; the desktop needs files of its own, and the client the postcode
# table, which it reads from beside its program (bin/../share/korvane/).
install(FILES ${PROJECT_SOURCE_DIR}/resources/geo/postcodes-de.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane)
# korvane.png is korvane.svg drawn at 256 pixels (rsvg-convert -w 256).
set(desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${desktop}/korvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/korvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${desktop}/korvane.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${desktop}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR Korvane)
set(CPACK_PACKAGE_CONTACT "Korvane <korvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The summary is the first line of the package's description, this the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The German office client of a field-service product: master data, orders,
the planning board and the automatic planner. Also holds korvane-server, a
stand-in for the application server on SQLite, and korvane-demo, which fills
one with demo data.")
# The libraries come from dpkg-shlibdeps; what Qt loads or the client opens by name, it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-inter, fonts-material-design-icons-iconfont, libtimezonemap-data")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
