/*
 * Runs the card game's widgets: the playing card, the stepped bet button, the chip pile's trigger,
 * the payout table and the reward popup. With a live Animator the card is driven by flags and
 * triggers; without one it plays a short script of state names, one per update, through
 * OnAnimationCompleted. The bet button keeps an index into its bet steps and repaints from that
 * and the chips held whenever the index is set. The reward popup marks its opening as completed
 * once a fixed time has passed. Child nodes are looked up in Awake, and later code skips those
 * that were not found.
 */
#include "minigame/MiniGameWidgets.h"

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "data/CardgameHand.h"
#include "data/Item.h"
#include "engine/Animator.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "hud/widgets/CardExtensions.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/UISound.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

void Show(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void Toast(Model::ToastTrait trait) {
    if (Controller::GameController::Verify()) {
        auto& presenter = Controller::GameController::Instance()->Presenter();
        // The presenter's hook comes first. UIManager is used when there is no controller or the
        // hook is empty, and with neither the message is dropped.
        if (presenter.ShowToast) {
            presenter.ShowToast(trait, std::string(), std::string(), 0);
            return;
        }
    }
    if (UIManager::Verify()) UIManager::Instance()->ShowToast(trait, "", "", 0);
}

int32_t HeldChips() {
    if (!Controller::GameController::Verify()) return 0;
    const auto& user = Controller::GameController::Instance()->CurrentUser();
    // Without a controller or a user the count is 0, so the bet button behaves as for a player
    // with no chips.
    return user ? user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Chip) : 0;
}

} // namespace

AnimationAssist* Detail::LiveAnimation(Motor::GameObject* object) {
    if (object == nullptr) return nullptr;
    auto* animator = object->GetComponent<Motor::Animator>();
    // A disabled animator, or one on an inactive object, counts as none, so MiniGameCard::Next
    // falls back on its script instead of setting a trigger there.
    if (animator == nullptr || !animator->isActiveAndEnabled()) return nullptr;
    return object->GetOrAddComponent<AnimationAssist>();
}

// ---- card ----

void MiniGameCard::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* front = FindChild("Card_Front")) {
        cardFront = front->gameObject();
        suitImage = FindImage("Icon", front);
        rankLabel = FindLabel("TextUp", front);
        rankLabel2 = FindLabel("TextDown", front);
        if (Motor::Transform* fx = FindChild("Effect", front)) effect = fx->gameObject();
    }
    if (Motor::Transform* t = FindChild("Hold_Text")) holdText = t->gameObject();
    if (Motor::Transform* t = FindChild("Drop_Text")) dropText = t->gameObject();
    button = FindButton("Btn");
    Show(effect.Get(), false);
    if (Button* b = button.Get()) b->SetAction([this](void*, EventArgs<>&) { OnButtonClicked(); });
}

void MiniGameCard::Update() {
    if (script.empty()) return;
    // The name is copied and taken off the queue before it is handled, because HalfturnAction may
    // call back into the card and change the script.
    const std::string step = script.front();
    script.pop_front();
    OnAnimationCompleted(step);
}

void MiniGameCard::Bind(const Card& card) {
    bound = card;
    if (Image* image = suitImage.Get()) {
        if (auto sprite = AssetAssist::LoadTavernSprite(card.Suit())) image->SetImage(sprite);
        image->SetColor(MiniGame::FiveCardDraw::CardExtensions::ToColor(card.Suit()));
    }
    const std::string rank = MiniGame::FiveCardDraw::CardExtensions::ToUIString(card.Rank());
    if (Label* up = rankLabel.Get()) up->SetLabel(rank);
    if (Label* down = rankLabel2.Get()) down->SetLabel(rank);
}

void MiniGameCard::SetActiveEffect(bool isActive) {
    Show(effect.Get(), isActive);
}

bool MiniGameCard::EffectShown() const {
    return effect.Get() != nullptr && effect.Get()->activeSelf();
}

