// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/log.h"

namespace zendrix::log {

namespace {

Sink sink = nullptr;

}  // namespace

void SetSink(Sink newSink) { sink = newSink; }

void Write(Area area, std::string_view message) {
    if (sink != nullptr) sink(area, message);
}

}  // namespace zendrix::log
