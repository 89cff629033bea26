#include "core/ReadOnlyList.h"
#include "core/StandardExceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo {
namespace {

TEST(ReadOnlyListTest, AViewOverNothingIsAValidValue) {
    ReadOnlyList<int> none;
    ReadOnlyList<int> alsoNone = std::shared_ptr<List<int>>();
    EXPECT_TRUE(none == nullptr);
    EXPECT_FALSE(none != nullptr);
    EXPECT_TRUE(none.Equals(alsoNone));
    EXPECT_THROW((void)none.Count(), NullReferenceException);
    EXPECT_THROW((void)none[0], NullReferenceException);
}

TEST(ReadOnlyListTest, EveryMutatorFailsAndLeavesTheListAlone) {
    auto list = std::make_shared<List<std::string>>(List<std::string>{"a", "b"});
    ReadOnlyList<std::string> view = list;
    EXPECT_TRUE(view.IsReadOnly());
    const std::vector<std::pair<const char*, std::function<void()>>> mutators{
        {"indexed write", [&] { view.Set(0, "x"); }}, {"Add", [&] { view.Add("c"); }},
        {"Insert", [&] { view.Insert(0, "c"); }},     {"Remove", [&] { (void)view.Remove("a"); }},
        {"RemoveAt", [&] { view.RemoveAt(0); }},      {"Clear", [&] { view.Clear(); }},
    };
    for (const auto& [name, mutate] : mutators) {
        SCOPED_TRACE(name);
        try {
            mutate();
            ADD_FAILURE() << "expected NotSupportedException";
        } catch (const NotSupportedException& error) {
            EXPECT_STREQ(error.what(), "Specified method is not supported.");
        }
        EXPECT_EQ(view.Count(), 2);
        EXPECT_EQ(view[0], "a");
    }
}

TEST(ReadOnlyListTest, ReadsTheLiveListAndKeepsAReplacedOne) {
    auto list = std::make_shared<List<int>>(List<int>{5, 7});
    ReadOnlyList<int> view = list;
    list->Add(9); // after the view was taken
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view[2], 9);
    EXPECT_EQ(view.IndexOf(7), 1);
    EXPECT_EQ(view.IndexOf(8), -1);
    EXPECT_TRUE(view.Contains(5));
    EXPECT_THROW((void)view[view.Count()], ArgumentOutOfRangeException);
    EXPECT_THROW((void)view[-1], ArgumentOutOfRangeException);
    std::vector<int> walked(view.begin(), view.end());
    EXPECT_EQ(walked, (std::vector{5, 7, 9}));

    EXPECT_TRUE(view == list);
    EXPECT_TRUE(view.Equals(ReadOnlyList<int>(list)));
    EXPECT_EQ(view.GetHashCode(), ReadOnlyList<int>(list).GetHashCode());
    EXPECT_FALSE(view.Equals(ReadOnlyList<int>(std::make_shared<List<int>>(*list))));

    list = std::make_shared<List<int>>(); // the owner replaces its list
    EXPECT_EQ(view.Count(), 3);
    EXPECT_TRUE(view != list);
}

} // namespace
} // namespace Tarnwick::Skarvo
