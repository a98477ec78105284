#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the loads a soak run's summary counts and how many of them raced another run's save.
#   loads_checked.sh RUN_OUTPUT
set -euo pipefail
summary=$(grep '^zendrix-soak: ' "$1")
loads=$(sed -n 's/.* \([0-9]*\) loads (.*/\1/p' <<<"$summary")
raced=$(sed -n "s/.* \([0-9]*\) raced another run's save.*/\1/p" <<<"$summary")
echo "${loads:-0} ${raced:-0}"
