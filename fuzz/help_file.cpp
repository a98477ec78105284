// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help's reader on any file content: the page read from a file, and its markup bounded at any
// depth. The bounded page grows by no more than its '<' written as "&lt;", and bounding it again
// leaves it as it is: nothing in it is still too deep.

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "input_file.h"
#include "storage/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int depth = input.ConsumeIntegralInRange<int>(0, zendrix::kHelpNestingLimit + 2);
    const std::string markup = input.ConsumeRemainingBytesAsString();

    const std::string bounded = zendrix::BoundNesting(markup, depth);
    if (bounded.size() > 4 * markup.size()) zendrix::Fail("the bounded markup grew more than its '<' do");
    if (zendrix::BoundNesting(bounded, depth) != bounded) zendrix::Fail("the bounded markup is still too deep");

    std::string problem;
    const auto page = zendrix::ReadHelpPage(zendrix::WriteInputFile(markup), problem);
    if (!page) zendrix::Fail(("a help file that fits is refused: " + problem).c_str());
    if (*page != zendrix::BoundNesting(markup)) zendrix::Fail("the page read is not the file's markup bounded");
    return 0;
}
