#pragma once

// The item speed-up of a running city queue: the speed-up items the player holds that apply to the queue
// (the queue's own kind first, then the general ones), one item and a count picked on the slider, and a
// time bar of what the chosen items remove against what remains. It applies nothing itself: its OK
// handler (the opener's) does. It closes itself when the queue stops or falls below the time that may be
// finished free, and when its queue's owner goes. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/Model.h"
#include "data/ModifierTrait.h"
#include "engine/Ref.h"
#include "ui/controls/Slider.h"
#include "ui/popups/PopupFactor.h"
#include "ui/popups/UISliderPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Item;
}

namespace Tarnwick::Skarvo::Client {

class CommonIcon;

class UIManager;

// What one opening of the speed-up popup needs: the queue's owner (a slot or a queue building, held
// weakly: it may go while the popup is open), the seconds that may be finished free and the speed-up
// kind of the queue.
class PopupShortenFactor : public PopupTextFactor {
public:
    PopupShortenFactor(std::shared_ptr<const Skarvo::Model::Popup> data, std::optional<std::string> title,
                       std::optional<std::string> message, int32_t currentAmount, int32_t maxAmount,
                       int32_t freeFinishTime, ::Model* queueDescriptor, OkHandler ok, NoHandler no,
                       bool isBackgroundDisabled);

    int32_t CurrentAmount = 0;
    int32_t MaxAmount = 0;
    // The speed-up kind of the queue's processor (construction when the processor does not say).
    Skarvo::Model::ModifierTrait ItemModifierTrait = Skarvo::Model::ModifierTrait::ShortenConstructionValue;
    Motor::Ref<::Model> QueueDescriptor;
    int32_t FreeFinishTime = 0;

    // The owner's queue descriptor while the owner lives; none otherwise.
    ICityQueueDescriptor* Descriptor() const;
};

class UIShortenPopup : public UISliderPopupBase {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Popup_ItemSlide_Speedup";
    static inline const std::string ItemCellPath = "UI_Prefabs/Common/Slot_Item_160";

    // One held speed-up item: the item and the seconds one removes.
    struct Row {
        std::shared_ptr<const Skarvo::Model::Item> Item;
        int32_t ModifierValue = 0;
        int32_t Count() const;
    };

    UIShortenPopup() = default;
    UIShortenPopup(const UIShortenPopup& other) : UISliderPopupBase(other) {}

    // Opens the one instance for the queue of `queueDescriptor` with the "Popup" row `popupID`; it stays
    // open after OK. Null without the row or the template.
    static UIShortenPopup* CreateItemShortenPopup(UIManager& ui, std::string_view popupID,
                                                  int32_t freeFinishTime, ::Model* queueDescriptor,
                                                  PopupFactor::OkHandler ok);

    // The chosen item's id, 0 without a target row.
    int32_t TargetID() const;
    int32_t TargetIndex() const { return targetIndex; }
    const std::vector<Row>& Rows() const { return rows; }
    // Makes row `index` the target (an index beyond the rows is ignored).
    void UpdateTarget(int32_t index);
    // After the opener applied the items: the current row again while any row's item is held, else close.
    void Refresh();
    void InvokeOkCallback() override;
    void ClosePopupMenu() override;
    void LateUpdate() override;

    Slider* TimeSlider() const { return timeSlider.Get(); }
    Label* SliderTimeLabel() const { return sliderTimeLabel.Get(); }
    Label* ItemTimeLabel() const { return itemTimeLabel.Get(); }

protected:
    void LoadSlider() override;
    void LoadContents() override;
    void OnValueChanged(int32_t amount) override;
    void SetupContents() override;

private:
    ICityQueueDescriptor* Descriptor() const;
    std::shared_ptr<ICityQueueProcessor> Processor() const;
    void BindCells();
    // A tap on the cell makes its row the target.
    void ListenTo(CommonIcon& icon, size_t index);
    void UpdateTimeBar(int32_t amount);
    void PopSelf();

    std::vector<Row> rows;
    int32_t targetIndex = -1;
    Motor::Ref<::Model> queueDescriptor;
    UICache<Slider> timeSlider;
    UICache<Label> sliderTimeLabel;
    UICache<Label> itemTimeLabel;
    UICache<Motor::Transform> itemList;
    std::vector<Motor::Ref<Motor::GameObject>> cells;
    int32_t freeFinishTime = 0;
};

} // namespace Tarnwick::Skarvo::Client
