# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one of gettext's tools and fails with it; its warnings are the build's.
function(run_gettext_tool)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE errors)
  string(REGEX REPLACE "^Created [^\n]*\n*" "" errors "${errors}")
  if(errors)
    message(WARNING "${errors}")
  endif()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGV0} failed")
  endif()
endfunction()
