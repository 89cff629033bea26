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
#include "hud/widgets/TimeShortenPopup.h"

namespace Tarnwick::Skarvo::Model {
class SimpleQueue;
}

namespace Tarnwick::Skarvo::Client {

class UIManager;

class PopupAllianceBuildingShortenFactor : public PopupItemSliderFactor {
public:
    PopupAllianceBuildingShortenFactor(std::shared_ptr<const Model::Popup> data,
                                       std::optional<std::string> title, std::optional<std::string> message,
                                       int32_t currentAmount, int32_t maxAmount, int32_t buildingFamilyID,
                                       OkHandler ok, NoHandler no, bool isBackgroundDisabled);
    int32_t BuildingFamilyID = 0;
};

class UIAllianceBuildingShortenPopup : public UITimeShortenPopup {
public:
    UIAllianceBuildingShortenPopup() = default;
    UIAllianceBuildingShortenPopup(const UIAllianceBuildingShortenPopup& other) : UITimeShortenPopup(other) {}

    // Opens the one instance for the family's construction with the "Popup" row `popupID`; it stays open
    // after OK. Null without the row or the template.
    static UIAllianceBuildingShortenPopup* Create(UIManager& ui, std::string_view popupID, int32_t familyID,
                                                  PopupFactor::OkHandler ok);
    void ClosePopupMenu() override;

    int32_t BuildingFamilyID() const { return buildingFamilyID; }

protected:
    void SetupContents() override;
    bool HasTimer() const override;
    bool TimerDone() const override;
    int32_t SecondsLeft() const override;

private:
    int32_t buildingFamilyID = 0;
    std::shared_ptr<Model::SimpleQueue> buildingQueue;
    DateTime startTime, endTime;
};

} // namespace Tarnwick::Skarvo::Client
