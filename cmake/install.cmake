# What a player's machine gets: the game, its icon, its menu entry, the
# description for software centres, the saved-game file type and the README.
# Tests, benchmarks and tools stay in the build tree.
include(GNUInstallDirs)

set(TORGOV_APP_ID io.github.torgov)

install(TARGETS torgov RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/torgov.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/torgov.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${TORGOV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/torgov-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: `make package` (or `cpack` in build/) writes
# build/torgov_2.5_amd64.deb. The menu, the icon cache and the file types are
# refreshed by the triggers of the packages that own those folders, so the
# package needs no scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torgov)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Torgovanets developers")
set(CPACK_PACKAGE_CONTACT "Torgovanets developers <torgov@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Торгованец: экономическая игра / business and life simulation")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is the package's first line; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Пошаговая экономическая игра и симулятор жизни. Вы живёте сезон за сезоном:
покупаете недвижимость и предприятия, нанимаете работников, кладёте деньги
в банк, торгуете акциями, играете в казино и поднимаетесь по служебной
лестнице, пока не победите, не разоритесь или не умрёте.

A turn-based business and life simulation in Russian: buy property and
businesses, hire staff, bank, trade shares, gamble in the casino and climb the
social ladder season by season until you win, go bankrupt or die.")
# The libraries the game links are found by dpkg-shlibdeps; what Qt loads by
# name at run time it cannot see: the drawing of the scalable icon, and Qt's
# Russian for the standard buttons (without it they read in English).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
