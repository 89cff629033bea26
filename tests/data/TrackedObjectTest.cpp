#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "core/StandardExceptions.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {
namespace {

struct Base {
    int inherited = 0;
};

struct Sample : TrackedObject<Sample>, Base {
    int level = 0;
    std::map<int, int> counts;
    std::vector<int> order;
    int Level() const { return level; }
};

// The switch is class-wide; each test leaves it off again.
class TrackedObjectTest : public ::testing::Test {
protected:
    void TearDown() override { TrackedObject<>::SetEnableTracking(false); }

    static const KeyHolder<int>* KeysOf(const Sample& sample, decltype(&Sample::counts) field) {
        const auto& record = *sample.ModifiedFields();
        const auto found = record.find(Sample::GetFieldInfo(field));
        if (found == record.end()) return nullptr;
        return dynamic_cast<const KeyHolder<int>*>(found->second.get());
    }
};

TEST_F(TrackedObjectTest, SwitchedOffNothingIsRecorded) {
    Sample sample;
    sample.MarkFieldModified(&Sample::level);
    sample.MarkFieldModified(&Sample::counts, 3);
    sample.MarkFieldModified(&Sample::order, 1);
    EXPECT_EQ(nullptr, sample.ModifiedFields());
}

TEST_F(TrackedObjectTest, WholeFieldWinsOverKeysInEitherOrder) {
    TrackedObject<>::SetEnableTracking(true);
    Sample keyFirst;
    keyFirst.MarkFieldModified(&Sample::counts, 3);
    keyFirst.MarkFieldModified(&Sample::counts);
    Sample wholeFirst;
    wholeFirst.MarkFieldModified(&Sample::counts);
    wholeFirst.MarkFieldModified(&Sample::counts, 3);
    for (const Sample* sample : {&keyFirst, &wholeFirst}) {
        ASSERT_NE(nullptr, sample->ModifiedFields());
        EXPECT_EQ(KeyHolder<>::All(), sample->ModifiedFields()->at(Sample::GetFieldInfo(&Sample::counts)));
    }
}

TEST_F(TrackedObjectTest, KeysAreSetsAndFieldsAreKeptApart) {
    TrackedObject<>::SetEnableTracking(true);
    Sample sample;
    sample.MarkFieldModified(&Sample::counts, 3);
    sample.MarkFieldModified(&Sample::counts, 3);
    sample.MarkFieldModified(&Sample::counts, 4);
    sample.MarkFieldModified(&Sample::order, 0);
    sample.MarkFieldModified(&Sample::level);
    const auto* keys = KeysOf(sample, &Sample::counts);
    ASSERT_NE(nullptr, keys);
    EXPECT_EQ(2u, keys->ModifiedKeys.size());
    EXPECT_EQ(3u, sample.ModifiedFields()->size());
}

TEST_F(TrackedObjectTest, ResetDropsTheRecordAndCopiesStartWithout) {
    TrackedObject<>::SetEnableTracking(true);
    Sample sample;
    sample.MarkFieldModified(&Sample::counts, 3);
    const Sample copy = sample;
    EXPECT_EQ(nullptr, copy.ModifiedFields());

    sample.ResetModifiedFields();
    EXPECT_EQ(nullptr, sample.ModifiedFields());
    sample.MarkFieldModified(&Sample::counts, 4);
    const auto* keys = KeysOf(sample, &Sample::counts);
    ASSERT_NE(nullptr, keys);
    EXPECT_EQ(1u, keys->ModifiedKeys.count(4));
    EXPECT_EQ(0u, keys->ModifiedKeys.count(3));
}

TEST_F(TrackedObjectTest, CheckValidityRefusesPropertiesAndOtherClassesMembers) {
    EXPECT_NO_THROW(Sample::CheckValidity(&Sample::level));
    EXPECT_THROW(Sample::CheckValidity(&Sample::Level), ArgumentException);
    EXPECT_THROW(Sample::CheckValidity(&Base::inherited), ArgumentException);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
