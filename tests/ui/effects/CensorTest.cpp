#include <gtest/gtest.h>

#include <string>

#include "engine/Resources.h"
#include "ui/effects/Censor.h"

namespace Tarnwick::Skarvo::Client {
namespace {

WordFilter SampleFilter() {
    return WordFilter({"frog", "mild", "lamp", "aa", "moss"}, {"frogman"});
}

TEST(CensorTest, MasksBannedWordsInEveryPassAndShieldsWhiteListedOnes) {
    const WordFilter filter = SampleFilter();
    struct Case {
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {"My FROG", "My ****"},                     // case as typed is kept outside the mask
        {"frogman and frog", "frogman and ****"},   // the white list shields its word only
        {"fr0g", "****"},                           // pass 2: 0 as o
        {"m1ld", "****"},                           // pass 2: 1 as i
        {"1amp", "****"},                           // pass 3: 1 as l
        {"aaa", "**a"},                             // the search resumes after the mask
        {"mo$$", "****"},                           // $ as s
        {"Tadpoles are fine", "Tadpoles are fine"}, // nothing banned
        {"\u00C9frog \u00E9", "\u00C9**** \u00E9"}, // wide characters keep their positions
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filter.CensorText(c.text), c.masked) << c.text;
        EXPECT_EQ(filter.Contains(c.text), std::string(c.text) != c.masked) << c.text;
    }
    EXPECT_EQ(filter.CensorText(""), "");
    EXPECT_FALSE(filter.Contains(""));
}

TEST(CensorTest, ListFilesSplitAtEveryLineEndAndSkipEmptyEntries) {
    EXPECT_EQ(WordFilter::SplitLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A trailing line break leaves an empty entry, which would match everywhere: the filter drops it.
    const WordFilter filter(WordFilter::SplitLines("frog\n\n"), WordFilter::SplitLines("**\n"));
    ASSERT_EQ(filter.CensoredWords().size(), 1u);
    EXPECT_EQ(filter.CensorText("a frog"), "a ****");
    EXPECT_EQ(filter.CensorText("hello"), "hello");
}

TEST(CensorTest, TheSingletonReadsTheBuiltInListsAndAMissingListIsEmpty) {
    Motor::Resources::Clear();
    Motor::Resources::AddText(Censor::BlackListPath, "frog\r\nmoss\r\n");
    Censor::Instance()->Release();
    auto* censor = Censor::Instance();
    EXPECT_EQ(censor->CensorText("Frog"), "****");
    EXPECT_TRUE(censor->Contains("m0ss"));
    EXPECT_TRUE(censor->Filter().OKWords().empty());
    censor->Release();
    Motor::Resources::Clear();
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
