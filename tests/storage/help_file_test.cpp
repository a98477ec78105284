// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help's reader: its markup bounded in depth, its files read with the settings file's guards
// and only from the help's folder.

#include "storage/help_file.h"

#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "scratch_dir.h"

namespace zendrix {
namespace {

// Checks the two halves of the help's reader: the rewriting of markup so that its elements nest no
// deeper than a given depth, and the reading of pages and pictures from disk. The markup cases
// pair an input and a depth with the exact output, and one parameterized test compares whole
// strings. The file tests fill a scratch directory with links, a pipe and an oversized file, then
// check which reads are refused and, for pages, the reason given.
struct NestingCase {
    const char* name;
    std::string markup;
    int depth;
    std::string bounded;
};

std::string Repeat(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

class BoundNestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(BoundNestingTest, LeavesOutTheElementsTooDeepAndKeepsTheText) {
    EXPECT_EQ(BoundNesting(GetParam().markup, GetParam().depth), GetParam().bounded);
}

// In UpperCaseClosesLowerCase the inner div is past depth 1 and left out, so the first closer
// belongs to it and goes too, and y stays inside the outer div. In LessThanInTextStaysText,
// dropping the i element would join a loose less-than sign to the text after it and form a new
// tag, so such signs come out as entities. Rows and cells add no depth of their own, and nested
// tables have their own bound: of 500, kHelpTableNestingLimit stay.
INSTANTIATE_TEST_SUITE_P(Markup, BoundNestingTest, ::testing::Values(
    NestingCase{"ShallowUnchanged", "<p>a <b>b</b> <i>c</i></p>", 2, "<p>a <b>b</b> <i>c</i></p>"},
    NestingCase{"DeepCut", "<div><div><div>x</div></div></div>", 2, "<div><div>x</div></div>"},
    NestingCase{"AfterTheDeepPartTheDepthIsBack", "<b><i><u>x</u></i></b><i>y</i>", 1, "<b>x</b><i>y</i>"},
    NestingCase{"UpperCaseClosesLowerCase", "<DIV><div>x</DIV>y</div>", 1, "<DIV>xy</div>"},
    NestingCase{"InsideALeftOutElementOnlyTextAndPicturesStay", "<b><i>x<u>y</u><img src=a.png></i>z</b>", 1,
                "<b>xy<img src=a.png>z</b>"},
    NestingCase{"EmptyElementsStayAndAddNoDepth", "<b><br><img src=\"a.png\"><i>x</i></b>", 1, "<b><br><img src=\"a.png\">x</b>"},
    NestingCase{"SiblingsLeftOpenAddNoDepthAndAreClosed", "<ul><li>a<li>b<li>c</ul>", 2,
                "<ul><li>a</li><li>b</li><li>c</li></ul>"},
    NestingCase{"ACloserClosesWhatIsOpenInside", "<b><u><i>x</b>y", 5, "<b><u><i>x</i></u></b>y"},
    NestingCase{"QuotedGreaterThanStaysInTheTag", "<a title=\"1 > 0\"><b>x</b></a>", 1, "<a title=\"1 > 0\">x</a>"},
    NestingCase{"CommentsPassAsTheyAre", "<!-- <b><i> --><b>x</b>", 1, "<!-- <b><i> --><b>x</b>"},
    NestingCase{"StyleContentsPass", "<style>a > b { }</style><b>x</b>", 1, "<style>a > b { }</style><b>x</b>"},
    NestingCase{"DoctypePasses", "<!DOCTYPE html><html>x</html>", 1, "<!DOCTYPE html><html>x</html>"},
    NestingCase{"StrayCloserDropped", "</b>x", 3, "x"},
    NestingCase{"LessThanInTextStaysText", "1 < 2 <<i>b>x</b>", 0, "1 &lt; 2 &lt;b>x"},
    NestingCase{"UnclosedTagAtTheEnd", "<b><i title=\"x", 1, "<b>"},
    NestingCase{"FiveHundredTables",
                Repeat("<table><tr><td>", 500) + "deep" + Repeat("</td></tr></table>", 500), 24,
                Repeat("<table><tr><td>", kHelpTableNestingLimit) + "deep" +
                    Repeat("</td></tr></table>", kHelpTableNestingLimit)},
    NestingCase{"TablesBesideEachOtherAreNotNested", Repeat("<table><tr><td>x</td></tr></table>", 9), 3,
                Repeat("<table><tr><td>x</td></tr></table>", 9)},
    NestingCase{"ATableTooDeepGoesWithItsParts", "<b><table><tr><td>x</td></tr></table></b>", 1, "<b>x</b>"},
    NestingCase{"PartsOfAKeptTableAddNoDepth", "<table><tbody><tr><td><b>x</b></td></tr></tbody></table>", 2,
                "<table><tbody><tr><td><b>x</b></td></tr></tbody></table>"}),
    [](const ::testing::TestParamInfo<NestingCase>& tried) { return std::string(tried.param.name); });

TEST(HelpFile, ReadsTheShippedPageWhole) {
    std::string problem;
    // The page is found by swapping the extension of the settings file's path, so both must lie in
    // one directory under the same stem.
    const auto page = ReadHelpPage(std::filesystem::path(ZENDRIX_SHIPPED_INI).replace_extension(".HLP"), problem);
    ASSERT_TRUE(page) << problem;
    EXPECT_NE(page->find("help/figure.png"), std::string::npos);
    EXPECT_TRUE(problem.empty());
}

TEST(HelpFile, RefusesWhatIsNoRegularFileOrTooLarge) {
    ScratchDir dir;
    // Opening a pipe for reading normally blocks until a writer comes, and none does here: a
    // reader without a guard would hang.
    ASSERT_EQ(::mkfifo(dir.File("pipe.HLP").c_str(), 0600), 0);
    // The data of this device has no end, so the reader has to judge what the link leads to before
    // it reads.
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.HLP"));
    // The comma operator creates the empty file first, since resize_file needs one that exists.
    // Its size then becomes 1048577, one byte past the limit.
    std::filesystem::resize_file((dir.Put("large.HLP", ""), dir.File("large.HLP")), kHelpPageLimit + 1);
    const std::pair<const char*, std::string> cases[] = {
        {"pipe.HLP", "it is not a regular file"},
        {"zero.HLP", "it is not a regular file"},
        {"missing.HLP", "No such file or directory"},
        {"large.HLP", "it is 1048577 bytes, more than the 1048576 the help shows"},
    };
    for (const auto& [name, reason] : cases) {
        std::string problem;
        EXPECT_FALSE(ReadHelpPage(dir.File(name), problem)) << name;
        EXPECT_EQ(problem, reason) << name;
    }
}

TEST(HelpFile, ResourcesComeOnlyFromTheHelpFolder) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.File("help/pictures"));
    dir.Put("outside.png", "outside");
    dir.Put("help/pictures/inside.png", "inside");
    // The target is resolved from help/pictures, so two steps up lead out of the help folder
    // although the link's own name lies inside it.
    std::filesystem::create_symlink("../../outside.png", dir.File("help/pictures/link.png"));
    const std::filesystem::path folder = dir.File("help");
    // Steps upward are accepted when the path still ends inside the folder. An absolute name is
    // refused even for a file inside: joining one to a path with the slash operator would discard
    // the folder. The empty name and the single dot stand for the folder itself, not a file.
    const std::pair<std::string, bool> cases[] = {
        {"pictures/inside.png", true},
        {"pictures/../pictures/inside.png", true},
        {"../outside.png", false},
        {"pictures/../../outside.png", false},
        {dir.File("outside.png").string(), false},
        {dir.File("help/pictures/inside.png").string(), false},
        {"pictures/link.png", false},
        {"", false},
        {".", false},
    };
    for (const auto& [name, read] : cases) {
        std::string problem;
        const auto text = ReadHelpResource(folder, name, kHelpPictureLimit, problem);
        EXPECT_EQ(text.has_value(), read) << name;
        // EXPECT_EQ does not end the loop, so an unexpected refusal must not lead to reading an
        // empty optional.
        if (read && text) {
            EXPECT_EQ(*text, "inside") << name;
        }
    }
}

}  // namespace
}  // namespace zendrix
