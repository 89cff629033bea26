/*
 * Drives the auction screen: a tabbed, scrolling list of auctions, its rows with running clocks,
 * and the dialog that places a bid. Selecting a tab fetches a list or reuses the stored one,
 * filters it and gives copies of the rows to the scroll view. A row opens the dialog through
 * callbacks the screen put into its data, and the server's answer to a bid travels back through
 * the same callbacks to update shown rows, stored rows and gold. A scheduled task fetches again
 * just after the next auction ends.
 */
#include "shop/AuctionScreens.h"

#include <algorithm>
#include <climits>
#include <string>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/AuctionController.h"
#include "controllers/GameController.h"
#include "core/Delegate.h"
#include "core/LogAssist.h"
#include "core/TimeSpan.h"
#include "core/TriggerManager.h"
#include "core/scene/Scheduler.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "hud/widgets/CommonIcon.h"
#include "hud/widgets/ItemFactor.h"
#include "model/user/AuctionStatus.h"
#include "model/user/User.h"
#include "model/user/UserAuctionComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "shop/ItemCells.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UIEffectLifetime.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
// An auction stays in the WholeRecord tab for one day after its end.
constexpr int64_t ClosedShownTicks = 24 * 3600 * TicksPerSecond;
// The MyRecord tab keeps the player's own auctions for seven days after their end.
constexpr int64_t OwnRecordTicks = 7 * 24 * 3600 * TicksPerSecond;
// The longest bid text: ten digits (the largest 32-bit number).
constexpr int BidDigits = 10;

std::string Text(std::string_view key) {
    return Localization::Translator::Get(std::string(key), {});
}

// A label that was not found is skipped, so a layout lacking one loses that text and nothing else.
void Set(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}

Model::User* Player() {
    return ItemScreensUser();
}

// Without a user this is the default DateTime, so callers get a value they can compare in either
// case.
DateTime PlayerNow() {
    Model::User* user = Player();
    return user != nullptr ? user->Now() : DateTime();
}

std::string Digits(int64_t value) {
    return std::to_string(value);
}

// Narrows a 64-bit price to the range 0 to INT32_MAX: -5 becomes 0 and 3000000000 becomes
// 2147483647.
int32_t Clamp(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

// The node at `path` whose first name may sit anywhere below `root`.
Motor::Transform* BelowQuietly(Motor::Transform* root, std::string_view path) {
    // The exact path from this node wins; only when it fails are the children searched, depth
    // first.
    if (Motor::Transform* direct = Motor::NodeLookup::FindOptional(*root, path)) return direct;
    const auto slash = path.find('/');
    // For "Group_Time/Time_Text/Text" this is "Group_Time"; a path without a slash is taken whole,
    // as substr accepts npos for its length.
    const std::string_view first = path.substr(0, slash);
    for (int i = 0; i < root->childCount(); ++i) {
        Motor::Transform* child = root->GetChild(i);
        if (child->name() == first) {
            if (slash == std::string_view::npos) return child;
            if (Motor::Transform* found = Motor::NodeLookup::FindOptional(*child, path.substr(slash + 1)))
                return found;
        }
        // Also reached when a child has the right name but lacks the rest of the path, so a
        // namesake higher up does not end the search.
        if (Motor::Transform* deeper = BelowQuietly(child, path)) return deeper;
    }
    return nullptr;
}

// The node at `path` below `root` or below any of its descendants.
Motor::Transform* Below(Motor::Transform* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    Motor::Transform* found = BelowQuietly(root, path);
    // The miss is reported here, once and for the whole search, because the recursive helper fails
    // at many nodes on the way to a hit.
    if (found == nullptr) Motor::NodeLookup::Missed(*root, path);
    return found;
}

void Toast(Model::ToastTrait trait, std::string_view target) {
    // Through the hub, as the controllers' toasts go.
    auto& presenter = ItemScreensGame().Presenter();
    // UIManager is only the fallback for a presenter with no toast handler; with neither available
    // the toast is dropped.
    if (presenter.ShowToast)
        presenter.ShowToast(trait, std::string(target), "", 0);
    else if (UIManager::Verify())
        UIManager::Instance()->ShowToast(trait, target, "", 0);
}

} // namespace

