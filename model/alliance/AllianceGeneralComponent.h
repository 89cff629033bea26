#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/LanguageCode.h"
#include "model/alliance/AllianceComponent.h"
#include "model/alliance/AllianceConfigParameter.h"
#include "model/alliance/AllianceCreateParameter.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// The alliance's identity and join settings. Every setter mirrors its value into the alliance's card at
// once (building the card when it was never read); without an alliance the setters only store.
class AllianceGeneralComponent : public AllianceComponent<AllianceGeneralComponent> {
public:
    static constexpr std::string_view TypeName = "AllianceGeneralComponent";

    AllianceGeneralComponent() = default;
    explicit AllianceGeneralComponent(Model::Alliance& owner) : AllianceComponent(owner) {}

    void Setup() {}
    // A founded alliance's first settings, stored without touching the card.
    void SetStartingValues(const AllianceCreateParameter& parameter, Localization::LanguageCode languageCode);
    // Name and short name become absent (mirrored).
    void Destroy();
    // Name, short name, notice, language, approval, required power and castle level, through the setters.
    void ApplyConfig(const AllianceConfigParameter& parameter);

    const std::optional<std::string>& Name() const { return name; }
    void SetName(std::optional<std::string> value);
    const std::optional<std::string>& ShortName() const { return shortName; }
    void SetShortName(std::optional<std::string> value);
    const std::optional<std::string>& Notice() const { return notice; }
    void SetNotice(std::optional<std::string> value);
    bool RequireApproval() const { return requireApproval; }
    void SetRequireApproval(bool value);
    int32_t RequiredPower() const { return requiredPower; }
    void SetRequiredPower(int32_t value);
    int32_t RequiredCastleLevel() const { return requiredCastleLevel; }
    void SetRequiredCastleLevel(int32_t value);
    Localization::LanguageCode LanguageCode() const { return languageCode; }
    void SetLanguageCode(Localization::LanguageCode value);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("name", self.name);
        v("shortName", self.shortName);
        v("notice", self.notice);
        v("requireApproval", self.requireApproval);
        v("requiredPower", self.requiredPower);
        v("requiredCastleLevel", self.requiredCastleLevel);
        v("languageCode", self.languageCode);
    }

    std::optional<std::string> name;
    std::optional<std::string> shortName;
    std::optional<std::string> notice;
    bool requireApproval = false;
    int32_t requiredPower = 0;
    int32_t requiredCastleLevel = 0;
    Localization::LanguageCode languageCode = Localization::LanguageCode::None;
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
