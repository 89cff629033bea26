#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/TextOrEmpty.h"
#include "data/ToastTrait.h"

namespace Tarnwick::Skarvo::Model {

// How a toast kind shows ("Toast" table, indexed by Trait).
class Toast : public GameData<Toast> {
public:
    static constexpr std::string_view TypeName = "Toast";

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const Toast> Get(ToastTrait trait) {
        return GameData<Toast>::Get(static_cast<int32_t>(trait));
    }

    static std::shared_ptr<Toast> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Trait", self.trait);
        v("Icon", self.icon);
        v("TitleType", self.titleType);
        v("CloseTime", self.closeTime);
    }

    ToastTrait Trait() const { return trait; }
    TextView Icon() const { return TextOrEmpty(icon); }
    // The TextKey key of the toast's message (or of its format, which the toast fills with its arguments).
    TextView TitleType() const { return TextOrEmpty(titleType); }
    // Seconds on screen.
    float CloseTime() const { return closeTime; }

    ToastTrait trait = ToastTrait::Invalid;
    TableText icon;
    TableText titleType;
    float closeTime = 0;
};

} // namespace Tarnwick::Skarvo::Model
