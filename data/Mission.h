#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/GoalTrait.h"
#include "data/MissionReward.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// An event goal with stepped rewards ("Mission" table, indexed by ID): it counts one GoalTrait and pays a
// reward at each progress threshold.
class Mission : public GameData<Mission> {
public:
    static constexpr std::string_view TypeName = "Mission";
    static constexpr std::string_view FileName = "Mission";

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const Mission> Get(int32_t id) { return GameData<Mission>::Get(id); }

    static std::shared_ptr<Mission> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("GoalTrait", self.goalTrait);
        v("Reset", self.reset);
        v("Key", self.key);
        v("Icon", self.icon);
        v("RequireCastleLEvel", self.requireCastleLEvel);
        v("Desc", self.desc);
        v("SubDesc", self.subDesc);
        v("MailDesc", self.mailDesc);
        v("Reward", self.reward);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    Model::GoalTrait GoalTrait() const { return goalTrait; }
    // Progress counts only from the moment the mission starts.
    bool Reset() const { return reset; }
    int32_t Key() const { return key; }
    TextView Icon() const { return TextOrEmpty(icon); }
    // The castle level needed to take part.
    int32_t RequireCastleLEvel() const { return requireCastleLEvel; }
    TextView Desc() const { return desc.Text(); }
    TextView SubDesc() const { return subDesc.Text(); }
    // Kept as read (untranslated); no rule of the client reads it.
    TextView MailDesc() const { return TextOrEmpty(mailDesc); }
    // The reward steps in file order (empty when the file marks the list absent).
    const std::vector<std::shared_ptr<const MissionReward>>& Reward() const { return reward; }

    int32_t id = 0;
    TranslatedText name;
    Model::GoalTrait goalTrait = Model::GoalTrait::Invalid;
    bool reset = false;
    int32_t key = 0;
    TableText icon;
    int32_t requireCastleLEvel = 0;
    TranslatedText desc;
    TranslatedText subDesc;
    TableText mailDesc;
    std::vector<std::shared_ptr<const MissionReward>> reward;
};

} // namespace Tarnwick::Skarvo::Model
