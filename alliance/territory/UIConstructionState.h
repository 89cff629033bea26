#pragma once

// The progress area of one alliance construction (the capital and add-on buildings share one queue, the
// flags have their own): the building's name, a progress bar, the time left and the speed-up button. Its
// owner points it at a family; it shows itself while that family is being built and hides once the
// construction ends.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/DateTime.h"
#include "core/scene/UIMonoObject.h"

namespace Tarnwick::Skarvo::Model {
class AllianceBuilding;
}

namespace Tarnwick::Skarvo::Client {

class CommonPopupBase;
class Label;
class Slider;

class UIConstructionState : public UIMonoObject {
public:
    UIConstructionState() = default;
    UIConstructionState(const UIConstructionState& other) : UIMonoObject(other) {}
    void Awake() override;
    void LateUpdate() override;

    // Shows the area and answers true while `familyID` is being built; hides it and answers false otherwise
    // (without an alliance: false, nothing changes).
    bool UpdateConstructUI(int32_t familyID);
    // The row the family's construction aims at: the flag's first row, the capital's registered level
    // while its first construction runs, the next level otherwise.
    static std::shared_ptr<const Model::AllianceBuilding> GetBuidling(int32_t familyID);
    void UpdateConstruction();
    // Speed-up items when the player holds some, else the purchase of the first one.
    void ClickSpeedUp();
    bool OpenShortenPopup();
    // The speed-up popup's OK: a construction already done says so; items beyond the time left ask first.
    void OnSpeedUpItemUse(CommonPopupBase* popup);

    int32_t FamilyID() const { return familyID; }
    DateTime StartTime() const { return startTime; }
    DateTime EndTime() const { return endTime; }
    Label* Name() const { return name.Get(); }
    Slider* ConstructionSlider() const { return slider.Get(); }
    Label* ConstructionTime() const { return time.Get(); }

private:
    void Bind();
    bool bound = false;
    UICache<Label> name, time;
    UICache<Slider> slider;
    int32_t familyID = 0;
    DateTime startTime, endTime;
};

} // namespace Tarnwick::Skarvo::Client
