#include "core/ReadOnlyMapView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/ReadOnlyDictionary.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo {
namespace {

// An owner that keeps its map private and hands out a fresh view on every read.
template <class View> class Owner {
public:
    using Map = typename View::MapType;

    Owner() : map_(std::make_shared<Map>()) {}
    View Items() const { return map_; }
    Map& Edit() { return *map_; }
    void Replace(std::shared_ptr<Map> map) { map_ = std::move(map); }
    const std::shared_ptr<Map>& Raw() const { return map_; }

private:
    std::shared_ptr<Map> map_;
};

template <class View> class ReadOnlyMapViewTest : public testing::Test {};

using Views =
    testing::Types<ReadOnlyDictionary<int, std::string>, ReadOnlySortedDictionary<int, std::string>>;
TYPED_TEST_SUITE(ReadOnlyMapViewTest, Views);

TYPED_TEST(ReadOnlyMapViewTest, AViewOverNothingIsAValidValue) {
    using Map = typename TypeParam::MapType;
    TypeParam none;
    TypeParam alsoNone = std::shared_ptr<Map>();
    EXPECT_TRUE(none == nullptr);
    EXPECT_FALSE(none != nullptr);
    EXPECT_TRUE(none == std::shared_ptr<Map>());
    EXPECT_TRUE(none.Equals(alsoNone));
    EXPECT_EQ(none.GetHashCode(), alsoNone.GetHashCode());
    EXPECT_THROW((void)none.Count(), NullReferenceException);
    EXPECT_THROW((void)none.begin(), NullReferenceException);
    EXPECT_THROW((void)none.Keys(), NullReferenceException);
}

TYPED_TEST(ReadOnlyMapViewTest, EveryMutatorFailsAndLeavesTheMapAlone) {
    Owner<TypeParam> owner;
    owner.Edit().Add(1, "one");
    TypeParam view = owner.Items();
    EXPECT_TRUE(view.IsReadOnly());

    const std::vector<std::pair<const char*, std::function<void()>>> mutators{
        {"keyed write", [&] { view.Set(1, "x"); }},
        {"Add(key, value)", [&] { view.Add(2, "two"); }},
        {"Add(pair)",
         [&] {
             view.Add({2, "two"});
         }},
        {"Remove(key)", [&] { (void)view.Remove(1); }},
        {"Remove(pair)",
         [&] {
             (void)view.Remove({1, "one"});
         }},
        {"Clear", [&] { view.Clear(); }},
    };
    for (const auto& [name, mutate] : mutators) {
        SCOPED_TRACE(name);
        try {
            mutate();
            ADD_FAILURE() << "expected NotSupportedException";
        } catch (const NotSupportedException& error) {
            EXPECT_STREQ(error.what(), "Specified method is not supported.");
        }
        EXPECT_EQ(view.Count(), 1);
        EXPECT_EQ(view[1], "one");
    }
}

TYPED_TEST(ReadOnlyMapViewTest, ReadsDelegateToTheLiveMap) {
    Owner<TypeParam> owner;
    owner.Edit().Add(1, "one");
    TypeParam view = owner.Items();
    auto keys = view.Keys();

    owner.Edit().Add(2, "two"); // after the view was taken
    EXPECT_EQ(view.Count(), 2);
    EXPECT_EQ(view[2], "two");
    EXPECT_EQ(keys.Count(), 2);
    EXPECT_TRUE(view.ContainsKey(2));
    EXPECT_TRUE(view.ContainsValue("two"));
    EXPECT_TRUE(view.Contains({1, "one"}));
    EXPECT_FALSE(view.Contains({1, "two"})); // key present with another value

    std::string value = "stale";
    EXPECT_FALSE(view.TryGetValue(3, value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(view.TryGet(3), nullptr);
    EXPECT_THROW((void)view[3], KeyNotFoundException);

    std::vector<std::pair<int, std::string>> array(2);
    view.CopyTo(std::span(array), 0);
    EXPECT_EQ(array[1].second, "two");
}

TYPED_TEST(ReadOnlyMapViewTest, AnEarlierViewKeepsTheMapTheOwnerReplaced) {
    using Map = typename TypeParam::MapType;
    Owner<TypeParam> owner;
    owner.Edit().Add(1, "old");
    TypeParam earlier = owner.Items();
    auto earlierValues = earlier.Values();

    auto fresh = std::make_shared<Map>();
    fresh->Add(2, "new");
    owner.Replace(fresh); // the old map now lives only through the view and its collections

    EXPECT_EQ(earlier.Count(), 1);
    EXPECT_EQ(earlier[1], "old");
    EXPECT_EQ(*earlierValues.begin(), "old");
    EXPECT_EQ(owner.Items()[2], "new");
    EXPECT_FALSE(owner.Items().ContainsKey(1));
    earlier = TypeParam();
    EXPECT_EQ(*earlierValues.begin(), "old"); // the collection alone keeps the map alive
}

TYPED_TEST(ReadOnlyMapViewTest, EqualityIsTheIdentityOfTheWrappedMap) {
    using Map = typename TypeParam::MapType;
    Owner<TypeParam> owner;
    TypeParam first = owner.Items();
    TypeParam second = owner.Items();

    EXPECT_TRUE(first == owner.Raw()); // the view and the map it wraps
    EXPECT_TRUE(owner.Raw() == first);
    EXPECT_TRUE(first.Equals(second));
    EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
    EXPECT_EQ(std::hash<TypeParam>()(first), std::hash<TypeParam>()(second));

    TypeParam otherEmpty = std::make_shared<Map>();
    EXPECT_FALSE(first.Equals(otherEmpty)); // two empty maps are two instances
    EXPECT_TRUE(first != std::make_shared<Map>());
    EXPECT_FALSE(first.Equals(TypeParam()));
}

TEST(ReadOnlyMapViewOrderTest, HashViewsKeepInsertionOrderAndSortedViewsKeyOrder) {
    auto hash = std::make_shared<Dictionary<int, int>>();
    auto sorted = std::make_shared<SortedDictionary<int, int>>();
    for (int key : {30, 10, 20}) {
        hash->Add(key, key);
        sorted->Add(key, key);
    }
    ReadOnlyDictionary<int, int> hashView = hash;
    ReadOnlySortedDictionary<int, int> sortedView = sorted;
    std::vector<int> hashKeys;
    std::vector<int> sortedKeys;
    for (const auto& [key, value] : hashView)
        hashKeys.push_back(key);
    for (int key : sortedView.Keys())
        sortedKeys.push_back(key);
    EXPECT_EQ(hashKeys, (std::vector{30, 10, 20}));
    EXPECT_EQ(sortedKeys, (std::vector{10, 20, 30}));

    // A change made by the owner while a caller walks the view surfaces at the walk's next step.
    EXPECT_THROW(
        {
            for (const auto& pair : hashView) {
                if (pair.first == 30) hash->Remove(10);
            }
        },
        InvalidOperationException);
}

} // namespace
} // namespace Tarnwick::Skarvo