void MiniGameCard::SetDrawn() {
    prepare = false;
    drawned = true;
    StartState = false;
    // SetHold clears IsDrop before Next runs, so without an animator a newly drawn card queues
    // "DealDefault" and not a flip. StartState turns true again when that step completes.
    SetHold();
    Show(cardFront.Get(), true);
    Next();
}

void MiniGameCard::SetFlag(std::string_view name, bool value) {
    if (AnimationAssist* animation = Detail::LiveAnimation(gameObject())) animation->SetBool(name, value);
}

void MiniGameCard::SetHold() {
    // NeedTurn is left as it was. Next asks for IsDrop too, so a card dropped and then held again
    // does not flip.
    IsDrop = false;
    SetFlag("IsDrop", false);
    Show(holdText.Get(), true);
    Show(dropText.Get(), false);
}

void MiniGameCard::SetDrop() {
    IsDrop = true;
    NeedTurn = true;
    SetFlag("IsDrop", true);
    Show(holdText.Get(), false);
    Show(dropText.Get(), true);
}

void MiniGameCard::ChangeState() {
    if (IsDrop)
        SetHold();
    else
        SetDrop();
}

void MiniGameCard::Next() {
    if (AnimationAssist* animation = Detail::LiveAnimation(gameObject())) {
        animation->SetTrigger("Next");
        return;
    }
    // The stand-in: a dropped card flips (half turn, then the turn's end), any other comes to rest.
    if (IsDrop && NeedTurn) {
        // The first update plays the card sound and calls HalfturnAction; the second clears
        // NeedTurn and IsDrop and hides both texts.
        script.insert(script.end(), {"HalfTurn", "Turn"});
    } else {
        StartState = false;
        script.emplace_back("DealDefault");
    }
}

void MiniGameCard::Reset() {
    drawned = false;
    prepare = false;
    IsDrop = false;
    NeedTurn = false;
    // A step still queued from before would otherwise run on the cleared card at the next update.
    script.clear();
    if (AnimationAssist* animation = Detail::LiveAnimation(gameObject())) animation->SetTrigger("Reset");
    Show(effect.Get(), false);
    Show(cardFront.Get(), false);
    HideTexts();
}

void MiniGameCard::HideTexts() {
    Show(dropText.Get(), false);
    Show(holdText.Get(), false);
}

void MiniGameCard::OnButtonClicked() {
    EventArgs<> args;
    // While prepare is set the click goes to the prepare listeners even if the card is drawn. With
    // neither flag set the click is ignored.
    if (prepare)
        OnPrepareClicked.Invoke(this, args);
    else if (drawned)
        OnStateClicked.Invoke(this, args);
}

void MiniGameCard::OnAnimationCompleted(std::string_view state) {
    if (state == "DealDefault") {
        StartState = true;
    } else if (state == "Turn") {
        NeedTurn = false;
        IsDrop = false;
        HideTexts();
    } else if (state == "HalfTurn") {
        OnFlipCard();
        if (HalfturnAction) HalfturnAction();
    }
}

void MiniGameCard::OnFlipCard() {
    UISound::PlayPopEffect("UI_CardOpen");
}

// ---- bet button ----

void MiniGameBetButton::Awake() {
    UIMonoObject::Awake();
    button = FindButton("Btn");
    if (Motor::Transform* b = FindChild("Btn")) {
        if (Motor::Transform* fx = FindChild("Effect", b)) effect = fx->gameObject();
        if (Motor::Transform* normal = FindChild("Case1", b)) {
            normalRoot = normal->gameObject();
            addChipLabel = FindLabel("Group/Num", normal);
        }
        if (Motor::Transform* max = FindChild("Case2", b)) maxRoot = max->gameObject();
    }
    if (Button* b = button.Get()) b->SetAction([this](void*, EventArgs<>&) { OnButtonClicked(); });
    // Comes last because it paints the nodes found above. It also raises ChangedBet, so listeners
    // already attached hear the starting bet.
    ResetBetting();
}

