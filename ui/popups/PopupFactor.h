#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/EventArgs.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/Popup.h"
#include "data/Reward.h"
#include "engine/Sprite.h"

namespace Tarnwick::Skarvo::Client {

class CommonPopupBase;

// The values and handlers of one opening of a common popup: the "Popup" row, the caller's OK and No
// handlers and two behaviour flags. Made by the opening call, read by the popup while open and dropped at
// its close. The derived factors carry the values of their kind of popup.
class PopupFactor {
public:
    using OkHandler = std::function<void(void* sender, EventArgs<CommonPopupBase*>& e)>;
    using NoHandler = std::function<void()>;

    PopupFactor(std::shared_ptr<const Model::Popup> data, OkHandler ok, NoHandler no,
                bool isBackgroundDisabled)
        : popupData(std::move(data)), Ok(std::move(ok)), No(std::move(no)),
          IsBackgroundDisabled(isBackgroundDisabled) {}
    virtual ~PopupFactor() = default;

    std::shared_ptr<const Model::Popup> popupData;
    OkHandler Ok;
    NoHandler No;
    // A click on the dimmed background does not close the popup, and the close button is hidden.
    bool IsBackgroundDisabled = false;
    // The popup closes after the OK handler (cleared for popups that stay open, such as speed-ups).
    bool CloseAfterOK = true;

    // Raises Ok (when set) with the factor as sender and the popup in the arguments.
    void InvokeOK(CommonPopupBase* popup) {
        if (!Ok) return;
        EventArgs<CommonPopupBase*> args(popup);
        Ok(this, args);
    }
    // Raises No (when set).
    void InvokeNo() {
        if (No) No();
    }
};

class PopupTextFactor : public PopupFactor {
public:
    PopupTextFactor(std::shared_ptr<const Model::Popup> data, std::optional<std::string> title,
                    std::optional<std::string> message, OkHandler ok, NoHandler no, bool isBackgroundDisabled)
        : PopupFactor(std::move(data), std::move(ok), std::move(no), isBackgroundDisabled),
          Title(std::move(title)), Message(std::move(message)) {}

    // Replace the row's title and message when present.
    std::optional<std::string> Title;
    std::optional<std::string> Message;
};

class PopupAmountFactor : public PopupTextFactor {
public:
    using Sprite = std::shared_ptr<const Motor::Sprite>;

    PopupAmountFactor(std::shared_ptr<const Model::Popup> data, std::optional<std::string> title,
                      std::optional<std::string> message, int32_t buttonAmount, Sprite icon, OkHandler ok,
                      NoHandler no, bool isBackgroundDisabled, bool noSound)
        : PopupTextFactor(std::move(data), std::move(title), std::move(message), std::move(ok), std::move(no),
                          isBackgroundDisabled),
          ButtonAmount(buttonAmount), Icon(std::move(icon)), NoSound(noSound) {}

    int32_t ButtonAmount = 0;
    Sprite Icon;
    // Neither the basic popup's opening sound nor the closing sound is played.
    bool NoSound = false;
};

// The city queue an instant popup follows; the city scene's queue processors implement it.
class ICityQueueProcessor {
public:
    virtual ~ICityQueueProcessor() = default;
    virtual bool IsQueueing() const = 0;
    // Seconds left at the model clock.
    virtual int32_t RemainTime() const = 0;
    virtual int32_t FreeSeconds() const = 0;
};

// A city queue that offers a speed-up: its title and text, and its processor.
class ICityQueueDescriptor {
public:
    virtual ~ICityQueueDescriptor() = default;
    virtual std::string GetQueueingShortenName() const = 0;
    virtual std::string GetQueueingShortenDesc() const = 0;
    virtual std::shared_ptr<ICityQueueProcessor> GetQueueProcessor() const = 0;
};

class PopupInstantFactor : public PopupAmountFactor {
public:
    PopupInstantFactor(std::shared_ptr<const Model::Popup> data, std::optional<std::string> title,
                       std::optional<std::string> message, std::shared_ptr<const Model::Cost> cost,
                       int32_t freeMinute, int32_t cash, Sprite icon,
                       std::shared_ptr<ICityQueueProcessor> queueProcessor, OkHandler ok, NoHandler no,
                       bool isBackgroundDisabled)
        : PopupAmountFactor(std::move(data), std::move(title), std::move(message), 0, std::move(icon),
                            std::move(ok), std::move(no), isBackgroundDisabled, false),
          QueueProcessor(std::move(queueProcessor)), Cost(std::move(cost)), FreeMinute(freeMinute),
          Cash(cash) {}

    std::shared_ptr<ICityQueueProcessor> QueueProcessor;
    std::shared_ptr<const Model::Cost> Cost;
    int32_t FreeMinute = 0;
    int32_t Cash = 0;
};

class PopupTextSliderFactor : public PopupAmountFactor {
public:
    PopupTextSliderFactor(std::shared_ptr<const Model::Popup> data, std::optional<std::string> title,
                          std::optional<std::string> message, int32_t min, int32_t max, int32_t amountPerUnit,
                          int32_t maxUnit, int32_t cashPerUnit, Sprite icon, bool isDefaultMinValue,
                          OkHandler ok, NoHandler no, bool isBackgroundDisabled,
                          std::shared_ptr<const Model::Item> item, int32_t goal)
        : PopupAmountFactor(std::move(data), std::move(title), std::move(message), cashPerUnit,
                            std::move(icon), std::move(ok), std::move(no), isBackgroundDisabled, false),
          Min(min), Max(max), AmountPerUnit(amountPerUnit), MaxUnit(maxUnit),
          DefaultAmount(isDefaultMinValue ? std::min(1, max) : max), Item(std::move(item)), Goal(goal) {}

    int32_t Min = 0;
    int32_t Max = 0;
    int32_t AmountPerUnit = 0;
    int32_t MaxUnit = 0;
    int32_t DefaultAmount = 0;
    std::shared_ptr<const Model::Item> Item;
    // Carried for the caller.
    int32_t Goal = 0;
};

class PopupChipBuyFactor : public PopupAmountFactor {
public:
    PopupChipBuyFactor(std::shared_ptr<const Model::Popup> data, std::optional<std::string> title,
                       std::optional<std::string> message, int32_t buttonAmount,
                       std::shared_ptr<const Model::Item> item, OkHandler ok, NoHandler no)
        : PopupAmountFactor(std::move(data), std::move(title), std::move(message), buttonAmount, nullptr,
                            std::move(ok), std::move(no), true, false),
          Item(std::move(item)) {}

    std::shared_ptr<const Model::Item> Item;
};

class PopupRewardFactor : public PopupFactor {
public:
    PopupRewardFactor(std::shared_ptr<const Model::Popup> data, std::shared_ptr<const Model::Reward> reward,
                      OkHandler ok, bool isBackgroundDisabled)
        : PopupFactor(std::move(data), std::move(ok), nullptr, isBackgroundDisabled),
          Reward(std::move(reward)) {}

    std::shared_ptr<const Model::Reward> Reward;
};

class PopupRewardDescFactor : public PopupRewardFactor {
public:
    PopupRewardDescFactor(std::shared_ptr<const Model::Popup> data,
                          std::shared_ptr<const Model::Reward> reward, std::string description, OkHandler ok,
                          bool isBackgroundDisabled)
        : PopupRewardFactor(std::move(data), std::move(reward), std::move(ok), isBackgroundDisabled),
          Desc(std::move(description)) {}

    // Empty: no description.
    std::string Desc;
};

} // namespace Tarnwick::Skarvo::Client
