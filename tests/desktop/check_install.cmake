# Installs the build into a fresh folder and holds the result to what a
# player's machine must get: each file in its place, nothing from the tests
# or tools, and the files pointing at each other by the right names.
# cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder to fill> -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
    bin/torgov
    share/applications/torgov.desktop
    share/doc/torgov/README.md
    share/icons/hicolor/scalable/apps/torgov.svg
    share/metainfo/io.github.torgov.metainfo.xml
    share/mime/packages/torgov-mime.xml)
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT found)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found_lines "${found}")
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  message(FATAL_ERROR "installed:\n  ${found_lines}\nexpected:\n  ${expected_lines}")
endif()

if(NOT IS_DIRECTORY ${PREFIX}/bin OR NOT EXISTS ${PREFIX}/bin/torgov)
  message(FATAL_ERROR "the game is not in bin")
endif()
execute_process(COMMAND test -x ${PREFIX}/bin/torgov RESULT_VARIABLE not_executable)
if(NOT not_executable EQUAL 0)
  message(FATAL_ERROR "bin/torgov is not executable")
endif()

# The menu entry starts the installed program with the installed icon; the
# description launches that entry and names the file type the entry opens.
file(STRINGS ${PREFIX}/share/applications/torgov.desktop exec REGEX "^Exec=")
file(STRINGS ${PREFIX}/share/applications/torgov.desktop icon REGEX "^Icon=")
file(STRINGS ${PREFIX}/share/applications/torgov.desktop mime REGEX "^MimeType=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_program "${exec}")
string(REGEX REPLACE "^Icon=" "" icon_name "${icon}")
if(NOT EXISTS ${PREFIX}/bin/${exec_program})
  message(FATAL_ERROR "the menu entry starts '${exec_program}', not installed in bin")
endif()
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