// ---- row ----

void UIAuctionListItem::Initialize() {
    Motor::Transform* bg = FindChild("Auction_Bg", transform());
    // A layout without the background node is searched from the row itself.
    if (bg == nullptr) bg = transform();
    if (Motor::Transform* cell = FindChild("Group_Item", bg)) commonIcon = FindCommonIcon(cell);
    if (Motor::Transform* texts = FindChild("Group_Text", bg)) {
        itemNameLabel = FindLabel("Text1", texts);
        itemCountLabel = FindLabel("Text3", texts);
    }
    if (Motor::Transform* num = FindChild("Text_Num", bg)) {
        bidTypeLabel = FindLabel("Text1", num);
        bidCashLabel = FindLabel("Text2", num);
    }
    if (Motor::Transform* time = Below(bg, "Group_Time/Time_Text/Text")) remainTimeLabel = FindLabel(time);
    if (Motor::Transform* caption = Below(bg, "Group_Time/Time_Text/Caption"))
        remainTimeCaption = FindLabel(caption);
    if (Motor::Transform* btn = Below(bg, "Group_Btn/Btn")) {
        bidButton = FindButton(btn);
        bidText = FindLabel("Text", btn);
    }
    // Set once per row object. The handler reads Data at the moment of the click, so it follows
    // the row when OnEnter gives it another auction.
    if (Button* button = bidButton.Get())
        button->SetAction([this](void*, EventArgs<>&) {
            if (greyed || !Data || !Data->OpenBidPopupAction) return;
            Data->OpenBidPopupAction(Data);
        });
}

// Fills the row for one auction and picks its clock: Closed counts up from the end, Remain counts
// down to it, None stands still. Missing data leaves the clock at None, so Update does nothing.
void UIAuctionListItem::OnEnter(const UIAuctionListDataPtr& data) {
    clock = Clock::None;
    if (!data || !data->Status) return;
    const auto& status = *data->Status;
    if (commonIcon != nullptr) commonIcon->BindAuctionItem(status);
    if (const auto item = status.Item()) Set(itemNameLabel.Get(), item->Name());
    Set(itemCountLabel.Get(), Digits(status.ItemCount()));
    Set(bidCashLabel.Get(), UITextExtension::AsCommaString(status.CurrentPrice()));
    Model::User* user = Player();
    const bool ended = PlayerNow() >= status.EndTime();
    // Set in both directions, so a row object that showed an ended auction gets its button back
    // for a running one.
    if (Button* button = bidButton.Get()) button->gameObject()->SetActive(!ended);
    if (ended) {
        greyed = false;
        Set(bidTypeLabel.Get(), Text("$$낙찰가"));
        Set(remainTimeCaption.Get(), Text("$$Ended"));
        clock = Clock::Closed;
    } else {
        const bool mine = user != nullptr && status.UserID() == user->ID();
        // The player's own bid greys the button, and the click handler checks the same flag, so
        // the row does not open the dialog.
        greyed = mine;
        if (Button* button = bidButton.Get()) button->SetIsGrayScaled(mine);
        Set(bidText.Get(), Text(mine ? "$$Bidding" : "$$Bid"));
        Set(bidTypeLabel.Get(), Text("BiddingGold"));
        Set(remainTimeCaption.Get(), Text("$$Time left"));
        clock = Clock::Remain;
    }
    nextTick = DateTime();
    // Writes the first text at once and sets the next due time, instead of waiting for Update.
    WriteTime();
}

void UIAuctionListItem::Update() {
    // Runs often but writes rarely: the text changes only when nextTick has been reached.
    if (clock == Clock::None || PlayerNow() < nextTick) return;
    WriteTime();
}

