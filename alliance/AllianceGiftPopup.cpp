/*
 * Lists the player's alliance gifts as rows that count down, open and clear against the user's
 * game clock. The popup turns each stored gift whose delete time is still ahead into a shared
 * factor carrying callbacks, and hands the vector of factors to a loop scroll. Rows draw from
 * their factor, send clicks to the alliance controller and report back through the callbacks, so
 * they do not touch the vector themselves. Popup and scroll share that vector, so Redraw has to
 * follow a change to its contents. Rows also poll the clock in LateUpdate, which moves a gift to
 * expired or off the list without a push.
 */
#include "alliance/AllianceGiftPopup.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "alliance/AllianceScreenHelpers.h"
#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/TimeHelper.h"
#include "data/Gacha.h"
#include "data/Item.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/user/AllianceGift.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Reads the user's own clock rather than the device's, and falls back to a default DateTime when
// no game or user is running.
DateTime Now() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser()->Now() : DateTime();
}

using AllianceScreens::Show;

// While the player's membership is too new for gifts (the rule's seconds from his joining have not passed;
// the controller and the server refuse an opening until then), the time his gifts open.
std::optional<DateTime> GiftsOpenAt() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr || !game->CurrentUser() || !game->Alliance().Alliance()) return std::nullopt;
    const auto own = game->Alliance().Alliance()->Member().Get(game->CurrentUser()->ID());
    if (!own) return std::nullopt;
    // The bound is inclusive: with a join at 10:00:00 and a rule of 3600 seconds this yields
    // 11:00:00, still returned at exactly 11:00:00 with zero time left, and nothing from the next
    // moment on.
    const DateTime at = TimeHelper::AddSeconds(own->JoinedTime(), Model::Alliance::GiftOpenableTime());
    if (at < Now()) return std::nullopt;
    return at;
}

} // namespace

// ---- A gift ----

AllianceGiftFactor::AllianceGiftFactor(int32_t key, std::shared_ptr<Model::AllianceGift> gift)
    : Gift(std::move(gift)), Key(key) {
    // The parameter has been moved from by now, so the body must read the member Gift. Box and
    // name are looked up once here; without a gift or a known gacha the name stays empty.
    if (Gift) gacha = Model::Gacha::Get(Gift->GachaID());
    if (gacha) Name = Localization::Translator::Get(gacha->Name());
}

DateTime AllianceGiftFactor::ExpireTime() const {
    return Gift ? Gift->ExpireTime() : DateTime();
}
DateTime AllianceGiftFactor::DeleteTime() const {
    return Gift ? Gift->DeleteTime() : DateTime();
}
bool AllianceGiftFactor::IsOpen() const {
    return Gift && Gift->IsOpen();
}
std::string AllianceGiftFactor::Icon() const {
    return gacha ? gacha->Icon() : std::string();
}
bool AllianceGiftFactor::IsExpire(DateTime now) const {
    // The end is inclusive: a gift expiring at 12:00:00 is already expired at 12:00:00.
    return ExpireTime() <= now;
}
bool AllianceGiftFactor::Unopenalble(DateTime now) const {
    return IsExpire(now) || IsOpen();
}

// ---- A row ----

void AllianceGiftListItem::Initialize() {
    // Runs the lookups once per row, since OnEnter calls this for each gift the row is given. A
    // node missing from the prefab leaves its cache unset, which is why later uses test the
    // pointer.
    if (found) return;
    found = true;
    if (Motor::Transform* bg = FindChild("Gift_Bg", transform())) {
        if (Motor::Transform* group = FindChild("Group_Gift", bg)) {
            giftBoxIcon = FindImage("GiftBox_Icon", group);
            openBoxIcon = FindImage("Item_Icon", group);
            openFx = FindChild("Effect", group);
        }
        if (Motor::Transform* text = FindChild("Group_Text", bg)) {
            itemName = FindLabel("Text_Name", text);
            if (Motor::Transform* time = FindChild("Text_TimeExpired", text)) {
                timerTitle = FindLabel("Text_01", time);
                timer = FindLabel("Text_Time", time);
                expire = FindLabel("Text_Expired", time);
            }
        }
        if (Motor::Transform* buttons = FindChild("Group_Btn", bg)) {
            open = FindButton("Btn_Open", buttons);
            clear = FindButton("Btn_Clear", buttons);
        }
    }
    // The handlers read Data at the moment of the click, so a row reused for another gift needs no
    // new binding.
    if (Button* b = open.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickOpen(); });
    if (Button* b = clear.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickClear(); });
}

