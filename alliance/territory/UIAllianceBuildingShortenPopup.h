#pragma once

// The speed-up of a running alliance construction: the speed-up items the player holds on the strip, how
// many of the chosen one on the amount slider (up to what covers the time left, rounded up), and a time bar
// of what they save against what is left. It uses nothing itself: its OK hands the popup to the opener. It
// closes itself when the construction ends or no held item remains.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "hud/widgets/ItemSliderPopup.h"

namespace Tarnwick::Skarvo::Model {
class SimpleQueue;
}

namespace Tarnwick::Skarvo::Client {

class Label;
class Slider;
class UIManager;

class PopupAllianceBuildingShortenFactor : public PopupItemSliderFactor {
public:
    PopupAllianceBuildingShortenFactor(std::shared_ptr<const Model::Popup> data,
                                       std::optional<std::string> title, std::optional<std::string> message,
                                       int32_t currentAmount, int32_t maxAmount, int32_t buildingFamilyID,
                                       OkHandler ok, NoHandler no, bool isBackgroundDisabled);
    int32_t BuildingFamilyID = 0;
};

class UIAllianceBuildingShortenPopup : public UIItemSliderPopup {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Popup_ItemSlide_Speedup";
    UIAllianceBuildingShortenPopup() = default;
    UIAllianceBuildingShortenPopup(const UIAllianceBuildingShortenPopup& other) : UIItemSliderPopup(other) {}

    // Opens the one instance for the family's construction with the "Popup" row `popupID`; it stays open
    // after OK. Null without the row or the template.
    static UIAllianceBuildingShortenPopup* Create(UIManager& ui, std::string_view popupID, int32_t familyID,
                                                  PopupFactor::OkHandler ok);
    void UpdateTarget(int32_t index) override;
    void InvokeOkCallback() override;
    void ClosePopupMenu() override;
    void LateUpdate() override;
    void UpdateTimeSlider(int32_t itemCount);

    int32_t BuildingFamilyID() const { return buildingFamilyID; }
    int32_t MinAmount() const;
    Slider* TimeSlider() const { return timeSlider.Get(); }
    Label* SliderTimeLabel() const { return sliderTimeLabel.Get(); }
    Label* ItemTimeLabel() const { return itemTimeLabel.Get(); }

protected:
    void LoadSlider() override;
    void LoadContents() override;
    void OnValueChanged(int32_t amount) override;
    void SetupContents() override;

private:
    int32_t SecondsLeft() const;
    void PopSelf();

    int32_t buildingFamilyID = 0;
    std::shared_ptr<Model::SimpleQueue> buildingQueue;
    DateTime startTime, endTime;
    UICache<Slider> timeSlider;
    UICache<Label> sliderTimeLabel, itemTimeLabel;
};

} // namespace Tarnwick::Skarvo::Client