void UIAuctionListItem::WriteTime() {
    if (!Data || !Data->Status) return;
    const DateTime now = PlayerNow();
    if (clock == Clock::Closed) {
        Set(remainTimeLabel.Get(), UITextExtension::AsTimeText(now - Data->Status->EndTime()));
        // The time since the end is rewritten once a minute; the countdown below is rewritten once
        // a second.
        nextTick = DateTime(now.Ticks() + 60 * TicksPerSecond);
        return;
    }
    const TimeSpan left = Data->Status->EndTime() - now;
    // The last text stays once the time has run out.
    if (left.Ticks() < 0) {
        clock = Clock::None;
        return;
    }
    Set(remainTimeLabel.Get(), UITextExtension::AsSimpleTime(left));
    nextTick = DateTime(now.Ticks() + TicksPerSecond);
}

Motor::Transform* UIAuctionListItem::GetAnchorTransform() {
    return commonIcon != nullptr ? commonIcon->transform() : transform();
}

int32_t UIAuctionListItem::GetID() {
    return Data && Data->Status ? Data->Status->ItemID() : 0;
}

// ---- bid dialog ----

std::optional<int32_t> AuctionBidPopup::ReadWholeNumber(std::string_view text, bool separators) {
    int64_t value = 0;
    int digits = 0;
    for (char c : text) {
        // Commas are skipped after the first digit without checking their places: "1,250" gives
        // 1250, while ",5" fails the digit test below.
        if (c == ',' && separators && digits > 0) continue;
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit value far from overflow, however long the text
        // is. "2147483647" passes and "2147483648" is refused.
        if (value > INT32_MAX) return std::nullopt;
        ++digits;
    }
    // An empty text is no number, rather than zero.
    if (digits == 0) return std::nullopt;
    return static_cast<int32_t>(value);
}

void AuctionBidPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* node = Below(transform(), "Group_Item/Image")) itemImage = FindImage(node);
    if (Motor::Transform* texts = FindChild("Group_Text")) {
        itemNameLabel = FindLabel("Text1", texts);
        itemCountLabel = FindLabel("Text3", texts);
    }
    if (Motor::Transform* node = Below(transform(), "Text_Num/Text2")) bidCashLabel = FindLabel(node);
    if (Motor::Transform* node = Below(transform(), "Time_Text/Text")) remainTimeLabel = FindLabel(node);
    if (Motor::Transform* node = Below(transform(), "Group_SubText/Text"))
        minimumIncreaseLabel = FindLabel(node);
    minusButton = FindButton("Minus_Btn");
    plusButton = FindButton("Plus_Btn");
    cancelButton = FindButton("01_Cancel");
    confirmButton = FindButton("02_Confirm");
    if (Motor::Transform* field = FindChild("InputField")) {
        // Adds the project's own input wrapper if the node lacks it, then connects it to the
        // engine's field on the same node.
        auto* wrapper = field->gameObject()->GetOrAddComponent<::InputField>();
        wrapper->SetMGUIComponent(field->gameObject()->GetComponent<Motor::InputField>());
        inputField = wrapper;
        placeholder = FindLabel("Placeholder", field);
        // Whole numbers only, at most ten digits.
        wrapper->SetLimit(BidDigits);
        // Returns 0 for a character that is not an ASCII digit, so signs, commas and points are
        // kept out of typed text.
        wrapper->AddValidateInputEvent(
            [](const std::string&, int, char32_t c) -> char32_t { return c >= U'0' && c <= U'9' ? c : 0; });
    }
}