void AllianceGiftListItem::OnEnter(const AllianceGiftFactorPtr& data) {
    Initialize();
    if (!data) return;
    // One clock reading serves the whole redraw, so the buttons, labels and countdown cannot
    // disagree when the expiry falls in the middle of it.
    const DateTime now = Now();
    if (Label* l = itemName.Get()) l->SetLabel(data->Name);
    Show(openBoxIcon.Get(), data->IsOpen());
    Show(giftBoxIcon.Get(), !data->IsOpen());
    unopenable = data->Unopenalble(now);
    const bool expired = data->IsExpire(now);
    // Open and clear exclude each other. A closed gift with time left shows open, title and timer;
    // an opened, unexpired one shows clear and keeps the title, which then names its contents; an
    // expired one shows clear and the expired label.
    Show(open.Get(), !unopenable);
    Show(clear.Get(), unopenable);
    Show(timerTitle.Get(), !expired);
    Show(timer.Get(), !unopenable);
    Show(expire.Get(), expired);
    if (!data->Icon().empty() && !data->IsOpen())
        if (Image* box = giftBoxIcon.Get()) box->SetImage(AssetAssist::LoadIcon(data->Icon()));
    std::string title = Localization::Translator::Get("$$Expires in");
    if (data->IsOpen()) {
        const auto items = data->Gift->OpendItems();
        const auto first = items.begin();
        const auto item = Model::Item::Get(first->first);
        // Only the first item is named. For 500 Wood plus two other items the arguments are
        // "Wood", 500 and " ..."; with a single item the last one is empty. An unknown item id
        // gives an empty name.
        title = Localization::Translator::Get(
            "$${0} x{1} {2}", {FormatArg(item ? item->Name() : std::string()), FormatArg(first->second),
                               FormatArg(items.Count() > 1 ? std::string(" ...") : std::string())});
        if (Image* icon = openBoxIcon.Get()) icon->SetImage(AssetAssist::LoadItemIcon(first->first));
    }
    // Must be settled before TimeLeft runs below, which compares it with the current state to
    // decide whether the title needs changing. An opened gift is skipped, so its item title is not
    // overwritten.
    waiting = false;
    if (!unopenable)
        if (const auto opensAt = GiftsOpenAt()) {
            waiting = true;
            title = Localization::Translator::Get("$$Opens in");
        }
    if (Label* l = timerTitle.Get()) l->SetLabel(title);
    // The flag is used up by one drawing: OpenItem sets it, this redraw shows the effect, and the
    // next redraw hides it again.
    Show(openFx.Get(), data->UserOpenFx);
    data->UserOpenFx = false;
    if (Label* l = timer.Get(); l != nullptr && !unopenable) l->SetLabel(TimeLeft(*data, now));
}

std::string AllianceGiftListItem::TimeLeft(const AllianceGiftFactor& data, DateTime now) {
    // A new member's gift counts down to when he may open it, then to its expiry.
    const auto opensAt = GiftsOpenAt();
    // The title is rewritten only when the waiting state flips, not on each frame that updates the
    // time.
    if (waiting != opensAt.has_value()) {
        waiting = opensAt.has_value();
        if (Label* l = timerTitle.Get())
            l->SetLabel(Localization::Translator::Get(waiting ? "$$Opens in" : "$$Expires in"));
    }
    // If opening is allowed at 11:00 and the expiry is 18:00, the row shows 30 minutes at 10:30
    // and, once the wait is over, about 7 hours.
    return UITextExtension::AsSimpleTime(opensAt ? *opensAt - now : data.ExpireTime() - now);
}

