# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game as from a terminal and holds its exit status and output to
# what is expected.
#   PROGRAM  the game's executable
#   ARGS     its arguments, parted by blanks
#   STATUS   the exit status expected
#   OUT      stdout exactly (optional)
#   HOLDS    a text stdout must hold (optional)
#   ERR      a text stderr must hold (optional; the toolkit may add its own lines)
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND "${PROGRAM}" ${args}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 30)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED OUT AND NOT out STREQUAL OUT)
  message(FATAL_ERROR "stdout:\n${out}\nexpected:\n${OUT}")
endif()
if(DEFINED HOLDS)
  string(FIND "${out}" "${HOLDS}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stdout:\n${out}\nshould hold:\n${HOLDS}")
  endif()
endif()
if(DEFINED ERR)
  string(FIND "${err}" "${ERR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr:\n${err}\nshould hold:\n${ERR}")
  endif()
endif()
