# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the scenario runner on selftest/ and checks that it reports every
# scenario there as expected.txt says: the failures at their lines with their
# reasons, the passes, the totals, and a failing exit status.
#
#   cmake -DRUNNER=... -DSELFTEST=.../selftest -DWORK=<scratch folder> -P check-selftest.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The hang scenario reads this pipe; the runner's working directories are
# made under TMPDIR, so the pipe stands beside them.
execute_process(COMMAND mkfifo "${WORK}/hang.fifo" RESULT_VARIABLE fifo)
if(NOT fifo EQUAL 0)
  message(FATAL_ERROR "cannot make ${WORK}/hang.fifo")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK} "${RUNNER}" --timeout 2 .
  WORKING_DIRECTORY "${SELFTEST}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
message("${output}")

set(problems "")
if(NOT status EQUAL 1)
  string(APPEND problems "the runner exited with ${status}, expected 1\n")
endif()

file(STRINGS "${SELFTEST}/expected.txt" expected ENCODING UTF-8)
foreach(line IN LISTS expected)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    string(APPEND problems "missing from the report: ${line}\n")
  endif()
endforeach()

# Every working directory is removed after its scenario, a killed one too.
file(GLOB left "${WORK}/torgov-scenario-*")
if(left)
  string(APPEND problems "working directories left behind: ${left}\n")
endif()
file(REMOVE_RECURSE "${WORK}")

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
