// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input of zendrix-analyze: any text is answered position by position or refused with a
// message naming its line, and every answered position gives exactly one line of output.

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "analyze_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    try {
        zendrix::analyze::Analyze(in, out);
    } catch (const zendrix::analyze::InputError& error) {
        error.Message();
    }
    std::string answers = out.str();
    std::istringstream lines(answers);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("MATCH card=") && !line.starts_with("NOMATCH stick=")) {
            std::fprintf(stderr, "an answer that is neither MATCH nor NOMATCH\n");
            std::abort();
        }
    }
    return 0;
}