int32_t MiniGameBetButton::Held() const {
    // ChipsHeld, when set, replaces the user's inventory as the source of the count.
    return ChipsHeld ? ChipsHeld() : HeldChips();
}

MiniGameBetButton::BetTrait MiniGameBetButton::GetBetTrait(int32_t index) const {
    // The top step is settled before any chips are counted, so a player already at the maximum
    // gets no shortage toast.
    if (index + 1 == StepCount) return BetTrait::Max;
    return AvaiableMoreBetting() ? BetTrait::Avaiable : BetTrait::NotEnoughNextBetChips;
}

bool MiniGameBetButton::AvaiableMoreBetting() const {
    if (bettingIndex + 1 >= StepCount) return false;
    // The chips held must cover the whole next entry, not just its difference from the current
    // one.
    return Held() >= bettings[bettingIndex + 1];
}

void MiniGameBetButton::ResetBetting() {
    // With no chips the bet starts at step 0, with at least one chip at step 1. The button is
    // repainted before listeners are told.
    bettingIndex = Held() < 1 ? 0 : 1;
    Bind();
    EventArgs<> args;
    ChangedBet.Invoke(this, args);
}

void MiniGameBetButton::OnButtonClicked() {
    switch (GetBetTrait(bettingIndex)) {
    case BetTrait::Avaiable:
        NextBet();
        break;
    case BetTrait::NotEnoughNextBetChips:
        Toast(Held() >= 1 ? Model::ToastTrait::ShortageChip : Model::ToastTrait::NoChip);
        break;
    case BetTrait::Max:
        break;
    }
}

void MiniGameBetButton::NextBet() {
    if (bettingIndex + 1 >= StepCount) return;
    ++bettingIndex;
    Bind();
    EventArgs<> args;
    ChangedBet.Invoke(this, args);
    // Switching the effect off first makes it start again on quick repeated raises; activating an
    // object that is already active would change nothing.
    Show(effect.Get(), false);
    Show(effect.Get(), true);
}

void MiniGameBetButton::Bind() {
    const BetTrait trait = GetBetTrait(bettingIndex);
    if (trait == BetTrait::Max) {
        SetMax(true);
    } else {
        SetMax(false);
        // Max was handled above, so a next entry exists. The label shows what it adds to
        // DealChips: an entry of 500 with 100 dealt reads "+ 400".
        if (Label* label = addChipLabel.Get())
            label->SetLabel("+ " + UITextExtension::AsCommaString(bettings[bettingIndex + 1] - DealChips()));
    }
    // Greyed unless a raise can be afforded; still pressable, so that the shortage is told.
    greyed = trait != BetTrait::Avaiable;
    if (button.Get() != nullptr) SetIsGrayScaled(greyed);
}

void MiniGameBetButton::SetMax(bool isMax) {
    Show(maxRoot.Get(), isMax);
    Show(normalRoot.Get(), !isMax);
}

// ---- chip pile ----

void UIMiniGameBetFx::SetCamera(Motor::Camera* cam) {
    UICamera = cam;
}

void UIMiniGameBetFx::SetTrigger(const std::string& name) {
    // Asking for the current state again does nothing, so a caller may repeat a name without
    // firing the trigger twice.
    if (state == name) return;
    state = name;
    if (AnimationAssist* animation = Detail::LiveAnimation(gameObject())) animation->SetTrigger(name);
}

// ---- payout table ----

