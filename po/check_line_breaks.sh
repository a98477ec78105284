#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# No message id of the catalogue breaks a line with a carriage return: gettext's tools warn of
# every such message, and a translator cannot tell it from "\n". A text that the player reads with
# "\r\n" says so where it is marked (core/catalogue.h). Usage: check_line_breaks.sh zendrix.pot
set -euo pipefail
pot=$1
# The lines of each msgid and msgid_plural, its continued strings included, that hold the escape
# \r (an odd number of backslashes before the r), with their line numbers.
found=$(awk '
  /^msgid(_plural)? / { in_id = 1 }
  /^msg(str|ctxt)/ { in_id = 0 }
  in_id && /^(msgid(_plural)? )?"/ && /(^|[^\\])(\\\\)*\\r/ { print FILENAME ":" FNR ": " $0 }
' "$pot")
if [ -n "$found" ]; then
  echo "message ids with a carriage return:"
  echo "$found"
  exit 1
fi
