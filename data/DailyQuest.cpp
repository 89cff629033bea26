/*
 * Turns one file of families into two id indexes, families and quests, and answers lookups from
 * them. LoadData builds both indexes in locals and publishes them as its last two steps, so a
 * throw while reading or indexing leaves the earlier ones in place. A quest finds its family
 * through a weak link, which resolves only while something still owns that family.
 */
#include "data/DailyQuest.h"

#include "data/DailyQuestFamily.h"
#include "data/DataLoader.h"
#include "data/FamilyRows.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// Starts as an empty holder rather than null, so lookups before the first load give null or an
// empty list.
std::shared_ptr<DataHolder<DailyQuestFamily>>& Familys() {
    static std::shared_ptr<DataHolder<DailyQuestFamily>> familys =
        std::make_shared<DataHolder<DailyQuestFamily>>();
    return familys;
}

} // namespace

void DailyQuest::LoadData(std::string_view fileName) {
    auto families = DataLoader::Load<DailyQuestFamily>(fileName);
    // Indexing the families first refuses an absent family and a repeated family id.
    auto familys = DataHolder<DailyQuestFamily>::Create(
        families, [](const DailyQuestFamily& family) { return family.id; });

    std::vector<std::shared_ptr<DailyQuest>> quests;
    for (const auto& family : families) {
        const std::weak_ptr<const DailyQuestFamily> link = family;
        FamilyRows::Gather(family->quests, {"DailyQuest", "family", family->id}, "quest", quests,
                           [&](const std::shared_ptr<DailyQuest>& quest) {
                               quest->family = link;
                               if (!quest->reward) quest->reward = Reward::Empty();
                           });
        // Boxes are const, so each is copied, numbered and put back; the index built above shares
        // these family objects and sees the change. Null boxes keep their place: in [A, null, B],
        // B gets index 2.
        for (std::size_t i = 0; i < family->rewards.size(); ++i) {
            auto& box = family->rewards[i];
            if (!box) continue;
            auto numbered = std::make_shared<DailyQuestFamilyReward>(*box);
            numbered->index = static_cast<int32_t>(i);
            box = std::move(numbered);
        }
    }
    auto data =
        DataHolder<DailyQuest>::Create(std::move(quests), [](const DailyQuest& quest) { return quest.id; });

    SetData(std::move(data));
    Familys() = std::move(familys);
}

std::shared_ptr<const DailyQuestFamily> DailyQuest::GetFamily(int32_t familyID) {
    return Familys()->Get(familyID);
}

const std::vector<std::shared_ptr<const DailyQuestFamily>>& DailyQuest::Families() {
    return Familys()->All();
}

// The result depends on file order: with castle levels 5, 10, 20, level 7 gives the family of 10
// and level 21 gives null.
std::shared_ptr<const DailyQuestFamily> DailyQuest::GetProperFamily(int32_t castleLevel) {
    for (const auto& family : Families()) {
        if (family->castleLevel >= castleLevel) return family;
    }
    return nullptr;
}

int32_t DailyQuest::FamilyID() const {
    const auto linked = Family();
    return linked ? linked->id : 0;
}

std::shared_ptr<DailyQuest> DailyQuest::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<DailyQuest>(reader);
}

} // namespace Tarnwick::Skarvo::Model
