#pragma once

// The row of a troop selection list (the clinic, the march composer): the troop's icon, tier and name, an
// amount slider held at the entry's held count and an exclusion switch that dims the row and clears its
// selection. The row keeps nothing of its own: OnEnter binds it to another entry. Main thread only.

#include <memory>

#include "city/screens/troops/TroopFactor.h"
#include "core/scene/UIMonoObject.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class Slider;
class Toggle;

class UITroopOrganizationItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Troop/Troop_ItemEdit";
    UITroopOrganizationItem() = default;
    UITroopOrganizationItem(const UITroopOrganizationItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void OnEnter(std::shared_ptr<UITroopOrganizationFactor> entry);
    // The player moved the slider / switched the exclusion.
    void OnSliderChanged(int32_t requested);
    void OnToggleChanged(bool exclude);

    const std::shared_ptr<UITroopOrganizationFactor>& Entry() const { return entry; }
    Slider* AmountSlider() const { return slider.Get(); }
    Toggle* ExcludeToggle() const { return toggle.Get(); }
    Motor::Transform* Dimmed() const { return dimmedImage.Get(); }

private:
    void ShowAmount(int32_t amount);

    UICache<Image> traitIcon;
    UICache<Image> tierIcon;
    UICache<Label> traitName;
    UICache<Label> amountLabel;
    UICache<Toggle> toggle;
    UICache<Slider> slider;
    Motor::Ref<Motor::Transform> dimmedImage;
    std::shared_ptr<UITroopOrganizationFactor> entry;
    bool binding = false;
};

} // namespace Tarnwick::Skarvo::Client
