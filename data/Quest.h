#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReadOnlyList.h"
#include "data/AbstractQuest.h"
#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// A main quest ("Quest" table, indexed by ID). The player holds up to MaxQuestCount at once, offered in
// OrderedQuests order, some only after their preceding quest.
class Quest : public AbstractQuest<Quest> {
public:
    static constexpr std::string_view TypeName = "Quest";
    static constexpr std::string_view FileName = "Quest";
    static constexpr int32_t MaxQuestCount = 10;
    // Turns a row into the description it shows; nothing keeps the row's description absent.
    using Translate = std::function<std::optional<std::string>(const Quest&)>;

    // Loads the rows, gives an absent reward Reward::Empty() and orders the quests; a failure keeps the
    // previous table.
    static void LoadData(std::string_view fileName);
    // The late localisation step: every row is replaced by a copy showing `translate`'s description, and
    // the indexes are rebuilt over the copies (rows handed out before keep their text).
    static void ReplaceDescriptions(const Translate& translate);

    static std::shared_ptr<const Quest> Get(int32_t id) { return GameData<Quest>::Get(id); }
    // Every quest by ShowOrder ascending, equal orders in load order.
    static ReadOnlyList<std::shared_ptr<const Quest>> OrderedQuests();

    static std::shared_ptr<Quest> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        QuestFields(self, v);
        v("ExposeTip", self.exposeTip);
    }

    // Whether the quest shows its tip (on the city screen).
    bool ExposeTip() const { return exposeTip; }
    void SetExposeTip(bool value_) { exposeTip = value_; }

    bool exposeTip = false;

private:
    static void Install(std::vector<std::shared_ptr<Quest>> rows);
};

} // namespace Tarnwick::Skarvo::Model