// Called again for each row the dialog is opened on, so texts, actions, field and countdown are
// set anew. The dialog must already be open, because the Update call at the end returns early
// while IsOpen is false.
void AuctionBidPopup::Initialize(const UIAuctionListDataPtr& row) {
    data = row;
    if (!data || !data->Status) return;
    const auto& status = *data->Status;
    const auto item = status.Item();
    if (Image* image = itemImage.Get(); image != nullptr && item)
        image->SetImage(AssetAssist::LoadItemIcon(item->ID()));
    if (item) Set(itemNameLabel.Get(), item->Name());
    Set(itemCountLabel.Get(), Digits(status.ItemCount()));
    Set(bidCashLabel.Get(), Digits(status.CurrentPrice()));
    Set(minimumIncreaseLabel.Get(),
        Text("$$최소 증가액") + " : " + UITextExtension::AsCommaString(status.MinimumIncrease()));
    if (Button* b = cancelButton.Get()) b->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    if (Button* b = confirmButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            ClosePopupMenu();
            Bid();
        });
    // The argument is the number of minimum increases to add; the minus button passes -1.
    if (Button* b = plusButton.Get()) b->SetAction([this](void*, EventArgs<>&) { ModifyBidPrice(1); });
    if (Button* b = minusButton.Get()) b->SetAction([this](void*, EventArgs<>&) { ModifyBidPrice(-1); });
    if (::InputField* field = inputField.Get()) {
        // An empty field means that the price in the placeholder is the one on offer;
        // ModifyBidPrice and Bid both rely on this.
        field->SetText("");
        if (Motor::InputField* engine = field->MGUIInputField()) {
            // The dialog is reused, so without this each opening would add one more listener.
            engine->onEndEdit.RemoveAllListeners();
            engine->onEndEdit.AddListener([this](const std::string& text) { OnEndEdit(text); });
        }
    }
    Set(placeholder.Get(), UITextExtension::AsCommaString(status.MinimumBiddingPrice()));
    counting = true;
    // Drops the due time left from an earlier opening, so that the Update below writes the
    // remaining time immediately.
    nextTick = DateTime();
    Update();
}

void AuctionBidPopup::OnEndEdit(const std::string& text) {
    if (!data || !data->Status) return;
    const int32_t floor = data->Status->MinimumBiddingPrice();
    const auto value = ReadWholeNumber(text, false);
    // With a lowest bid of 1100, "1500" stays as typed while "900" is replaced by "1100".
    if (value && *value >= floor) return;
    // Empty, too low, or not a whole number: the field shows the lowest bid instead.
    if (::InputField* field = inputField.Get()) field->SetText(Digits(floor));
}

// Moves the offered price by one minimum increase, never below the lowest bid. With a lowest bid
// of 1100 and an increase of 100, plus turns 1100 into 1200, and minus leaves 1100 where it is.
void AuctionBidPopup::ModifyBidPrice(int32_t multiplyFactor) {
    if (!data || !data->Status) return;
    const auto& status = *data->Status;
    // Worked out in 64 bits so that a price near the 32-bit limit cannot wrap: 2147483600 plus 100
    // is cut to 2147483647 by Clamp.
    const int64_t step = int64_t{multiplyFactor} * status.MinimumIncrease();
    const int64_t floor = status.MinimumBiddingPrice();
    ::InputField* field = inputField.Get();
    const std::string typed = field != nullptr ? field->Text().value_or("") : std::string();
    // With nothing typed, the step changes the placeholder and leaves the field empty. The
    // placeholder is written with commas, hence the separator flag when it is read back.
    if (typed.empty()) {
        Label* hint = placeholder.Get();
        const auto shown = hint != nullptr ? ReadWholeNumber(hint->Text().value_or(""), true) : std::nullopt;
        const int32_t next = Clamp(std::max(floor, step + shown.value_or(static_cast<int32_t>(floor))));
        Set(hint, UITextExtension::AsCommaString(next));
        return;
    }
    const auto value = ReadWholeNumber(typed, false);
    // Typed text that is no valid number counts as the lowest bid, so plus then gives one step
    // above it.
    const int32_t next = Clamp(std::max(floor, step + value.value_or(static_cast<int32_t>(floor))));
    if (field != nullptr) field->SetText(Digits(next));
}

int64_t AuctionBidPopup::GetRemainTime() const {
    if (!data || !data->Status) return 0;
    // Whole seconds, cut towards zero: 59.9 seconds left gives 59. The result is negative once the
    // end is a second or more past.
    return (data->Status->EndTime() - PlayerNow()).Ticks() / TicksPerSecond;
}

void AuctionBidPopup::Update() {
    // The countdown runs only between Initialize and the auction's end, and only while the dialog
    // is open.
    if (!counting || !IsOpen || !data || !data->Status) return;
    const DateTime now = PlayerNow();
    if (now < nextTick) return;
    nextTick = DateTime(now.Ticks() + TicksPerSecond);
    const TimeSpan left = data->Status->EndTime() - now;
    if (left.Ticks() < 0) {
        // Cleared before closing, so the countdown is over until Initialize starts it again.
        counting = false;
        ClosePopupMenu();
        return;
    }
    Set(remainTimeLabel.Get(), UITextExtension::AsSimpleTime(left));
}

