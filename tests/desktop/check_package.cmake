# Makes the Debian package from the build and holds it to what a player's
# apt must see: the name, version and section, the libraries found by
# dpkg-shlibdeps together with what Qt loads by name, and the files under /usr.
# cmake -DBUILD_DIR=<build> -DOUT=<empty folder to fill> -P check_package.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE log
                ERROR_VARIABLE log)
# Named as Debian names it: torgov_2.5_amd64.deb on a PC.
file(GLOB deb ${OUT}/torgov_2.5_*.deb)
list(LENGTH deb made)
if(NOT status EQUAL 0 OR NOT made EQUAL 1)
  message(FATAL_ERROR "cpack made no torgov_2.5_<arch>.deb (${status}):\n${log}")
endif()

function(field name out)
  execute_process(COMMAND dpkg-deb --field ${deb} ${name} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

field(Package package)
field(Version version)
field(Section section)
field(Depends depends)
field(Recommends recommends)
field(Description description)
if(NOT package STREQUAL "torgov" OR NOT version STREQUAL "2.5" OR NOT section STREQUAL "games")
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

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
foreach(file
        ./usr/bin/torgov
        ./usr/share/applications/torgov.desktop
        ./usr/share/doc/torgov/README.md
        ./usr/share/icons/hicolor/scalable/apps/torgov.svg
        ./usr/share/metainfo/io.github.torgov.metainfo.xml
        ./usr/share/mime/packages/torgov-mime.xml)
  if(NOT contents MATCHES " ${file}\n")
    message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
  endif()
endforeach()
if(NOT contents MATCHES "-rwxr-xr-x root/root [ 0-9]+[^\n]* ./usr/bin/torgov\n")
  message(FATAL_ERROR "the game is not an executable owned by root:\n${contents}")
endif()
