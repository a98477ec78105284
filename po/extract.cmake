# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Extracts the catalogue from the sources: cmake -DXGETTEXT=... -DSOURCE_DIR=... -DSOURCE_LIST=...
# -DTEMPLATES=... -DMSGCAT=... -DVERSION=... -DOUTPUT=... -P extract.cmake. The sources, one a line in
# SOURCE_LIST, and the templates of the desktop entry and the metainfo, TEMPLATES, are named
# relative to SOURCE_DIR, so that the locations in the catalogue name the same files in every
# checkout; they name files without line numbers, so that the catalogue changes only when a text does.
include(${CMAKE_CURRENT_LIST_DIR}/run_gettext_tool.cmake)
cmake_path(ABSOLUTE_PATH OUTPUT)
cmake_path(ABSOLUTE_PATH SOURCE_LIST)
set(CMAKE_CURRENT_SOURCE_DIR ${SOURCE_DIR})
run_gettext_tool(${XGETTEXT} --qt --c++ --from-code=UTF-8 --add-location=file --sort-by-file
                 --package-name=Zendrix --package-version=${VERSION} --copyright-holder=Zendrix
                 --add-comments=TRANSLATORS: --keyword --keyword=Tr:1 --keyword=TrN:1,2
                 --flag=Tr:1:qt-format --flag=TrN:1:qt-format --flag=TrN:2:qt-format
                 --directory=${SOURCE_DIR} --files-from=${SOURCE_LIST} --output=${OUTPUT})
# The templates' texts join the same catalogue, so that each language's translation holds them
# too; xgettext knows their keys and elements from their names. Texts that both have, such as the
# game's name, are one message.
string(REPLACE " " ";" TEMPLATES "${TEMPLATES}")
run_gettext_tool(${XGETTEXT} --from-code=UTF-8 --add-location=file --add-comments=TRANSLATORS:
                 --directory=${SOURCE_DIR} --output=${OUTPUT}.templates ${TEMPLATES})
# Their texts are ASCII, so xgettext names no character set; they are read as the sources are.
file(READ ${OUTPUT}.templates templates_catalogue)
string(REPLACE "charset=CHARSET" "charset=UTF-8" templates_catalogue "${templates_catalogue}")
file(WRITE ${OUTPUT}.templates "${templates_catalogue}")
run_gettext_tool(${MSGCAT} --use-first --add-location=file --output-file=${OUTPUT} ${OUTPUT} ${OUTPUT}.templates)
file(REMOVE ${OUTPUT}.templates)
