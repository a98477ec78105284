# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs TOOL with ARGS ("|" between arguments) and INPUT on standard input; checks the exit
# status, standard output against EXPECTED_OUTPUT (when that file exists) and standard error
# against EXPECTED_STDERR.
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${TOOL} ${arguments} INPUT_FILE ${INPUT}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}; standard error: ${errors}")
endif()
if(EXISTS ${EXPECTED_OUTPUT})
  file(READ ${EXPECTED_OUTPUT} expected)
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "output:\n${output}\nexpected:\n${expected}")
  endif()
endif()
if(EXPECTED_STDERR)
  string(FIND "${errors}" "${EXPECTED_STDERR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error:\n${errors}\ndoes not contain:\n${EXPECTED_STDERR}")
  endif()
elseif(NOT errors STREQUAL "")
  message(FATAL_ERROR "unexpected standard error:\n${errors}")
endif()