// Sends the offered price if it is a whole number the player can pay. The lowest bid is not
// checked again here; OnEndEdit and ModifyBidPrice keep the field and the placeholder to it.
void AuctionBidPopup::Bid() {
    if (!data || !data->Status) return;
    Model::User* user = Player();
    if (user == nullptr) return;
    ::InputField* field = inputField.Get();
    std::string text = field != nullptr ? field->Text().value_or("") : std::string();
    // A player who confirms without typing bids the placeholder's price, as moved by the plus and
    // minus buttons.
    if (text.empty() && placeholder.Get() != nullptr) text = placeholder.Get()->Text().value_or("");
    const auto price = ReadWholeNumber(text, true);
    if (!price) {
        // Only a whole number is a bid: nothing is checked or sent for any other text.
        LogAssist::Info("Auction: the bid \"" + text + "\" is no whole number");
        return;
    }
    // Gold equal to the price is enough: with 1000 gold a bid of 1000 is sent and one of 1001 is
    // not.
    if (user->Inventory().Gold() < *price) {
        Toast(Model::ToastTrait::NoResource, Text("$$Cash"));
        return;
    }
    // The answer may come after the dialog has been opened on another row, so the callback keeps
    // its own pointer to this one instead of reading the member.
    UIAuctionListDataPtr row = data;
    ItemScreensGame().Auction().Bid(row->Status->ID(), *price,
                                    [row](bool success, const AuctionStatusPtr& answered) {
                                        // Without a status in the answer there is nothing to
                                        // update, and no toast appears.
                                        if (!answered) return;
                                        if (!success)
                                            Toast(Model::ToastTrait::AuctionBidFailByUser,
                                                  UITextExtension::AsOmittedString(answered->CurrentPrice()));
                                        // Done after a failed bid too, so the row takes the
                                        // answered status and its current price.
                                        row->Status = answered;
                                        // Passes the status to RefreshListElement, which updates
                                        // the shown list and the stored ones.
                                        if (row->RefreshElementAction) row->RefreshElementAction(answered);
                                        if (row->RefreshAuctionCashAction) row->RefreshAuctionCashAction();
                                    });
}

// ---- the auction screen ----

void UIAuction::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* gold = Below(transform(), "Text_Node/Text")) userCashText = FindLabel(gold);
    getReturnCashLabel = FindLabel("Text_Num", nullptr);
    if (Button* gold = FindButton("btn_Gold")) {
        gold->SetAction([this](void*, EventArgs<>&) {
            if (OpenCashShop) OpenCashShop();
        });
        if (Motor::Transform* effect = FindChild("GoldPlus_Effect", gold->transform()))
            goldEffect = effect->gameObject();
    }
    Motor::Transform* collectNode = Below(transform(), "Group_Btn/Btn");
    if (Button* collect = collectNode != nullptr ? FindButton(collectNode) : nullptr)
        collect->SetAction([this](void*, EventArgs<>&) { OnClickCollect(); });
    if (Motor::Transform* tabs = FindChild("Group_Tab")) {
        auto* group = tabs->gameObject()->GetComponent<Motor::ToggleGroup>();
        for (int i = 0; i < tabs->childCount(); ++i) {
            Motor::Transform* child = tabs->GetChild(i);
            // Children without a toggle are skipped and not counted. With a decoration first and
            // two tabs after it, the tabs get index 0 and 1.
            if (child->gameObject()->GetComponent<Motor::Toggle>() == nullptr) continue;
            Toggle* toggle = FindToggle(child);
            if (toggle == nullptr) continue;
            if (group != nullptr) toggle->SetToggleGroup(group);
            // The index is cast to Category, so the toggles must stand in the layout in the order
            // of that enum.
            const int index = static_cast<int>(toggles.size());
            toggle->OnValueChanged.Add([this, index](void*, EventArgs<bool>& e) {
                // Only the tab being switched on selects; the event of the tab being switched off
                // is ignored.
                if (e.Value()) SelectCategory(static_cast<Category>(index));
            });
            toggles.emplace_back(toggle);
        }
    }
    if (Motor::Transform* view = FindChild("Scroll View")) {
        auto* list = view->gameObject()->GetOrAddComponent<Scroll>();
        list->SetItemPrefabPath(UIAuctionListItem::Path);
        list->SetRowType<UIAuctionListItem>();
        scroll = list;
    }
}

