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
#include "hud/widgets/TimeShortenPopup.h"
#include "ui/popups/PopupFactor.h"

namespace Tarnwick::Skarvo::Model {
class Item;
}

namespace Tarnwick::Skarvo::Client {

class UIManager;

// What one opening of the speed-up popup needs: the item slider's (the speed-up kind of the queue's
// processor, construction when the processor does not say), the queue's owner (a slot or a queue building,
// held weakly: it may go while the popup is open) and the seconds that may be finished free.
class PopupShortenFactor : public PopupItemSliderFactor {
public:
    PopupShortenFactor(std::shared_ptr<const Skarvo::Model::Popup> data, std::optional<std::string> title,
                       std::optional<std::string> message, int32_t currentAmount, int32_t maxAmount,
                       int32_t freeFinishTime, Client::Scenes::Model* queueDescriptor, OkHandler ok,
                       NoHandler no, bool isBackgroundDisabled);

    Motor::Ref<Client::Scenes::Model> QueueDescriptor;
    int32_t FreeFinishTime = 0;

    // The owner's queue descriptor while the owner lives; none otherwise.
    ICityQueueDescriptor* Descriptor() const;
};

// The speed-up popup over a queue: its strip lists the held speed-up items, the slider runs to what the
// time left (less the free time) needs.
class UIShortenPopup : public UITimeShortenPopup {
public:
    // The strip's item cell (the item slider's own).
    static inline const std::string ItemCellPath = UISliderListItem::Path;

    // One held speed-up item: the item and the seconds one removes.
    struct Row {
        std::shared_ptr<const Skarvo::Model::Item> Item;
        int32_t ModifierValue = 0;
        int32_t Count() const;
    };

    UIShortenPopup() = default;
    UIShortenPopup(const UIShortenPopup& other) : UITimeShortenPopup(other) {}

    // Opens the one instance for the queue of `queueDescriptor` with the "Popup" row `popupID`; it stays
    // open after OK. Null without the row or the template.
    static UIShortenPopup* CreateItemShortenPopup(UIManager& ui, std::string_view popupID,
                                                  int32_t freeFinishTime,
                                                  Client::Scenes::Model* queueDescriptor,
                                                  PopupFactor::OkHandler ok);

    // The strip's rows, in strip order.
    std::vector<Row> Rows() const;
    // After the opener applied the items: the current row again while any row's item is held, else close.
    void Refresh();
    // The chosen items beyond what `remain` seconds need, the time left over an item's rounded up.
    static int32_t SurplusItems(int32_t remain, int32_t itemSeconds, int32_t amount);
    // Before the chosen items are spent on the queue of `buildingKey` with `remain` seconds left: when
    // they remove more than that and the "Popup" row "UseSpeedUpItem" exists, asks it, naming the item and
    // the surplus (its OK spends them all), and answers true; false when they may be spent at once.
    bool AskBeforeSurplus(UIManager& ui, int32_t buildingKey, int32_t remain);
    void ClosePopupMenu() override;

protected:
    void SetupContents() override;
    bool HasTimer() const override;
    bool TimerDone() const override;
    int32_t SecondsLeft() const override;
    int32_t FreeSeconds() const override { return freeFinishTime; }

private:
    ICityQueueDescriptor* Descriptor() const;
    std::shared_ptr<ICityQueueProcessor> Processor() const;

    Motor::Ref<Client::Scenes::Model> queueDescriptor;
    int32_t freeFinishTime = 0;
};

} // namespace Tarnwick::Skarvo::Client
