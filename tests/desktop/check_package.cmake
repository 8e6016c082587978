# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the Debian package from the build and holds it to what a player's
# apt must see: the name, version and section, the maintainer, the libraries
# found by dpkg-shlibdeps together with what Qt loads by name, exactly the
# expected files under /usr, and Debian's own checker without a single error
# or warning. The project's address is the same everywhere it is written.
# cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<sources> -DOUT=<empty folder to fill>
#       -DVERSION=<x.y> -DCONTACT=<address> -DLINTIAN=<lintian> -P check_package.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE log
                ERROR_VARIABLE log)
# Named as Debian names it: torgov_2.5_amd64.deb on a PC.
file(GLOB deb ${OUT}/torgov_${VERSION}_*.deb)
list(LENGTH deb made)
if(NOT status EQUAL 0 OR NOT made EQUAL 1)
  message(FATAL_ERROR "cpack made no torgov_${VERSION}_<arch>.deb (${status}):\n${log}")
endif()

function(field name out)
  execute_process(COMMAND dpkg-deb --field ${deb} ${name} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

field(Package package)
field(Version version)
field(Section section)
field(Maintainer maintainer)
field(Depends depends)
field(Recommends recommends)
field(Description description)
if(NOT package STREQUAL "torgov" OR NOT version STREQUAL "${VERSION}" OR NOT section STREQUAL "games")
  message(FATAL_ERROR "package '${package}' version '${version}' section '${section}'")
endif()
foreach(needed libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libqt6charts6 libsqlite3-0 libstdc\\+\\+6)
  if(NOT depends MATCHES "(^|, )${needed}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${needed}: ${depends}")
  endif()
endforeach()
if(NOT recommends MATCHES "qt6-translations-l10n")
  message(FATAL_ERROR "Recommends lacks Qt's translations: ${recommends}")
endif()
if(NOT description MATCHES "Торгованец" OR NOT description MATCHES "business")
  message(FATAL_ERROR "description not in both languages: ${description}")
endif()

# One address for the project: the maintainer's, the AppStream contact, the
# changelog's and the copyright's, the manual page's, and the one the game's
# help window gives (wherever in the game's sources it is kept).
if(NOT CONTACT MATCHES "^[a-z0-9._-]+@[a-z0-9-]+(\\.[a-z0-9-]+)+$" OR CONTACT MATCHES "localhost")
  message(FATAL_ERROR "the project address '${CONTACT}' is not an address mail can reach")
endif()
if(NOT maintainer MATCHES "^[^<>]+ <${CONTACT}>$")
  message(FATAL_ERROR "the maintainer '${maintainer}' is not at ${CONTACT}")
endif()
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(game_contact "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "kContact[^\"]*\"[^\"]+\"")
  if(lines)
    string(REGEX MATCH "kContact[^\"]*\"([^\"]+)\"" _ "${lines}")
    set(game_contact ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT game_contact STREQUAL "${CONTACT}")
  message(FATAL_ERROR "the game's help gives '${game_contact}', the package ${CONTACT}")
endif()
foreach(file data/io.github.torgov.metainfo.xml docs/changelog docs/copyright docs/torgov.6)
  file(READ ${SOURCE_DIR}/${file} text)
  string(REGEX MATCHALL "[A-Za-z0-9._-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+" addresses "${text}")
  list(REMOVE_DUPLICATES addresses)
  if(NOT addresses STREQUAL "${CONTACT}")
    message(FATAL_ERROR "${file} gives '${addresses}', the package ${CONTACT}")
  endif()
endforeach()

# Exactly these files, and the game an executable owned by root.
execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
string(REGEX MATCHALL "[^\n]+" entries "${contents}")
set(files)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^d")
    string(REGEX REPLACE "^.* \\./" "/" path "${entry}")
    list(APPEND files ${path})
  endif()
endforeach()
list(SORT files)
set(expected
    /usr/games/torgov
    /usr/share/applications/torgov.desktop
    /usr/share/doc/torgov/README.md
    /usr/share/doc/torgov/changelog.gz
    /usr/share/doc/torgov/copyright
    /usr/share/icons/hicolor/scalable/apps/torgov.svg
    /usr/share/man/man6/torgov.6.gz
    /usr/share/metainfo/io.github.torgov.metainfo.xml
    /usr/share/mime/packages/torgov-mime.xml)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "the package holds other files than expected:\n${contents}")
endif()
if(NOT contents MATCHES "-rwxr-xr-x root/root [ 0-9]+[^\n]* ./usr/games/torgov\n")
  message(FATAL_ERROR "the game is not an executable owned by root:\n${contents}")
endif()

# The menu entry of the package starts the game where the package puts it.
execute_process(COMMAND dpkg-deb -x ${deb} ${OUT}/root RESULT_VARIABLE status)
file(STRINGS ${OUT}/root/usr/share/applications/torgov.desktop exec REGEX "^Exec=")
if(NOT status EQUAL 0 OR NOT exec STREQUAL "Exec=/usr/games/torgov %f")
  message(FATAL_ERROR "the package's menu entry starts '${exec}'")
endif()

# The changelog is the one of this version.
file(STRINGS ${SOURCE_DIR}/docs/changelog top LIMIT_COUNT 1)
if(NOT top MATCHES "^torgov \\(${VERSION}\\) ")
  message(FATAL_ERROR "docs/changelog starts with '${top}', not version ${VERSION}")
endif()

# Debian's checker: no error and no warning. The package carries no
# overrides, and any the machine's lintian might read are ignored.
execute_process(COMMAND ${LINTIAN} --no-override --fail-on error,warning --display-level ">=warning"
                        --tag-display-limit 0 ${deb}
                RESULT_VARIABLE status OUTPUT_VARIABLE tags ERROR_VARIABLE tags)
if(NOT status EQUAL 0 OR tags MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian finds the package unfit (${status}):\n${tags}")
endif()
