# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a player's machine gets: the game, its manual page, icon and menu
# entry, the description for software centres, the saved-game file type, the
# README, the copyright and the changelog. Tests, benchmarks and tools stay in
# the build tree.
include(GNUInstallDirs)

include(${CMAKE_CURRENT_LIST_DIR}/identity.cmake)

# Debian keeps games apart from other programs: /usr/games, not /usr/bin.
set(TORGOV_INSTALL_GAMESDIR games CACHE PATH "Folder of the game's program, under the prefix")

install(TARGETS torgov RUNTIME DESTINATION ${TORGOV_INSTALL_GAMESDIR})
# The shipped game binds its libraries at start and keeps their table
# read-only from then on, as Debian's hardened builds do.
target_link_options(torgov PRIVATE LINKER:-z,relro,-z,now)

# The menu entry starts the program by its full path: /usr/games is not on
# every PATH (root's, or a session started without a login shell). The path
# is the one of this install, so the entry is written when installing, in a
# folder of its own for each place installed to: the tests install and make
# the package at the same time.
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/${TORGOV_INSTALL_GAMESDIR}/torgov\")
  file(READ \"${PROJECT_SOURCE_DIR}/data/torgov.desktop\" entry)
  string(REPLACE \"\\nExec=torgov \" \"\\nExec=\${program} \" entry \"\${entry}\")
  string(SHA1 place \"\$ENV{DESTDIR}\${program}\")
  set(made \"${PROJECT_BINARY_DIR}/install/\${place}/torgov.desktop\")
  file(WRITE \"\${made}\" \"\${entry}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"\${made}\")
")

install(FILES ${PROJECT_SOURCE_DIR}/data/torgov.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/${TORGOV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/torgov-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The manual page and the changelog go compressed as Debian wants them: at
# the highest level and without the file's name and time, so the same
# sources give the same bytes.
find_program(GZIP gzip REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
set(compressed)
foreach(doc torgov.6 changelog)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/install/${doc}.gz
    COMMAND ${GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/docs/${doc} > ${PROJECT_BINARY_DIR}/install/${doc}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/${doc}
    COMMENT "Compressing ${doc}"
    VERBATIM)
  list(APPEND compressed ${PROJECT_BINARY_DIR}/install/${doc}.gz)
endforeach()
add_custom_target(torgov-docs ALL DEPENDS ${compressed})

install(FILES ${PROJECT_BINARY_DIR}/install/torgov.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The licence's full text is /usr/share/common-licenses/GPL-3 on every Debian
# machine; the copyright file names it.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/copyright
              ${PROJECT_BINARY_DIR}/install/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: `make package` (or `cpack` in build/) writes
# build/torgov_2.5_amd64.deb. The menu, the icon cache, the manual pages'
# index and the file types are refreshed by the triggers of the packages that
# own those folders, so the package needs no scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torgov)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Torgovanets developers")
set(CPACK_PACKAGE_CONTACT "${TORGOV_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Торгованец: экономическая игра / business and life simulation")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installs into the package's folder through DESTDIR, so the install's own
# prefix, the one the menu entry names, is /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TORGOV_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TORGOV_HOMEPAGE})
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