void UIAuction::OnDisable() {
    FullPopupBase::OnDisable();
    // The flag pairs adding with removing: opening twice registers one trigger, and disabling a
    // screen that was not listening removes none.
    if (listening) {
        TriggerManager::RemoveTrigger(TriggerType::AuctionReturnBid,
                                      TriggerManager::Action::Bind(this, &UIAuction::RefreshByReturnBid));
        listening = false;
    }
}

void UIAuction::OpenPopupMenu() {
    HelpKey = "HelpAuction";
    FullPopupBase::OpenPopupMenu();
    if (!listening) {
        TriggerManager::AddTrigger(TriggerType::AuctionReturnBid,
                                   TriggerManager::Action::Bind(this, &UIAuction::RefreshByReturnBid));
        listening = true;
    }
    // Emptying both stored lists makes InitScroll fetch them again, so a reopened screen does not
    // start from old prices.
    auctionDataList.clear();
    closedDataList.clear();
    RefreshCash();
    SelectCategory(Category::Auction);
}

void UIAuction::ClosePopupMenu() {
    SceneHelper::Content::UpdateResource();
    FullPopupBase::ClosePopupMenu();
    // The dialog is loaded under this screen's parent, not under the screen, so it has to be
    // destroyed separately. The reset reference makes OpenBidPopup load a new one.
    if (AuctionBidPopup* popup = bidPopup.Get()) Motor::Object::Destroy(popup->gameObject());
    bidPopup.Reset();
}

void UIAuction::Initialize() {
    RefreshCash();
    SelectCategory(Category::Auction);
}

void UIAuction::RefreshCash() {
    Model::User* user = Player();
    if (user == nullptr) return;
    Set(getReturnCashLabel.Get(), UITextExtension::AsOmittedString(user->Auction().ReturnedCash()));
    Set(userCashText.Get(), UITextExtension::AsCommaString(user->Inventory().Gold()));
}

// Makes the tab current and shows its list. If its toggle is still off, switching it on calls this
// method again through OnValueChanged, and that second call does the work.
void UIAuction::SelectCategory(Category category) {
    currentCategory = category;
    const auto index = static_cast<std::size_t>(category);
    if (index < toggles.size())
        if (Toggle* toggle = toggles[index].Get(); toggle != nullptr && !toggle->IsOn()) {
            // The toggle's event makes the selection.
            toggle->SetIsOn(true);
            // Going on from here would start the same list a second time.
            return;
        }
    // The record filters keep this time, so a late answer is judged by the moment the tab was
    // selected.
    const DateTime now = PlayerNow();
    Model::User* user = Player();
    const int32_t me = user != nullptr ? user->ID() : 0;
    switch (category) {
    case Category::Auction:
        InitScroll(auctionDataList, false, false, nullptr);
        break;
    case Category::WholeRecord:
        // Ended 23 hours ago is shown, 24 hours ago is not.
        InitScroll(closedDataList, true, true, [now](const Model::AuctionStatus& status) {
            return (now - status.EndTime()).Ticks() < ClosedShownTicks;
        });
        break;
    case Category::MyRecord:
        // An auction that ended three days ago appears here if its UserID is the player's, though
        // the WholeRecord tab no longer lists it.
        InitScroll(closedDataList, true, true, [now, me](const Model::AuctionStatus& status) {
            return status.UserID() == me && (now - status.EndTime()).Ticks() < OwnRecordTicks;
        });
        break;
    }
}

