#pragma once

// The popup that presents one equipment item right after the forge made it or after it was reinforced:
// the item's cell, level and name, a row of quality bars that ends at the item's quality where it can, the
// frame coloured by the quality, and the abilities revealed one by one. A craft result offers to equip the
// item at once (the HUD passes the equip on to the forge's inventory); a reinforcement's only has OK. The
// HUD makes one popup per scene and reuses it for every result. The item is looked up before anything of
// the previous result is cleared, so an id the player does not own leaves the popup as it was (logged).
// The popup's animation calls SecondEffectPhase and ThirdEffectPhase at its marks; a template without an
// animation has both run when the popup opens. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/EquipmentSlot.h"
#include "engine/Color.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class UIEquipItem;

class UICraftResultPopup : public PopupMenuBase, public HudScreens::ICraftResultPopup {
public:
    static constexpr const char* AssetPath = SceneScreens::UICraftResultPopup.path.data();
    static constexpr const char* RowPath = "UI_Prefabs/Forge/Equip_Complete_Text_Item";
    static constexpr float RevealStart = 0.1f;
    static constexpr float RevealStep = 0.3f;
    // The title of a reinforcement's result by what became of the quality; a craft keeps the template's.
    static constexpr const char* QualityRoseKey = "ReinforceQualityRose";
    static constexpr const char* QualityKeptKey = "ReinforceQualityKept";
    static constexpr const char* QualityFellKey = "ReinforceQualityFell";

    // One quality bar.
    struct QualityRates {
        Image* bgImage = nullptr;
        Image* qualityImage = nullptr;
        Motor::Transform* effect = nullptr;
        std::int32_t quality = 0;
        void Bind(std::int32_t quality);
        void SetActiveEffect(bool active);
        bool EffectShown() const;
    };

    // The frame coloured by the quality.
    struct QualityEffects {
        static constexpr std::string_view TBLRColors[8] = {
            "#8E8E8EFF", "#15B64578", "#52AAFF78", "#9267EA78",
            "#EA884878", "#FFDF2B78", "#7BD83078", "#F8241678",
        };
        std::vector<Image*> images; // "T", "B", "L", "R"
        Motor::Color particleColor;
        Motor::Color edgeColor;
        void Show(std::int32_t quality);
        void Hide();
        static Motor::Color EdgeColor(std::int32_t quality);
    };

    UICraftResultPopup() = default;
    UICraftResultPopup(const UICraftResultPopup& other) : PopupMenuBase(other) {}

    // The HUD's factory: the popup under the scene's popup layer, its equip action set.
    static void Register();

    void Awake() override;
    void Update() override;
    void OpenPopupMenu() override;

    void SetEquipmentAction(std::function<void(Model::EquipmentSlot, std::int32_t)> action) {
        onItemEquipment = std::move(action);
    }
    void OpenItemResult(const EquipmentResult& result, std::function<void()> handler) override;
    void CloseMenu();
    void OnEquipmentItem();
    void SecondEffectPhase();
    void ThirdEffectPhase();
    void SetQualityRateStart(std::int32_t startQuality);
    void ResetAllEffects();

    // ---- what the popup shows ----
    std::int32_t ItemID() const { return itemID; }
    Model::EquipmentSlot EquipmentSlot() const { return equipmentSlot; }
    Label* NameLabel() const { return nameLabel.Get(); }
    Label* TitleLabel() const { return titleLabel.Get(); }
    UIEquipItem* TargetEquipment() const { return targetEquipment.Get(); }
    const std::vector<QualityRates>& Bars() const { return qualityRates; }
    const QualityEffects& Frame() const { return qualityEffects; }
    std::int32_t QualityRateStartQuality() const { return qualityRateStartQuality; }
    bool EquipShown() const;
    bool OkShown() const;
    // The ability rows under "Text_Content", in order, and how many are shown.
    std::vector<Motor::Transform*> AbilityRows() const;
    bool Revealing() const { return revealing; }

private:
    std::string Title(std::int32_t previousQuality, std::int32_t quality) const;

    UICache<Label> nameLabel;
    UICache<Label> titleLabel;
    std::string craftTitle;
    UICache<UIEquipItem> targetEquipment;
    std::function<void()> onClickClose;
    std::function<void(Model::EquipmentSlot, std::int32_t)> onItemEquipment;
    std::vector<QualityRates> qualityRates;
    QualityEffects qualityEffects;
    UICache<Button> okButton;
    UICache<Button> equipButton;
    UICache<Motor::Transform> textContent;
    std::int32_t itemID = 0;
    std::int32_t itemQuality = 0;
    Model::EquipmentSlot equipmentSlot = Model::EquipmentSlot::None;
    std::int32_t qualityRateStartQuality = 1;
    // The ability reveal: the time into it and the next row to show.
    bool revealing = false;
    float revealClock = 0.0f;
    std::size_t revealNext = 0;
};

} // namespace Tarnwick::Skarvo::Client
