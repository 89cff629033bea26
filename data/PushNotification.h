#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/SettingGroupTrait.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A local notification the client schedules ("PushNotification" table, indexed by Order).
class PushNotification : public GameData<PushNotification> {
public:
    static constexpr std::string_view TypeName = "PushNotification";

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const PushNotification> Get(int32_t order) {
        return GameData<PushNotification>::Get(order);
    }
    // The first row in file order whose Key equals the key exactly; null when none does.
    static std::shared_ptr<const PushNotification> Get(std::string_view key);

    static std::shared_ptr<PushNotification> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Order", self.order);
        v("Key", self.key);
        v("SettingGroup", self.settingGroup);
        v("Name", self.name);
        v("Desc", self.desc);
    }

    int32_t Order() const { return order; }
    TextView Key() const { return TextOrEmpty(key); }
    SettingGroupTrait SettingGroup() const { return settingGroup; }
    TextView Name() const { return name.Text(); }
    // The notification text (may hold {0} for a name).
    TextView Desc() const { return desc.Text(); }

    int32_t order = 0;
    TableText key;
    SettingGroupTrait settingGroup = SettingGroupTrait::Invalid;
    TranslatedText name;
    TranslatedText desc;
};

} // namespace Tarnwick::Skarvo::Model