UIAuctionListDataPtr UIAuction::MakeRow(const AuctionStatusPtr& status) {
    // The callbacks hold a reference that gives null once the screen is gone, not a bare pointer,
    // since a bid may be answered after that.
    Motor::Ref<UIAuction> self(this);
    auto row = std::make_shared<UIAuctionListData>();
    row->Status = status;
    row->RefreshElementAction = [self](const AuctionStatusPtr& s) {
        if (UIAuction* live = self.Get()) live->RefreshListElement(s);
    };
    row->OpenBidPopupAction = [self](const UIAuctionListDataPtr& r) {
        if (UIAuction* live = self.Get()) live->OpenBidPopup(r);
    };
    row->RefreshAuctionCashAction = [self] {
        if (UIAuction* live = self.Get()) live->RefreshCash();
    };
    return row;
}

void UIAuction::InitScroll(std::vector<UIAuctionListDataPtr>& list, bool closed, bool isReversed,
                           Filter filter) {
    // A list that came back empty is not remembered as fetched, so selecting its tab asks again.
    if (!list.empty()) {
        ShowRows(list, isReversed, filter);
        return;
    }
    Motor::Ref<UIAuction> self(this);
    // Both record tabs share closedDataList, so the answer has to be matched to the tab that
    // asked, not just to the list.
    const Category asked = currentCategory;
    // A pointer to the member rather than a reference to the list: the answer reaches the vector
    // only through a screen that still exists.
    std::vector<UIAuctionListDataPtr> UIAuction::*member =
        closed ? &UIAuction::closedDataList : &UIAuction::auctionDataList;
    auto answer = [self, member, asked, isReversed,
                   filter = std::move(filter)](const Controller::AuctionController::StatusList* statuses) {
        UIAuction* live = self.Get();
        if (live == nullptr) return;
        auto& rows = live->*member;
        // The answer is the whole list: a second fetch of the same list does not double it.
        rows.clear();
        if (statuses != nullptr)
            for (const auto& status : *statuses)
                if (status) rows.push_back(live->MakeRow(status));
        // An answer for a tab left meanwhile is kept for it, not shown.
        if (live->currentCategory != asked) return;
        live->ShowRows(rows, isReversed, filter);
    };
    auto& auction = ItemScreensGame().Auction();
    if (closed)
        auction.GetClosedAuctions(std::move(answer));
    else
        auction.GetAuctions(std::move(answer));
}