void AllianceGiftListItem::LateUpdate() {
    // The local copy keeps the factor alive: OnRemove erases it from the popup's vector and
    // redraws the rows while this method is still using it.
    const AllianceGiftFactorPtr data = Data;
    if (!data || !gameObject()->activeInHierarchy()) return;
    const DateTime now = Now();
    // Deletion is tested before anything else, and the method returns after it because the redraw
    // may have given this row another gift.
    if (data->DeleteTime() <= now) {
        if (data->OnRemove) data->OnRemove(*data);
        return;
    }
    Label* label = timer.Get();
    // A hidden timer means the row already shows its unopenable state. Hiding it below therefore
    // makes the switch, and the OnExpired call, happen once rather than on each frame.
    if (label == nullptr || !label->gameObject()->activeSelf()) return;
    if (!data->Unopenalble(now)) {
        label->SetLabel(TimeLeft(*data, now));
        return;
    }
    // The row changes in place without a full OnEnter; OnExpired then lets the popup enable its
    // clear-all button.
    unopenable = true;
    Show(open.Get(), false);
    Show(clear.Get(), true);
    Show(timerTitle.Get(), false);
    Show(label, false);
    Show(expire.Get(), true);
    if (data->OnExpired) data->OnExpired(*data);
}

void AllianceGiftListItem::OnClickOpen() {
    const AllianceGiftFactorPtr data = Data;
    Controller::GameController* game = Controller::RunningGame();
    if (!data || game == nullptr) return;
    // The rows are redrawn right after the request. The opening effect is not started here but
    // through the popup's OpenItem.
    game->Alliance().OpenGift(data->Key);
    if (data->OnRefresh) data->OnRefresh(*data);
}

void AllianceGiftListItem::OnClickClear() {
    const AllianceGiftFactorPtr data = Data;
    Controller::GameController* game = Controller::RunningGame();
    if (!data || game == nullptr) return;
    // The controller is told first, then OnRemove drops the row from the popup's vector.
    game->Alliance().RemoveGift(data->Key);
    if (data->OnRemove) data->OnRemove(*data);
}

// ---- The screen ----

void AllianceGiftPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* list = FindChild("List", transform())) {
        if (Motor::Transform* bar = FindChild("Bar/Group_TextSlide", list)) {
            supportSlider = FindSlider("Slider", bar);
            supportCount = FindLabel("Slider/Text_Help", bar);
        }
        if (Motor::Transform* node = FindChild("Scroll View", list)) {
            // Prefab path and row type are set here, ahead of the first InitData, which needs them
            // to build rows.
            auto* rows = node->gameObject()->GetOrAddComponent<AllianceGiftScroll>();
            rows->SetItemPrefabPath(AllianceGiftListItem::Path);
            rows->SetRowType<AllianceGiftListItem>();
            scroll = rows;
        }
        emptyMessage = FindLabel("Text_NoGift", list);
    }
    if (Button* button = FindButton("Group_Bottom/Btn_Clear", transform())) {
        clearButton = button;
        button->SetAction([this](void*, EventArgs<>&) { ClearUnopenableGifts(); });
    }
}

AllianceGiftFactorPtr AllianceGiftPopup::MakeFactor(int32_t key,
                                                    const std::shared_ptr<Model::AllianceGift>& gift) {
    auto factor = std::make_shared<AllianceGiftFactor>(key, gift);
    // The callbacks hold a plain pointer to the popup, so a factor must not call them after the
    // popup is gone. OnExpired refreshes only the button, as the row has already redrawn itself.
    factor->OnRefresh = [this](AllianceGiftFactor& f) { RefreshItem(f); };
    factor->OnRemove = [this](AllianceGiftFactor& f) { RemoveItem(f); };
    factor->OnExpired = [this](AllianceGiftFactor&) { RefreshClearAllButton(); };
    return factor;
}

