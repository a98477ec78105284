#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A translated help has the English help's sections, links and pictures, in the same order.
# Usage: same_outline.sh zendrix.HLP zendrix.<language>.HLP
set -euo pipefail
outline() { grep -o -E '(id|name|href|src)="[^"]*"' "$1"; }
diff -u <(outline "$1") <(outline "$2")
