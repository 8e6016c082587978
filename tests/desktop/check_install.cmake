# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a fresh folder and holds the result to what a
# player's machine must get: each file in its place, nothing from the tests
# or tools, and the files pointing at each other by the right names.
# cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<sources> -DPREFIX=<empty folder to fill>
#       -DDESKTOP_FILE_VALIDATE=<tool> -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
    games/torgov
    share/applications/torgov.desktop
    share/doc/torgov/README.md
    share/doc/torgov/changelog.gz
    share/doc/torgov/copyright
    share/icons/hicolor/scalable/apps/torgov.svg
    share/man/man6/torgov.6.gz
    share/metainfo/io.github.torgov.metainfo.xml
    share/mime/packages/torgov-mime.xml)
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT found)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found_lines "${found}")
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  message(FATAL_ERROR "installed:\n  ${found_lines}\nexpected:\n  ${expected_lines}")
endif()

execute_process(COMMAND test -x ${PREFIX}/games/torgov RESULT_VARIABLE not_executable)
if(NOT not_executable EQUAL 0)
  message(FATAL_ERROR "games/torgov is not executable")
endif()

# The menu entry starts the installed program by its full path, with the
# installed icon; the description launches that entry and names the file type
# the entry opens.
set(entry ${PREFIX}/share/applications/torgov.desktop)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry} RESULT_VARIABLE status
                OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints)
if(NOT status EQUAL 0 OR NOT complaints STREQUAL "")
  message(FATAL_ERROR "the installed menu entry does not validate:\n${complaints}")
endif()
file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} icon REGEX "^Icon=")
file(STRINGS ${entry} mime REGEX "^MimeType=")
if(NOT exec STREQUAL "Exec=${PREFIX}/games/torgov %f")
  message(FATAL_ERROR "the menu entry does not start the installed game: ${exec}")
endif()
string(REGEX REPLACE "^Icon=" "" icon_name "${icon}")
if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/${icon_name}.svg)
  message(FATAL_ERROR "the menu entry shows icon '${icon_name}', not installed")
endif()
file(READ ${PREFIX}/share/metainfo/io.github.torgov.metainfo.xml metainfo)
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]+)</launchable>" _ "${metainfo}")
if(NOT EXISTS ${PREFIX}/share/applications/${CMAKE_MATCH_1})
  message(FATAL_ERROR "the description launches '${CMAKE_MATCH_1}', not installed")
endif()
file(READ ${PREFIX}/share/mime/packages/torgov-mime.xml types)
string(REGEX MATCH "<mime-type type=\"([^\"]+)\"" _ "${types}")
set(type ${CMAKE_MATCH_1})
# file(STRINGS) keeps the entry's semicolons as "\;".
if(NOT mime MATCHES "[=;]${type}\\\\?;")
  message(FATAL_ERROR "the menu entry does not open '${type}': ${mime}")
endif()
if(NOT metainfo MATCHES "<mediatype>${type}</mediatype>")
  message(FATAL_ERROR "the description does not name '${type}'")
endif()

# The compressed manual page and changelog are the sources, byte for byte.
foreach(pair "share/man/man6/torgov.6.gz=torgov.6" "share/doc/torgov/changelog.gz=changelog")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 installed)
  list(GET pair 1 source)
  execute_process(COMMAND gzip -dc ${PREFIX}/${installed} OUTPUT_VARIABLE unpacked
                  RESULT_VARIABLE status)
  file(READ ${SOURCE_DIR}/docs/${source} original)
  if(NOT status EQUAL 0 OR NOT unpacked STREQUAL original)
    message(FATAL_ERROR "${installed} is not docs/${source}")
  endif()
endforeach()
