// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The guarded read of a whole file, and the comparison that tells whether a file still holds a
// text read before, on files larger than the piece it reads at a time.

#include "core/guarded_file.h"

#include <fcntl.h>

#include <string>

#include <gtest/gtest.h>

#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

std::string LargeText() {
    std::string text;
    for (int line = 0; text.size() < (200 << 10); ++line) text += "Key" + std::to_string(line) + "=value\n";
    return text;
}

Descriptor Open(const std::filesystem::path& file) { return Descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC)); }

TEST(GuardedFile, ReadsAWholeFile) {
    ScratchDir dir;
    for (const std::string& text : {std::string(), std::string("x"), LargeText()}) {
        dir.Put("f", text);
        const Descriptor fd = Open(dir.File("f"));
        const std::optional<FileBytes> read = ReadAll(fd.get());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->View(), text);
    }
}

struct HoldsCase {
    std::string name;
    std::string file;
    bool holds;
};

class FileHoldsTest : public ::testing::TestWithParam<HoldsCase> {};

TEST_P(FileHoldsTest, TellsWhetherTheFileHoldsTheTextAndNothingMore) {
    ScratchDir dir;
    dir.Put("f", GetParam().file);
    const Descriptor fd = Open(dir.File("f"));
    EXPECT_EQ(FileHolds(fd.get(), LargeText()), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(Files, FileHoldsTest, ::testing::Values(
    HoldsCase{"TheSameBytes", LargeText(), true},
    HoldsCase{"OneByteMore", LargeText() + "\n", false},
    HoldsCase{"OneByteLess", LargeText().substr(0, LargeText().size() - 1), false},
    HoldsCase{"TheLastByteOther", LargeText().substr(0, LargeText().size() - 1) + "x", false},
    HoldsCase{"TheFirstByteOther", "k" + LargeText().substr(1), false},
    HoldsCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<HoldsCase>& param) { return param.param.name; });

TEST(GuardedFile, AnEmptyFileHoldsTheEmptyText) {
    ScratchDir dir;
    dir.Put("f", "");
    const Descriptor fd = Open(dir.File("f"));
    EXPECT_TRUE(FileHolds(fd.get(), ""));
    EXPECT_FALSE(FileHolds(-1, ""));  // a read that fails
}

}  // namespace
}  // namespace zendrix