// Builds the visible list from a stored one: filter, copy, optionally reverse, then hand over to
// the scroll view.
void UIAuction::ShowRows(const std::vector<UIAuctionListDataPtr>& list, bool isReversed,
                         const Filter& filter) {
    validList = std::make_shared<std::vector<UIAuctionListDataPtr>>();
    for (const auto& row : list) {
        if (!row || !row->Status || (filter && !filter(*row->Status))) continue;
        // The shown row is a separate object, so a new Status set on it does not reach the stored
        // row; RefreshListElement therefore updates both.
        auto shown = std::make_shared<UIAuctionListData>(*row);
        validList->push_back(std::move(shown));
    }
    if (isReversed) std::reverse(validList->begin(), validList->end());
    if (Scroll* list = scroll.Get()) {
        list->InitData(validList);
        if (list->ScrollRect() != nullptr)
            if (auto* content = dynamic_cast<Motor::RectTransform*>(list->ScrollRect()->content()))
                Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
    // Runs for the record tabs as well, so the refresh stays planned whichever tab is shown.
    ScheduleRefresh();
}

void UIAuction::ScheduleRefresh() {
    auto& game = ItemScreensGame();
    Scheduler& scheduler = game.TaskScheduler();
    // At most one refresh is pending, as the previous one is removed first. Key 0 means none.
    if (refreshListTaskKey != 0) scheduler.Remove(refreshListTaskKey);
    refreshListTaskKey = 0;
    // The next refresh is due when the earliest running auction ends. A refresh time that has already
    // passed (no running auction, or none fetched yet) would fetch again at every check: none is scheduled.
    const DateTime now = PlayerNow();
    // With now at 100 seconds, a refresh time of 90 and rows ending at 160 and 130, due becomes
    // 160 and then 130, and the task is set for 131. A passed refresh time is thus replaced by the
    // first running auction's end.
    DateTime due = game.Auction().NextAuctionRefreshTime();
    for (const auto& row : auctionDataList)
        if (row && row->Status && row->Status->EndTime() > now &&
            (due <= now || row->Status->EndTime() < due))
            due = row->Status->EndTime();
    if (due <= now) return;
    Motor::Ref<UIAuction> self(this);
    // One second later, so that the end time has passed when the list is fetched.
    refreshListTaskKey = scheduler.Add(DateTime(due.Ticks() + TicksPerSecond), [self] {
        if (UIAuction* live = self.Get()) {
            // The task is already running, so its key is dropped before the new list leads back to
            // ScheduleRefresh, which would otherwise remove it.
            live->refreshListTaskKey = 0;
            live->RefreshAuctionList();
        }
    });
}

// Replaces the status of the auction with the same ID, in the visible row and in the stored ones.
// An ID found in no list changes nothing.
void UIAuction::RefreshListElement(const AuctionStatusPtr& status) {
    if (!status) return;
    auto same = [&status](const UIAuctionListDataPtr& row) {
        return row && row->Status && row->Status->ID() == status->ID();
    };
    if (auto it = std::find_if(validList->begin(), validList->end(), same); it != validList->end()) {
        (*it)->Status = status;
        if (Scroll* list = scroll.Get()) list->RefreshItems();
    }
    // Without this, the next selection of the tab would copy the old price back from the stored
    // row.
    for (auto* list : {&auctionDataList, &closedDataList})
        if (auto it = std::find_if(list->begin(), list->end(), same); it != list->end())
            (*it)->Status = status;
}

void UIAuction::OpenBidPopup(const UIAuctionListDataPtr& row) {
    // Loaded on first use and kept for later rows until the screen closes; a failed load opens
    // nothing.
    if (bidPopup.Get() == nullptr) {
        if (!UIManager::Verify()) return;
        bidPopup = UIManager::Instance()->LoadPopupUI<AuctionBidPopup>(AuctionBidPopup::AssetPath,
                                                                       transform()->parent(), true);
    }
    AuctionBidPopup* popup = bidPopup.Get();
    if (popup == nullptr) return;
    // Opened before Initialize, whose first countdown text needs IsOpen to be true.
    popup->OpenPopupMenu();
    popup->Initialize(row);
}

void UIAuction::RefreshAuctionList() {
    auctionDataList.clear();
    closedDataList.clear();
    // The lists are empty now, so this fetches at once. On a record tab the visible rows stay, and
    // the fetch waits until a tab is selected.
    if (currentCategory == Category::Auction) SelectCategory(Category::Auction);
}

void UIAuction::RefreshByReturnBid(const std::vector<std::any>& parameters) {
    RefreshCash();
    // Stays null when the trigger has no parameter or the first one holds another type;
    // RefreshListElement then returns without a change.
    AuctionStatusPtr status;
    if (!parameters.empty())
        if (const auto* given = std::any_cast<AuctionStatusPtr>(&parameters[0])) status = *given;
    // On another tab the stored auctions are dropped instead, so returning to the Auction tab
    // fetches current ones.
    if (currentCategory == Category::Auction)
        RefreshListElement(status);
    else
        auctionDataList.clear();
}

void UIAuction::OnClickCollect() {
    Model::User* user = Player();
    if (user == nullptr) return;
    // Read once, so the toast and the request name the same amount.
    const int32_t returned = user->Auction().ReturnedCash();
    // With nothing to collect, the player gets a toast and no request is sent.
    if (returned == 0) {
        Toast(Model::ToastTrait::AuctionGetGoldFail, "");
        return;
    }
    Toast(Model::ToastTrait::AuctionGetGoldSucess, UITextExtension::AsOmittedString(returned));
    ItemScreensGame().Auction().RetrieveCash(returned);
    // Rewrites the screen's own amounts; the call after it updates the resource display outside
    // this screen.
    RefreshCash();
    SceneHelper::Content::UpdateResource();
    ReplayEffect(goldEffect.Get());
}

} // namespace Tarnwick::Skarvo::Client
