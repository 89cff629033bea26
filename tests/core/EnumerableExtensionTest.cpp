/*
 * Tests helpers that walk a sequence, with as much attention to when things happen as to the
 * results. Logs filled by the callbacks record which elements were visited, how often a conversion
 * ran and in what order key and value were made. The error cases separate a missing sequence, a
 * missing action, a repeated key and a null value. DeepCopy is checked for independence from its
 * source by writing through the copy.
 */
#include "core/EnumerableExtension.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/List.h"
#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo {
namespace {

struct Record {
    int id;
    std::string name;
};

// A sequence whose elements are made as the walk reaches them, as a generator's are.
struct MadeOnTheWay {
    // Has just the three operations that a range-based for loop needs. Reading an element writes
    // to the trace, so a helper that read one twice, or gathered all of them first, would change
    // the log.
    struct Iterator {
        int value;
        std::vector<std::string>* trace;
        int operator*() const {
            trace->push_back("make " + std::to_string(value));
            return value;
        }
        Iterator& operator++() {
            ++value;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return value != other.value; }
    };
    int first;
    // One past the final element: {1, 4} yields 1, 2 and 3.
    int last;
    // Not owned; the vector must outlive the walk.
    std::vector<std::string>* trace;
    Iterator begin() const { return {first, trace}; }
    Iterator end() const { return {last, trace}; }
};

struct Cloneable {
    std::shared_ptr<Cloneable> Clone() const { return std::make_shared<Cloneable>(*this); }
    int value = 0;
};

TEST(EnumerableExtensionTest, ForEachStopsAtTheFailingElement) {
    std::vector<int> called;
    EXPECT_THROW(EnumerableExtension::ForEach(std::vector{1, 2, 3},
                                              [&](int value) {
                                                  // Recorded before the throw, so the list ends with
                                                  // the failing element itself and 3 is missing.
                                                  called.push_back(value);
                                                  if (value == 2) throw std::runtime_error("stop");
                                              }),
                 std::runtime_error);
    EXPECT_EQ(called, (std::vector{1, 2}));

    // A computed sequence is produced step by step during the walk.
    std::vector<std::string> trace;
    EnumerableExtension::ForEach(MadeOnTheWay{1, 4, &trace},
                                 [&](int value) { trace.push_back("use " + std::to_string(value)); });
    // The alternating entries prove that each element is used before the next one is made.
    EXPECT_EQ(trace, (std::vector<std::string>{"make 1", "use 1", "make 2", "use 2", "make 3", "use 3"}));
}

TEST(EnumerableExtensionTest, ForEachNeedsItsSequenceAndAnActionOnceThereIsAnElement) {
    std::function<void(int)> absent;
    // An empty action is tolerated while there is nothing to call it with; the next line shows the
    // same action failing as soon as one element exists.
    EXPECT_NO_THROW(EnumerableExtension::ForEach(std::vector<int>(), absent));
    EXPECT_THROW(EnumerableExtension::ForEach(std::vector{1}, absent), NullReferenceException);
    // The action is valid here, so the exception comes from the null list alone.
    EXPECT_THROW(EnumerableExtension::ForEach(std::shared_ptr<List<int>>(), [](int) {}),
                 NullReferenceException);

    auto list = std::make_shared<List<int>>(List<int>{1, 2});
    // The action changes the list being walked, which the list's iterator reports instead of
    // carrying on.
    EXPECT_THROW(EnumerableExtension::ForEach(list, [&](int) { list->Add(0); }), InvalidOperationException);
}

TEST(EnumerableExtensionTest, FirstOrDefaultStopsAtTheFirstMatch) {
    std::vector<std::string> asked;
    int conversions = 0;
    // Accepts "c" as well as "b", so a log that ends at "b" shows the search stopped at its first
    // match.
    auto isBOrC = [&](const std::string& value) {
        asked.push_back(value);
        return value == "b" || value == "c";
    };
    // Counts its calls: it must run once for the match, and not at all when the fallback is
    // returned as given.
    auto upper = [&](const std::string& value) {
        ++conversions;
        return value + "!";
    };
    std::vector<std::string> letters{"a", "b", "c"};
    EXPECT_EQ(EnumerableExtension::FirstOrDefault(letters, isBOrC, upper, "none"), "b!");
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(conversions, 1);

    conversions = 0;
    EXPECT_EQ(EnumerableExtension::FirstOrDefault(std::vector<std::string>{"x"}, isBOrC, upper, "none"),
              "none");
    EXPECT_EQ(conversions, 0);
}

TEST(EnumerableExtensionTest, ToSortedDictionaryOrdersByKeyAndRefusesRepeats) {
    std::vector<Record> records{{7, "seven"}, {3, "three"}, {5, "five"}};
    auto byId = EnumerableExtension::ToSortedDictionary(
        records, [](const Record& r) { return r.id; }, [](const Record& r) { return r.name; });
    std::vector<int> keys(byId.Keys().begin(), byId.Keys().end());
    EXPECT_EQ(keys, (std::vector{3, 5, 7}));
    EXPECT_EQ(byId[5], "five");

    // Repeats key 3. The build must fail instead of letting the later record replace "three".
    records.push_back({3, "again"});
    EXPECT_THROW(EnumerableExtension::ToSortedDictionary(
                     records, [](const Record& r) { return r.id; }, [](const Record& r) { return r.name; }),
                 ArgumentException);

    // The key is produced before the value of each element.
    std::vector<std::string> order;
    EnumerableExtension::ToSortedDictionary(
        std::vector{1},
        [&](int v) {
            order.push_back("key");
            return v;
        },
        [&](int v) {
            order.push_back("value");
            return v;
        });
    EXPECT_EQ(order, (std::vector<std::string>{"key", "value"}));
}

TEST(EnumerableExtensionTest, DeepCopyClonesEveryValueIntoASortedMap) {
    Dictionary<int, std::shared_ptr<Cloneable>> original;
    // Added with the larger key first, so reading 1, 9 from the copy shows sorting and not
    // insertion order.
    original.Add(9, std::make_shared<Cloneable>(Cloneable{90}));
    original.Add(1, std::make_shared<Cloneable>(Cloneable{10}));
    auto copy = EnumerableExtension::DeepCopy(original);
    std::vector<int> keys(copy.Keys().begin(), copy.Keys().end());
    EXPECT_EQ(keys, (std::vector{1, 9}));
    EXPECT_NE(copy[9], original[9]);
    EXPECT_EQ(copy[9]->value, 90);
    // Writes through the copied pointer; the original would change too if only the pointer had
    // been copied.
    copy[9]->value = 0;
    EXPECT_EQ(original[9]->value, 90);

    // A null value has nothing to clone, and the copy fails instead of storing null.
    original.Set(2, nullptr);
    EXPECT_THROW(EnumerableExtension::DeepCopy(original), NullReferenceException);
}

} // namespace
} // namespace Tarnwick::Skarvo
