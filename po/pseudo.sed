# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
1s/^/[/
$s/$/]/
