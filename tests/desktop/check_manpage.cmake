# SPDX-License-Identifier: GPL-3.0-or-later
#
# Holds the manual page to the program: man reads it without a single
# warning, every option and the file argument of `torgov --help` are in it,
# it names no option the program does not know, and it is the page of the
# version the program reports. The page is read as man shows it to a player,
# where an option must read exactly as it is typed.
# cmake -DGAME=<torgov> -DPAGE=<torgov.6> -DMAN=<man> -P check_manpage.cmake
cmake_minimum_required(VERSION 3.25)

# The page is Russian and English: it reads in a UTF-8 terminal.
set(ENV{LC_ALL} C.UTF-8)
set(ENV{QT_QPA_PLATFORM} offscreen)

execute_process(COMMAND ${MAN} -l --warnings ${PAGE} RESULT_VARIABLE status
                OUTPUT_QUIET ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man -l --warnings ${PAGE} (${status}):\n${warnings}")
endif()

# One line a paragraph and no hyphenation: each word whole, as typed.
set(ENV{MANWIDTH} 1000)
execute_process(COMMAND ${MAN} -l --no-hyphenation --no-justification ${PAGE}
                RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR page STREQUAL "")
  message(FATAL_ERROR "man could not show ${PAGE}:\n${errors}")
endif()

function(ask option out)
  execute_process(COMMAND ${GAME} ${option} RESULT_VARIABLE status OUTPUT_VARIABLE said
                  ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GAME} ${option} failed (${status}):\n${errors}")
  endif()
  set(${out} "${said}" PARENT_SCOPE)
endfunction()
ask(--help help)
ask(--version version)

# The options as a list of words: "-h", "--help", ...; an option starts a
# word after a blank, a comma, a bracket or a bar.
function(options_in text out)
  string(REGEX MATCHALL "(^|[\n ,|[])--?[a-z][-a-z]*" found "${text}")
  set(options)
  foreach(option IN LISTS found)
    string(REGEX REPLACE "^[\n ,|[]" "" option "${option}")
    list(APPEND options ${option})
  endforeach()
  list(REMOVE_DUPLICATES options)
  set(${out} ${options} PARENT_SCOPE)
endfunction()

options_in("${help}" help_options)
options_in("${page}" page_options)
if(NOT help_options)
  message(FATAL_ERROR "no options found in --help:\n${help}")
endif()
foreach(option IN LISTS help_options)
  if(NOT option IN_LIST page_options)
    message(FATAL_ERROR "the manual page lacks ${option} of --help:\n${help}")
  endif()
endforeach()
foreach(option IN LISTS page_options)
  if(NOT option IN_LIST help_options)
    message(FATAL_ERROR "the manual page names ${option}, which --help does not know:\n${help}")
  endif()
endforeach()

# The saved game the program may start with, as the help's usage line names it.
string(REGEX MATCH "\\[([^] ]+\\.trg)\\]" _ "${help}")
set(file_argument "${CMAKE_MATCH_1}")
if(file_argument STREQUAL "" OR NOT page MATCHES "\\[${file_argument}\\]")
  message(FATAL_ERROR "the manual page lacks [${file_argument}] of --help:\n${help}")
endif()

string(STRIP "${version}" version)
if(NOT page MATCHES "${version}")
  message(FATAL_ERROR "the manual page is not the one of '${version}'")
endif()