void UIMiniGameHandRakingPopup::Awake() {
    SemiPopupBase::Awake();
    rankingDescs.clear();
    Motor::Transform* contents = FindChild("Group/Pupup_Bg/02_Contents");
    for (int32_t n = 1; n <= RowCount; ++n) {
        HandRankingDesc desc;
        const std::string name = std::string("Rule_") + (n < 10 ? "0" : "") + std::to_string(n);
        if (Motor::Transform* row = contents != nullptr ? FindChild(name, contents) : nullptr) {
            desc.nameLabel = Motor::Ref<Label>(FindLabel("Text", row));
            desc.factorLabel = Motor::Ref<Label>(FindLabel("Num", row));
        }
        // A row that was not found still gets an empty entry, because SetRankInfos uses the
        // position as the hand rank: "Rule_01" is rank 0.
        rankingDescs.push_back(std::move(desc));
    }
}

void UIMiniGameHandRakingPopup::SetRankInfos() {
    for (int32_t r = 0; r < static_cast<int32_t>(rankingDescs.size()); ++r) {
        const auto row = Model::CardgameHand::Get(static_cast<Model::HandRankTrait>(r));
        if (!row) continue;
        if (Label* name = rankingDescs[r].nameLabel.Get()) name->SetLabel(row->Name());
        // A factor of 5 reads "X5" when it multiplies and "Only 5" when it does not.
        if (Label* factor = rankingDescs[r].factorLabel.Get())
            factor->SetLabel((row->IsMultiply() ? "X" : "Only ") + std::to_string(row->Factor()));
    }
}

// ---- reward popup ----

void UIMiniGameRewardPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* group = FindChild("Group")) {
        iconImage = FindImage("Icon_Bg/Icon", group);
        nameLabel = FindLabel("Text1", group);
        amountLabel = FindLabel("Text2", group);
        confirmButton = FindButton("Btn_Confirm", group);
    }
    // The confirm button stays hidden; OnBackgroundClick is what runs the confirm action.
    if (Button* confirm = confirmButton.Get()) confirm->gameObject()->SetActive(false);
}

void UIMiniGameRewardPopup::Update() {
    if (waitUntil && Motor::Time::time() >= *waitUntil) {
        // Clearing the deadline makes this fire once for each opening.
        waitUntil.reset();
        CompletedPopupAnimation = true;
    }
}

void UIMiniGameRewardPopup::Open(int32_t item, int32_t amount, std::function<bool()> confirm) {
    // Ends the wait of an earlier opening before a new one starts. A moved-from std::function has
    // an unspecified state, hence the explicit nullptr on the next line.
    if (auto cancel = std::move(cancelWaitAction)) cancel();
    cancelWaitAction = nullptr;
    const auto row = Model::Item::Get(item);
    if (Image* icon = iconImage.Get()) {
        // For an item without a table row the icon is hidden and the name emptied, while the
        // amount is still shown.
        icon->gameObject()->SetActive(row != nullptr);
        if (row)
            if (auto sprite = AssetAssist::LoadItemIcon(item)) icon->SetImage(sprite);
    }
    if (Label* name = nameLabel.Get()) name->SetLabel(row ? row->Name() : std::string());
    if (Label* count = amountLabel.Get()) count->SetLabel(UITextExtension::AsCommaString(amount));
    confirmAction = std::move(confirm);
    OpenPopupMenu();
    UISound::PlayPopEffect("UI_Reward");
    CompletedPopupAnimation = false;
    waitUntil = Motor::Time::time() + WaitOpenedPopupTime;
    cancelWaitAction = [this] {
        waitUntil.reset();
        CompletedPopupAnimation = false;
    };
}

void UIMiniGameRewardPopup::OnBackgroundClick() {
    // The popup stays open when there is no confirm action or it returns false.
    // CompletedPopupAnimation is not checked here, so refusing a click that comes too early is up
    // to that action.
    if (confirmAction && confirmAction()) {
        // Drops a deadline still running, so that Update cannot mark the opening as completed
        // after the popup has closed.
        if (auto cancel = std::move(cancelWaitAction)) cancel();
        cancelWaitAction = nullptr;
        ClosePopupMenu();
    }
}

} // namespace Tarnwick::Skarvo::Client
