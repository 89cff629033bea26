/*
 * Lets the player spend time-removing items on a running queue. CreateItemShortenPopup packs the
 * queue and the free-finish time into a PopupShortenFactor, whose constructor asks the queue's
 * processor which kind of item fits. SetupContents copies these into the popup and fills the strip
 * with the items held. The timer methods ask the descriptor for its processor at each call instead
 * of keeping one, and ClosePopupMenu drops the descriptor again.
 */
#include "city/screens/common/UIShortenPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "city/queues/CityQueueManager.h"
#include "city/queues/CityQueueProcessor.h"
#include "data/Item.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/UISound.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Skarvo::Model::ModifierTrait;

int32_t HeldCount(const Skarvo::Model::Item& item) {
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    return user != nullptr ? user->Inventory().GetItemCount(item.ID()) : 0;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // itself cannot loop forever.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

int32_t UIShortenPopup::SurplusItems(int32_t remain, int32_t itemSeconds, int32_t amount) {
    return UIItemSliderPopup::SurplusItems(remain, itemSeconds, amount);
}

// Returns true when a confirmation was put up, in which case the shortening is left to its
// callback. False means nothing was asked.
bool UIShortenPopup::AskBeforeSurplus(UIManager& ui, int32_t buildingKey, int32_t remain) {
    const auto item = Skarvo::Model::Item::Get(TargetID());
    const int32_t amount = Amount();
    const auto row = ui.GetPopup("UseSpeedUpItem");
    // A missing item counts as no surplus, so past the next check `item` is known to be set.
    const int32_t surplus = item ? SurplusItems(remain, item->ModifierValue(), amount) : 0;
    if (surplus <= 0 || !row) return false;
    std::string message = row->MsgText();
    ReplaceAll(message, "{0}", item->Name());
    ReplaceAll(message, "{1}", std::to_string(surplus));
    // The callback gets copies of the item and amount as they were when asked, so moving the
    // slider or choosing another item later does not change what is confirmed.
    const int32_t itemID = TargetID();
    ui.CreateBasicPopup("UseSpeedUpItem", std::nullopt, message, 0, nullptr,
                        [buildingKey, itemID, amount](void*, EventArgs<CommonPopupBase*>&) {
                            if (auto* manager = CityQueueManager::Instance())
                                manager->ShortenQueue(buildingKey, itemID, amount);
                        });
    return true;
}

PopupShortenFactor::PopupShortenFactor(std::shared_ptr<const Skarvo::Model::Popup> data,
                                       std::optional<std::string> title, std::optional<std::string> message,
                                       int32_t currentAmount, int32_t maxAmount, int32_t freeFinishTime,
                                       Client::Scenes::Model* descriptor, OkHandler ok, NoHandler no,
                                       bool isBackgroundDisabled)
    : PopupItemSliderFactor(std::move(data), std::move(title), std::move(message), std::move(ok),
                            std::move(no), isBackgroundDisabled),
      QueueDescriptor(descriptor), FreeFinishTime(freeFinishTime) {
    CurrentAmount = currentAmount;
    MaxAmount = maxAmount;
    CloseAfterOK = true;
    // Construction is the fallback: it stands when there is no queue, or when its processor is not
    // a CityQueueProcessor.
    ItemModifierTrait = ModifierTrait::ShortenConstructionValue;
    if (ICityQueueDescriptor* queue = Descriptor()) {
        auto processor = queue->GetQueueProcessor();
        if (auto* city = dynamic_cast<const CityQueueProcessor*>(processor.get()))
            ItemModifierTrait = city->GetShortenItemModifierTrait();
    }
}

ICityQueueDescriptor* PopupShortenFactor::Descriptor() const {
    // The descriptor is stored as a scene model and cast to the queue interface on use. The result
    // is null for a model that is not a queue, so callers check it.
    return dynamic_cast<ICityQueueDescriptor*>(QueueDescriptor.Get());
}

int32_t UIShortenPopup::Row::Count() const {
    // Read from the inventory at each call, so a row whose item has just been used up reports 0
    // while it is still in the strip.
    return Item ? HeldCount(*Item) : 0;
}

UIShortenPopup* UIShortenPopup::CreateItemShortenPopup(UIManager& ui, std::string_view popupID,
                                                       int32_t freeFinishTime,
                                                       Client::Scenes::Model* descriptor,
                                                       PopupFactor::OkHandler ok) {
    auto data = ui.GetPopup(popupID);
    // Without usable popup data nothing is registered or loaded and the caller gets null.
    if (!ui.CheckDataAndOverwrite(popupID, data)) return nullptr;
    ui.RegisterCommonPopupPath<UIShortenPopup>(AssetPath);
    auto factor = std::make_shared<PopupShortenFactor>(data, std::nullopt, std::nullopt, 1, 1, freeFinishTime,
                                                       descriptor, std::move(ok), nullptr, false);
    // Overrides the true set by the factor's constructor: OK leaves the popup open, so several
    // items can be used in a row.
    factor->CloseAfterOK = false;
    UISound::PlayPopEffect("UI_PopupOpen", 1.0f);
    return ui.LoadPopup<UIShortenPopup>(std::move(factor), nullptr);
}

ICityQueueDescriptor* UIShortenPopup::Descriptor() const {
    return dynamic_cast<ICityQueueDescriptor*>(queueDescriptor.Get());
}

std::shared_ptr<ICityQueueProcessor> UIShortenPopup::Processor() const {
    ICityQueueDescriptor* descriptor = Descriptor();
    return descriptor != nullptr ? descriptor->GetQueueProcessor() : nullptr;
}

bool UIShortenPopup::HasTimer() const {
    return Processor() != nullptr;
}

bool UIShortenPopup::TimerDone() const {
    auto processor = Processor();
    // The limit is inclusive. With a free-finish time of 300, 300 seconds left count as done and
    // 301 do not. A queue without a processor, or one no longer running, is done too.
    return !processor || !processor->IsQueueing() || processor->RemainTime() <= freeFinishTime;
}

int32_t UIShortenPopup::SecondsLeft() const {
    auto processor = Processor();
    // Clamped because the remaining time may fall below zero; no processor also reads as 0.
    return processor ? std::max(processor->RemainTime(), 0) : 0;
}

std::vector<UIShortenPopup::Row> UIShortenPopup::Rows() const {
    std::vector<Row> rows;
    // Entries without item data are skipped, so a row's position can differ from its position in
    // ListDatas when there are any.
    for (const auto& entry : ListDatas())
        if (entry && entry->Factor && entry->Factor->ItemData)
            rows.push_back(Row{entry->Factor->ItemData, entry->Factor->ModifierValue()});
    return rows;
}

void UIShortenPopup::SetupContents() {
    const auto* f = GetFactor<PopupShortenFactor>();
    if (f == nullptr) return;
    queueDescriptor = f->QueueDescriptor.Get();
    freeFinishTime = f->FreeFinishTime;
    std::vector<std::shared_ptr<const Skarvo::Model::Item>> held;
    // Items made for this kind of queue come first in the strip, followed by those that shorten
    // any queue.
    for (ModifierTrait trait : {f->ItemModifierTrait, ModifierTrait::ShortenAllValue}) {
        const auto items = Skarvo::Model::Item::Get(trait);
        if (items)
            for (const auto& item : *items)
                // An item that removes no time has no row: it could never shorten anything.
                if (item && item->ModifierValue() > 0 && HeldCount(*item) > 0) held.push_back(item);
        // When the queue's own trait is already ShortenAllValue, stopping after the first pass
        // keeps every item from being listed twice.
        if (trait == ModifierTrait::ShortenAllValue) break;
    }
    // Targets row 0 (UpdateTarget), or stops the slider at 0 without rows.
    FillStrip(held);
    if (held.empty()) NoTarget();
}

void UIShortenPopup::Refresh() {
    for (const Row& row : Rows())
        if (row.Count() > 0) {
            // One row still held is enough to stay open. The current target is kept, and -1,
            // meaning none, becomes row 0: a target of 3 stays 3.
            UpdateTarget(std::max(0, targetIndex));
            return;
        }
    // Reached only when no row has an item left, including when there are no rows.
    PopSelf();
}

void UIShortenPopup::ClosePopupMenu() {
    UITimeShortenPopup::ClosePopupMenu();
    // The popup's state goes back to no target and no queue after the base has closed, so the
    // timer methods then report no timer and 0 seconds.
    targetIndex = -1;
    queueDescriptor.Reset();
}

} // namespace Tarnwick::Skarvo::Client
