#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Zendrix with everything it reads (help pictures, catalogues)
# and starts it, passing on its arguments: scripts/run.sh --version starts no window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target zendrix_play
exec build/release/bin/zendrix "$@"
