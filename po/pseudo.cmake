# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The test-only pseudo-translation: cmake -DMSGINIT=... -DMSGFILTER=... -DLANGUAGE=... -DPOT=...
# -DOUTPUT=... -P pseudo.cmake. Every text is its English one in brackets.
include(${CMAKE_CURRENT_LIST_DIR}/run_gettext_tool.cmake)
# The tools read the catalogue in UTF-8, as it is written, and write their notes in English.
set(ENV{LC_ALL} C.UTF-8)
run_gettext_tool(${MSGINIT} --no-translator --locale=${LANGUAGE} --input=${POT} --output-file=${OUTPUT}.english)
run_gettext_tool(${MSGFILTER} --keep-header --input=${OUTPUT}.english --output-file=${OUTPUT}
                 sed -f ${CMAKE_CURRENT_LIST_DIR}/pseudo.sed)
