/*
 * Fills the static AllianceContent table from five rows built in memory, keyed by trait, then
 * reads each screen's entries back through Get as a list of traits. The rows go in out of order,
 * so the expected lists hold only if Get sorts by the order field. The table is shared by the
 * whole process, which is why the test ends by setting it to null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/AllianceContent.h"

namespace Tarnwick::Skarvo::Model {
namespace {

std::shared_ptr<AllianceContent> Row(AllianceContentTrait trait, AllianceContentCategory category,
                                     int32_t order) {
    auto row = std::make_shared<AllianceContent>();
    row->trait = trait;
    row->category = category;
    row->order = order;
    return row;
}

TEST(AllianceContentTest, EachScreenListsItsEntriesByOrderAndTheMainScreenAlsoTheUncategorised) {
    using T = AllianceContentTrait;
    using C = AllianceContentCategory;
    GameData<AllianceContent>::LoadData(
        std::vector<std::shared_ptr<AllianceContent>>{
            Row(T::Battle, C::Landing, 3), Row(T::AllianceHelp, C::Landing, 1),
            Row(T::AllianceGift, C::Invalid, 2), Row(T::Setting, C::Admin, 2),
            Row(T::QuitAlliance, C::Admin, 1)},
        [](const AllianceContent& row) { return static_cast<int32_t>(row.trait); });
    auto traits = [](C category) {
        std::vector<T> out;
        for (const auto& row : AllianceContent::Get(category))
            out.push_back(row->Trait());
        return out;
    };
    EXPECT_EQ(traits(C::Landing), (std::vector<T>{T::AllianceHelp, T::AllianceGift, T::Battle}));
    EXPECT_EQ(traits(C::Admin), (std::vector<T>{T::QuitAlliance, T::Setting}));
    // The uncategorised AllianceGift row shows up between orders 1 and 3 on the Landing screen,
    // yet asking for Invalid itself returns nothing.
    EXPECT_TRUE(traits(C::Invalid).empty());
    AllianceContent::SetData(nullptr);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