void AllianceGiftPopup::OpenPopupMenu() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr || !game->Alliance().Joined() || !game->CurrentUser()) return;
    FullPopupBase::OpenPopupMenu();
    // The vector is emptied and refilled rather than replaced, so the pointer shared with the
    // scroll stays the same one.
    factors->clear();
    auto& member = game->CurrentUser()->Alliance();
    const int32_t max = Model::UserComponents::UserAllianceComponent::MaxSupportCountForGift();
    if (Slider* s = supportSlider.Get()) {
        s->SetMinValue(0);
        // The maximum is kept from going below the slider's minimum of 0.
        s->SetMaxValue(static_cast<float>(std::max(0, max)));
        s->SetValue(static_cast<float>(member.SupportCount()));
    }
    if (Label* l = supportCount.Get())
        l->SetLabel(Localization::Translator::Get(
            "$$Help {0}/{1}", {FormatArg(UITextExtension::AsCommaString(member.SupportCount())),
                               FormatArg(UITextExtension::AsCommaString(max))}));
    const DateTime now = game->CurrentUser()->Now();
    for (const auto& [key, gift] : member.Gifts())
        if (gift && gift->DeleteTime() > now) factors->push_back(MakeFactor(key, gift));
    Redraw();
}

void AllianceGiftPopup::Redraw() {
    if (AllianceGiftScroll* rows = scroll.Get()) {
        // Empty vectors go through ClearItems, others through InitData. Message and button follow
        // because both are derived from the vector.
        if (factors->empty())
            rows->ClearItems();
        else
            rows->InitData(factors);
    }
    RefreshEmptyMessage();
    RefreshClearAllButton();
}

void AllianceGiftPopup::RefreshItem(AllianceGiftFactor&) {
    // The scroll is refreshed as a whole, whichever gift changed.
    if (AllianceGiftScroll* rows = scroll.Get()) rows->RefreshItems();
    RefreshClearAllButton();
}

void AllianceGiftPopup::RemoveItem(AllianceGiftFactor& factor) {
    // The key is copied first, because erasing may release the very factor the reference points
    // to.
    const int32_t key = factor.Key;
    factors->erase(std::remove_if(factors->begin(), factors->end(),
                                  [key](const AllianceGiftFactorPtr& f) { return !f || f->Key == key; }),
                   factors->end());
    Redraw();
}

void AllianceGiftPopup::RefreshEmptyMessage() {
    if (Label* l = emptyMessage.Get()) l->gameObject()->SetActive(factors->empty());
}

void AllianceGiftPopup::RefreshClearAllButton() {
    const DateTime now = Now();
    // Uses the same rule as ClearUnopenableGifts, so the button is enabled when a press has a gift
    // to clear.
    const bool any = std::any_of(factors->begin(), factors->end(),
                                 [now](const AllianceGiftFactorPtr& f) { return f && f->Unopenalble(now); });
    if (Button* b = clearButton.Get()) b->SetInteractable(any);
}

void AllianceGiftPopup::Receive(int32_t key) {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr || !game->CurrentUser()) return;
    const auto gifts = game->CurrentUser()->Alliance().Gifts();
    // The pointer leads into the local gifts above, so that variable has to live until the factor
    // is made.
    const auto* gift = gifts.TryGet(key);
    if (gift == nullptr || !*gift) return;
    // A repeated push for the same key adds no second row but still redraws the list.
    const bool listed = std::any_of(factors->begin(), factors->end(),
                                    [key](const AllianceGiftFactorPtr& f) { return f && f->Key == key; });
    if (!listed) factors->push_back(MakeFactor(key, *gift));
    Redraw();
}

void AllianceGiftPopup::OpenItem(int32_t key) {
    for (const auto& factor : *factors)
        if (factor && factor->Key == key) {
            // Set before the refresh, since the row reads and resets it while drawing. A key
            // without a row does nothing.
            factor->UserOpenFx = true;
            RefreshItem(*factor);
            return;
        }
}

void AllianceGiftPopup::ClearUnopenableGifts() {
    const DateTime now = Now();
    // The rows go at once by the local clock; the controller then clears the stored gifts, and
    // Redraw brings the scroll in line.
    factors->erase(
        std::remove_if(factors->begin(), factors->end(),
                       [now](const AllianceGiftFactorPtr& f) { return !f || f->Unopenalble(now); }),
        factors->end());
    if (Controller::GameController* game = Controller::RunningGame()) game->Alliance().ClearUnopenableGifts();
    Redraw();
}

} // namespace Tarnwick::Skarvo::Client
