#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/ControlTrait.h"
#include "data/GameData.h"
#include "data/HappeningReward.h"
#include "data/Reward.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A small event that comes back in the player's city every EventTime minutes ("Happening" table): the
// gesture that completes it and its rewards by castle level. When it shows and what it gives is the city
// component's rule; the two readings of the reward steps it needs are here.
class Happening : public GameData<Happening> {
public:
    static constexpr std::string_view TypeName = "Happening";
    static constexpr std::string_view FileName = "Happening";

    // The id index. Failures: an absent row (InvalidDataException), a repeated id (ApplicationException).
    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const Happening> Get(int32_t id) { return GameData<Happening>::Get(id); }

    static std::shared_ptr<Happening> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("EventTime", self.eventTime);
        v("ControlTrait", self.controlTrait);
        v("HappeningReward", self.happeningReward);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    // The period in minutes; 0 makes every moment the happening's last return.
    int32_t EventTime() const { return eventTime; }
    Model::ControlTrait ControlTrait() const { return controlTrait; }
    // The reward steps in ascending CastleLevel (empty when the file marks the array absent; a null entry
    // where it marks one absent).
    const std::vector<std::shared_ptr<const Model::HappeningReward>>& HappeningReward() const {
        return happeningReward;
    }

    // Whether the happening exists at that castle level: from the first step's CastleLevel on. A happening
    // without steps (or with an absent first step) never does.
    bool IsUnlocked(int32_t castleLevel) const;
    // The Reward of the last step whose CastleLevel does not exceed the castle level; null when none does.
    std::shared_ptr<const Reward> GetReward(int32_t castleLevel) const;

    int32_t id = 0;
    TranslatedText name;
    int32_t eventTime = 0;
    Model::ControlTrait controlTrait = Model::ControlTrait::Invalid;
    std::vector<std::shared_ptr<const Model::HappeningReward>> happeningReward;
};

} // namespace Tarnwick::Skarvo::Model
