/*
 * Runs the card game screen as a round that goes from Prepare to Drawned to Result and back to
 * Prepare. Taps run openAction, dealAction and getAction, which are filled in when their phase
 * begins and cleared once used; openAction and dealAction send requests through the game's
 * MiniGame controller, while getAction opens the reward popup. Answers come back as callbacks that
 * bind the cards and fire a trigger, and the animation's reports (or the queued script that stands
 * in for them) arrive at OnChangeState, which moves the round on. Two flags hold input back
 * meanwhile: isOnTransition while an animation plays and awaitingReply while a request is out. The
 * dealt hand itself is kept in the user's data and read again through DrawnDeck when needed, so a
 * round left open can be picked up on the next opening.
 */
#include "minigame/UIMiniGamePopup.h"

#include <utility>

#include "app/animation/AnimationAssist.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/MiniGameController.h"
#include "controllers/RunningGame.h"
#include "core/SkarvoException.h"
#include "core/Subscription.h"
#include "data/CardgameHand.h"
#include "data/Item.h"
#include "data/Translator.h"
#include "engine/Time.h"
#include "hud/widgets/ChipPurchasePopup.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/Hand.h"
#include "model/user/MiniGameDealResponse.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserMiniGameComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/UISound.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using MiniGame::FiveCardDraw::Hand;
using Model::HandRankTrait;

void Show(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// The game's presenter gets the message first. UIManager is the fallback when there is no game
// controller or its presenter has no ShowToast handler, and with neither present the message is
// dropped.
void Toast(Model::ToastTrait trait, const std::string& target = {}) {
    if (Controller::GameController::Verify()) {
        auto& presenter = Controller::GameController::Instance()->Presenter();
        if (presenter.ShowToast) {
            presenter.ShowToast(trait, target, std::string(), 0);
            return;
        }
    }
    if (UIManager::Verify()) UIManager::Instance()->ShowToast(trait, target, "", 0);
}

std::string Grouped(int32_t value) {
    return UITextExtension::AsCommaString(value);
}

// A card is lit when its hand scores through it: every card of a straight or flush, the paired cards of a
// pair rank, none of a hand without a pair.
bool Highlighted(const std::vector<MiniGame::FiveCardDraw::Card>& hand, std::size_t at, HandRankTrait rank) {
    // The first four ranks need the whole hand, so all their cards light. Any other rank that
    // isn't NoPair goes by matching ranks: in K K 7 7 2 both kings and both sevens light and the 2
    // stays dark. `at` must be a valid index into `hand`; BindCards stops at the hand's end to
    // keep that.
    switch (rank) {
    case HandRankTrait::RoyalFlush:
    case HandRankTrait::StraightFlush:
    case HandRankTrait::Flush:
    case HandRankTrait::Straight:
        return true;
    case HandRankTrait::NoPair:
        return false;
    default:
        for (std::size_t i = 0; i < hand.size(); ++i)
            if (i != at && hand[i].Rank() == hand[at].Rank()) return true;
        return false;
    }
}

} // namespace

// ---- reward leaflet ----

void UIMiniGamePopup::UIMiniGameRewardLeaflet::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* cell = FindChild("Reward_Item")) {
        // The cell may be a placeholder that instantiates its icon prefab, or may hold the icon
        // directly; both layouts are accepted.
        auto* instantiator = cell->gameObject()->GetComponent<UIPrefabInstantiator>();
        commonIcon = instantiator != nullptr ? FindCommonIcon(instantiator) : FindCommonIcon(cell);
    }
    onlyText = FindLabel("Num_Text_Only", nullptr);
    bettingMultiplyText = FindLabel("Num_Text1", nullptr);
    bettingFactorLabel = FindLabel("Num_Text1_2", nullptr);
    if (Motor::Transform* big = FindChild("Num_Text2")) {
        rankMultiplyText = FindLabel("BigNum_2", big);
        rankFactorLabel = FindLabel("BigNum_2_2", big);
    }
}

void UIMiniGamePopup::UIMiniGameRewardLeaflet::Bind(int32_t rewardID) {
    cachedItemID = rewardID;
    if (CommonIcon* icon = commonIcon.Get()) {
        // A round without a reward item shows an empty cell.
        if (Model::Item::Get(rewardID))
            icon->BindMiniGameReward(rewardID);
        else
            icon->SetEmpty();
    }
}

// Shows the stake as the multiplier beside the reward, or hides the sign and blanks the number
// when nothing is staked. It also hides the Num_Text_Only label, which SetRankResult turns on for
// hands that don't multiply and doesn't turn off itself.
void UIMiniGamePopup::UIMiniGameRewardLeaflet::SetBetting(int32_t value) {
    if (Label* only = onlyText.Get()) only->gameObject()->SetActive(false);
    Label* multiply = bettingMultiplyText.Get();
    Label* factor = bettingFactorLabel.Get();
    if (value < 1) {
        if (multiply != nullptr) multiply->gameObject()->SetActive(false);
        if (factor != nullptr) factor->SetLabel("");
    } else {
        if (multiply != nullptr) multiply->gameObject()->SetActive(true);
        if (factor != nullptr) factor->SetLabel(Grouped(value));
    }
}

void UIMiniGamePopup::UIMiniGameRewardLeaflet::SetRankResult(std::optional<HandRankTrait> rank) {
    Label* multiply = rankMultiplyText.Get();
    Label* factor = rankFactorLabel.Get();
    // No rank means the deal isn't finished, so the factor reads "?".
    if (!rank) {
        if (multiply != nullptr) multiply->gameObject()->SetActive(true);
        if (factor != nullptr) factor->SetLabel("?");
        return;
    }
    const auto row = Model::CardgameHand::Get(*rank);
    // A rank without a row in the hand table leaves the labels as they were.
    if (!row) return;
    // A hand that doesn't multiply shows its factor as a plain amount: the stake's sign and number
    // go away and the Num_Text_Only label takes their place. SetBetting has to run again before
    // the stake is visible.
    if (!row->IsMultiply()) {
        if (Label* betting = bettingMultiplyText.Get()) betting->gameObject()->SetActive(false);
        if (Label* only = onlyText.Get()) only->gameObject()->SetActive(true);
        if (Label* betFactor = bettingFactorLabel.Get()) betFactor->SetLabel("");
    }
    if (multiply != nullptr) multiply->gameObject()->SetActive(row->IsMultiply());
    if (factor != nullptr) factor->SetLabel(Grouped(row->Factor()));
}

// ---- creation ----

UIMiniGamePopup* UIMiniGamePopup::Create(Motor::Transform* parent) {
    if (!UIManager::Verify()) return nullptr;
    return UIManager::Instance()->LoadPopupUI<UIMiniGamePopup>(Path, parent, true);
}

Controller::GameController* UIMiniGamePopup::Game() const {
    return Controller::RunningGame();
}

// Without a running game this is 0, which callers treat the same as having no chips.
int32_t UIMiniGamePopup::Chips() const {
    Controller::GameController* game = Game();
    return game != nullptr ? game->MiniGame().Chips() : 0;
}

// Looks up the template's parts, creates the side popups and the chip effect, wires the taps and
// leaves everything greyed. Parts missing from the template stay null, which is why the other
// methods test each one before use. No round starts here; that is InitOnShow's work on opening.
void UIMiniGamePopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* top = FindChild("Group_Top")) questionButton = FindButton("Btn_Question", top);
    Motor::Transform* content = FindChild("Group_Content");
    if (content != nullptr) {
        if (Motor::Transform* chipBuy = FindChild("ChipBuy", content)) {
            chipAmountLabel = FindLabel("ChipNum/Bg/Num", chipBuy);
            buyChipButton = FindButton("Buy_Btn", chipBuy);
        }
        if (Motor::Transform* bet = FindChild("Group_Bet", content))
            betButton = bet->gameObject()->GetOrAddComponent<MiniGameBetButton>();
        miniGameCards.clear();
        // Slots are named from 1 and the list counts from 0, so Card1 becomes index 0. The script
        // steps, the animation event and the dropped positions sent with a deal all use the list
        // index. The search ends at the first missing name, so a gap in the numbering cuts off the
        // cards after it.
        if (Motor::Transform* group = FindChild("Group_Card", content))
            for (int i = 1; i <= group->childCount(); ++i) {
                Motor::Transform* slot = FindChild("Card" + std::to_string(i), group);
                if (slot == nullptr) break;
                auto* instantiator = slot->gameObject()->GetComponent<UIPrefabInstantiator>();
                Motor::Transform* made = instantiator != nullptr ? instantiator->InstanceTransform() : slot;
                if (made != nullptr)
                    miniGameCards.push_back(made->gameObject()->GetOrAddComponent<MiniGameCard>());
            }
        if (Motor::Transform* reward = FindChild("Group_Reward", content)) {
            if (Motor::Transform* result = FindChild("Group_Result", reward)) {
                auto* instantiator = result->gameObject()->GetComponent<UIPrefabInstantiator>();
                Motor::Transform* made = instantiator != nullptr ? instantiator->InstanceTransform() : result;
                if (made != nullptr) resultEffect = made->gameObject();
            }
            handRankLabel = FindLabel("Result_Text", reward);
            if (Motor::Transform* leaflet = FindChild("Reward_ItemText", reward))
                rewardLeaflet = leaflet->gameObject()->GetOrAddComponent<UIMiniGameRewardLeaflet>();
        }
        if (Motor::Transform* reset = FindChild("Group_Reset", content)) {
            resetPanel = reset->gameObject();
            resetButton = FindButton("Btn", reset);
        }
    }
    if (Motor::Transform* buttons = FindChild("Group_Btn")) {
        openButton = FindButton("Btn_Open", buttons);
        dealButton = FindButton("Btn_Deal", buttons);
    }

    // The side popups beside the screen, closed until used.
    if (UIManager::Verify()) {
        // The popups and the chip effect become siblings of this screen rather than its children.
        // Hiding the screen therefore doesn't hide the effect, and ClosePopupMenu does that
        // separately.
        Motor::Transform* parent = transform()->parent();
        handRankingPopup = UIManager::Instance()->LoadPopupUI<UIMiniGameHandRakingPopup>(
            UIMiniGameHandRakingPopup::Path, parent, true);
        rewardPopup = UIManager::Instance()->LoadPopupUI<UIMiniGameRewardPopup>(UIMiniGameRewardPopup::Path,
                                                                                parent, true);
        if (Motor::Transform* fx = AssetAssist::Instantiate(UIMiniGameBetFx::Path, parent)) {
            betFx = fx->gameObject()->GetOrAddComponent<UIMiniGameBetFx>();
            if (Motor::Transform* camera = FindChild("3D_ChipAni/BetCamera"))
                betFx.Get()->SetCamera(camera->gameObject()->GetComponent<Motor::Camera>());
            fx->gameObject()->SetActive(false);
        }
    }
    if (UIMiniGameBetFx* fx = betFx.Get()) fx->SetTrigger("coinx0");

    if (Button* b = questionButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            if (UIMiniGameHandRakingPopup* popup = handRankingPopup.Get()) popup->OpenPopupMenu();
        });
    if (Button* b = buyChipButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnBuyChip(); });
    // The button calls whatever openAction holds at the time of the tap, so the phases swap the
    // action without wiring the button again. Deal works the same way.
    if (Button* b = openButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            if (openAction) openAction();
        });
    if (Button* b = dealButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            if (dealAction) dealAction();
        });
    if (Button* b = resetButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnReset(); });
    SetBuyGreyed(true);
    if (MiniGameBetButton* bet = betButton.Get()) {
        bet->gameObject()->SetActive(false);
        // Each change of stake redraws what depends on it, and opening is allowed from a stake of
        // 1 up.
        Subscribe(bet->ChangedBet, [this](void*, EventArgs<>&) {
            RefreshChips();
            if (MiniGameBetButton* b = betButton.Get()) SetOpenGreyed(b->DealChips() < 1);
        });
    }
    for (MiniGameCard* card : miniGameCards) {
        // A tap on a card that is waiting to be opened does the same as the open button. It
        // bypasses that button's greyed state, so openAction checks openGreyed for itself.
        Subscribe(card->OnPrepareClicked, [this](void*, EventArgs<>&) {
            if (openAction) openAction();
        });
        // The sender arrives as an untyped pointer, so the cast holds only while the event is
        // raised with the MiniGameCard pointer itself as sender.
        Subscribe(card->OnStateClicked,
                  [this](void* sender, EventArgs<>&) { OnCardState(static_cast<MiniGameCard*>(sender)); });
    }
    SetOpenGreyed(true);
    SetDealGreyed(true);
    Show(resultEffect.Get(), false);
    if (UIMiniGameRewardLeaflet* leaflet = rewardLeaflet.Get()) {
        leaflet->SetBetting(betButton.Get() != nullptr ? betButton.Get()->DealChips() : 0);
        leaflet->SetRankResult(std::nullopt);
    }
    Show(resetPanel.Get(), false);
    if (Label* chips = chipAmountLabel.Get()) chips->SetLabel("");
}

bool UIMiniGamePopup::ResultEffectShown() const {
    return resultEffect.Get() != nullptr && resultEffect.Get()->activeSelf();
}

// A greyed button takes no tap and looks so: a tap on it is not offered, rather than lost without a word.
void UIMiniGamePopup::SetOpenGreyed(bool greyed) {
    openGreyed = greyed;
    if (Button* b = openButton.Get()) {
        b->SetInteractable(!greyed);
        b->SetIsGrayScaled(greyed);
    }
}

void UIMiniGamePopup::SetDealGreyed(bool greyed) {
    dealGreyed = greyed;
    if (Button* b = dealButton.Get()) {
        b->SetInteractable(!greyed);
        b->SetIsGrayScaled(greyed);
    }
}

void UIMiniGamePopup::SetResetGreyed(bool greyed) {
    // Still pressable while greyed: it tells why nothing happens.
    resetGreyed = greyed;
    if (Button* b = resetButton.Get()) b->SetIsGrayScaled(greyed);
}

// Besides blocking the button this keeps the flag that OnBuyChip tests. Buying is open from
// SetPrepare until the stake is sent.
void UIMiniGamePopup::SetBuyGreyed(bool greyed) {
    buyGreyed = greyed;
    if (Button* b = buyChipButton.Get()) b->SetInteractable(!greyed);
}

// ---- opening and closing ----

void UIMiniGamePopup::OpenPopupMenu() {
    // A screen already open must not pass through InitOnShow again, since that resets the cards
    // and throws away the queued steps of the round being played.
    if (IsOpen) return FullPopupBase::OpenPopupMenu();
    // Having no chips is only announced; the screen still opens, so chips can be bought there or a
    // hand already paid for can be finished.
    if (Chips() < 1) {
        SetResetGreyed(true);
        Toast(Model::ToastTrait::NoChip);
    }
    FullPopupBase::OpenPopupMenu();
    InitOnShow();
}

void UIMiniGamePopup::ClosePopupMenu() {
    // Closing is refused while an animation plays. Waiting for an answer alone doesn't block it.
    if (isOnTransition) return;
    if (UIMiniGameBetFx* fx = betFx.Get()) fx->gameObject()->SetActive(false);
    FullPopupBase::ClosePopupMenu();
}

// Returns a copy of the dealt cards, empty when there is no game, no user or no deck, so callers
// can loop over it without testing first.
std::vector<MiniGame::FiveCardDraw::Card> UIMiniGamePopup::DrawnDeck() const {
    std::vector<Card> hand;
    Controller::GameController* game = Game();
    if (game == nullptr || !game->CurrentUser()) return hand;
    if (const auto& drawn = game->CurrentUser()->MiniGame().DrawnDeck())
        for (const Card& card : *drawn)
            hand.push_back(card);
    return hand;
}

// A round counts as running when cards are dealt and chips are staked on them; either one alone
// starts a fresh round.
bool UIMiniGamePopup::RoundInProgress() const {
    Controller::GameController* game = Game();
    if (game == nullptr || !game->CurrentUser()) return false;
    const auto& miniGame = game->CurrentUser()->MiniGame();
    return miniGame.DrawnDeck() && miniGame.DrawnDeck()->Count() != 0 && miniGame.BetChips() != 0;
}

// Brings the screen to a known state on opening, then either resumes the dealt hand or asks for a
// new round. Steps and presentation left from an earlier opening are dropped first, otherwise
// Update would play them over the new state.
void UIMiniGamePopup::InitOnShow() {
    if (UIMiniGameBetFx* fx = betFx.Get()) {
        fx->gameObject()->SetActive(true);
        fx->SetTrigger("coinx0");
    }
    for (MiniGameCard* card : miniGameCards)
        card->Reset();
    if (Label* label = handRankLabel.Get()) label->SetLabel("");
    presentation.reset();
    script.clear();
    awaitingReply = false;
    isOnTransition = false;
    SetDealGreyed(true);
    SetOpenGreyed(true);
    Controller::GameController* game = Game();
    if (game == nullptr) return;
    if (RoundInProgress()) {
        // The hand already dealt is shown again; the stake is not asked for twice.
        BindReward();
        if (Label* chips = chipAmountLabel.Get()) chips->SetLabel(Grouped(Chips()));
        if (UIMiniGameRewardLeaflet* leaflet = rewardLeaflet.Get())
            leaflet->SetBetting(game->CurrentUser()->MiniGame().BetChips());
        // No rank is passed, so no card lights before the cards have been turned; SetDrawned binds
        // them again with the rank once the "Open" step reports.
        BindCards(DrawnDeck(), std::nullopt);
        openAction = nullptr;
        SetOpenGreyed(true);
        isOnTransition = true;
        SetTrigger("Open");
        return;
    }
    // Waiting for the answer is no animation step: the screen can still be closed (an error answer leaves
    // it waiting, and the next opening asks again).
    Motor::Ref<UIMiniGamePopup> self(this);
    // Set ahead of the call, so that an answer delivered inside Start still has the last word and
    // leaves the flag cleared.
    awaitingReply = true;
    game->MiniGame().Start([self] {
        // The answer can come after the screen is gone, so the callback holds a Ref and tests it
        // instead of capturing this.
        UIMiniGamePopup* screen = self.Get();
        if (screen == nullptr) return;
        screen->awaitingReply = false;
        screen->BindReward();
        if (MiniGameBetButton* bet = screen->betButton.Get()) screen->SetOpenGreyed(bet->DealChips() < 1);
        screen->isOnTransition = true;
        screen->SetTrigger("Prepare");
    });
}

// ---- the animation and its stand-in ----

void UIMiniGamePopup::SetTrigger(const std::string& name) {
    if (AnimationAssist* animation = Detail::LiveAnimation(gameObject())) {
        animation->SetTrigger(name);
        return;
    }
    const auto open = [this] {
        script.emplace_back("Shuffle");
        for (std::size_t i = 0; i < miniGameCards.size(); ++i)
            script.push_back("Card" + std::to_string(i));
        script.emplace_back("Open");
    };
    if (name == "Prepare") {
        script.emplace_back("Default");
    } else if (name == "Open") {
        open();
    } else if (name == "Next") {
        // "Next" means something different in each phase, so State must already hold the phase
        // being left when SetNext is called.
        switch (State) {
        case States::Prepare:
            open();
            break;
        case States::Drawned:
            script.insert(script.end(), {"Deal", "Result"});
            break;
        case States::Result:
            script.emplace_back("Default");
            break;
        }
    }
}

void UIMiniGamePopup::SetNext() {
    // Input stays locked from here until OnChangeState reports the state reached.
    isOnTransition = true;
    SetTrigger("Next");
}

void UIMiniGamePopup::Update() {
    // The presentation goes first. When its last stage calls SetNext without an animator, the
    // "Deal" step it queues is played in this same Update and "Result" in the next one.
    if (presentation) StepDealPresentation();
    if (script.empty()) return;
    // The step is copied and removed before it is handled, because a handler may lead to more
    // steps being queued.
    const std::string step = script.front();
    script.erase(script.begin());
    if (step == "Shuffle")
        OnShuffleCard();
    else if (step.rfind("Card", 0) == 0)
        OnOpenHandAnimationEvent(std::stoi(step.substr(4)));
    else if (step == "Result")
        OnResultEffectTrigger();
    else
        OnChangeState(step);
}

// Any report ends the transition, including one whose name isn't listed. "Deal" just records the
// phase; the sound and the reward popup wait for OnResultEffectTrigger.
void UIMiniGamePopup::OnChangeState(std::string_view stateStr) {
    isOnTransition = false;
    if (stateStr == "Default")
        SetPrepare();
    else if (stateStr == "Open")
        SetDrawned();
    else if (stateStr == "Deal")
        State = States::Result;
}

void UIMiniGamePopup::OnOpenHandAnimationEvent(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(miniGameCards.size())) return;
    miniGameCards[static_cast<std::size_t>(index)]->SetDrawn();
    UISound::PlayPopEffect("UI_CardOpen");
}

void UIMiniGamePopup::OnShuffleCard() {
    UISound::PlayPopEffect("UI_CardSetting");
}

void UIMiniGamePopup::OnResultEffectTrigger() {
    Show(resultEffect.Get(), handsRank != HandRankTrait::NoPair);
    const auto rank = static_cast<int32_t>(handsRank);
    // The comparison uses the enum's numeric order, so renumbering HandRankTrait would change
    // which hands get the big fanfare. NoPair is tested after it.
    if (rank <= static_cast<int32_t>(HandRankTrait::Straight))
        UISound::PlayPopEffect("UI_FanfareBig");
    else if (handsRank == HandRankTrait::NoPair)
        UISound::PlayPopEffect("UI_Fail");
    else
        UISound::PlayPopEffect("UI_Fanfare");
    // getAction was set by the last stage of the deal presentation and opens the reward popup. It
    // is empty when no reward is waiting to be confirmed.
    if (getAction) getAction();
}

// ---- the round ----

void UIMiniGamePopup::SetPrepare() {
    // A new round names no hand until its deal is done: the last round's name would read as this one's.
    if (Label* label = handRankLabel.Get()) label->SetLabel("");
    SetBuyGreyed(false);
    if (MiniGameBetButton* bet = betButton.Get()) bet->gameObject()->SetActive(true);
    Show(resetPanel.Get(), true);
    State = States::Prepare;
    for (MiniGameCard* card : miniGameCards)
        card->SetPrepare();
    if (MiniGameBetButton* bet = betButton.Get()) bet->ResetBetting();
    Motor::Ref<UIMiniGamePopup> self(this);
    // Stays in place until the bet is answered. The callbacks inside hold their own Ref to the
    // screen, since they can outlive it.
    openAction = [self] {
        UIMiniGamePopup* screen = self.Get();
        if (screen == nullptr) return;
        // Tested before the greyed flag, so that a player without chips who taps a card is told
        // why instead of getting no reaction.
        if (screen->Chips() < 1) return Toast(Model::ToastTrait::NoChip);
        if (screen->openGreyed || screen->isOnTransition || screen->awaitingReply) return;
        Controller::GameController* game = screen->Game();
        MiniGameBetButton* bet = screen->betButton.Get();
        if (game == nullptr || bet == nullptr) return;
        const int32_t stake = bet->DealChips();
        // Refused before anything is sent (not enough chips): the screen stays as it is.
        game->MiniGame().Betting(stake, [self] {
            UIMiniGamePopup* live = self.Get();
            if (live == nullptr) return;
            live->awaitingReply = false;
            // The user's data holds the new hand by now. The cards get their faces before the
            // opening animation starts, unlit so the rank isn't given away early.
            live->BindCards(live->DrawnDeck(), std::nullopt);
            if (Label* chips = live->chipAmountLabel.Get()) chips->SetLabel(Grouped(live->Chips()));
            live->SetNext();
            live->openAction = nullptr;
            live->SetOpenGreyed(true);
        });
        screen->awaitingReply = true;
        screen->SetBuyGreyed(true);
        bet->gameObject()->SetActive(false);
        Show(screen->resetPanel.Get(), false);
        if (UIMiniGameBetFx* fx = screen->betFx.Get()) fx->SetTrigger("coinx0");
        screen->SetOpenGreyed(true);
    };
}

// Reached after a fresh bet and after a resumed round alike. The rank here serves just to light
// the cards being held; handsRank, which decides the result, is set later from the final hand.
void UIMiniGamePopup::SetDrawned() {
    const auto hand = DrawnDeck();
    BindCards(hand, Hand::GetRank(hand));
    State = States::Drawned;
    SetDealGreyed(false);
    dealAction = [this] {
        if (!dealGreyed) OnRequestDeal();
    };
}

void UIMiniGamePopup::OnCardState(MiniGameCard* card) {
    // Hold and drop can be changed only between the opening and the deal. Once the request is out,
    // the marks must match what was sent.
    if (isOnTransition || awaitingReply || State != States::Drawned || card == nullptr) return;
    card->ChangeState();
}

// Sends the positions of the cards to replace, counted from 0: dropping the second and fifth cards
// sends 1 and 4. An empty list is valid and keeps the whole hand.
void UIMiniGamePopup::OnRequestDeal() {
    if (State != States::Drawned || isOnTransition || awaitingReply) return;
    Controller::GameController* game = Game();
    if (game == nullptr) return;
    std::vector<int32_t> dropped;
    const auto hand = DrawnDeck();
    for (std::size_t i = 0; i < hand.size() && i < miniGameCards.size(); ++i)
        if (miniGameCards[i]->IsDrop) dropped.push_back(static_cast<int32_t>(i));
    Motor::Ref<UIMiniGamePopup> self(this);
    game->MiniGame().Deal(dropped, [self](const DealReply& reply) {
        if (UIMiniGamePopup* screen = self.Get()) screen->StartDealPresentation(reply);
    });
    // The held and dropped cards stay as sent until the answer comes.
    awaitingReply = true;
    dealAction = nullptr;
    SetDealGreyed(true);
    // The lights showed the rank before the exchange, which no longer holds once cards are being
    // replaced.
    for (MiniGameCard* card : miniGameCards)
        card->SetActiveEffect(false);
}

// Puts the hand on the cards by position and lights those that score. A missing rank is treated as
// NoPair, so nothing lights. Cards beyond the end of the hand keep what they had.
void UIMiniGamePopup::BindCards(const std::vector<Card>& hand, std::optional<HandRankTrait> rank) {
    const HandRankTrait lit = rank.value_or(HandRankTrait::NoPair);
    for (std::size_t i = 0; i < miniGameCards.size(); ++i) {
        if (i >= hand.size()) break;
        miniGameCards[i]->Bind(hand[i]);
        miniGameCards[i]->SetActiveEffect(Highlighted(hand, i, lit));
    }
}

// Keeps the answer's hand and reward and starts flipping the dropped cards; Update then carries
// the presentation on through StepDealPresentation. Without a reply, the hand stays empty and the
// reward stays 0.
void UIMiniGamePopup::StartDealPresentation(const DealReply& reply) {
    awaitingReply = false;
    isOnTransition = true;
    presentation = DealPresentation{0, {}, {}, 0, 0, 0.0f};
    DealPresentation& p = *presentation;
    if (reply && reply->DealResult()) p.finalHand = *reply->DealResult();
    if (reply) {
        p.rewardItem = reply->GainedReward().first;
        p.rewardAmount = reply->GainedReward().second;
    }
    SetDealGreyed(true);
    for (std::size_t i = 0; i < miniGameCards.size(); ++i) {
        MiniGameCard* card = miniGameCards[i];
        if (!card->IsDrop) continue;
        p.dropped.push_back(card);
        Motor::Ref<MiniGameCard> target(card);
        // Empty when the final hand has no card at this position; the turn then leaves the old
        // face in place.
        const std::optional<Card> replacement =
            i < p.finalHand.size() ? std::optional<Card>(p.finalHand[i]) : std::nullopt;
        // The new face is bound during the turn and not here, since binding it now would show the
        // replacement before the card flips. The action is set before Next so it is ready when the
        // turn begins.
        card->HalfturnAction = [target, replacement] {
            if (MiniGameCard* live = target.Get(); live != nullptr && replacement) {
                live->Bind(*replacement);
                live->SetActiveEffect(false);
            }
        };
        card->Next();
    }
    // Stage 2 waits for the dropped cards to turn, 3 shows the final hand and 4 waits for the
    // cards to settle. With nothing dropped there is no turn to wait for, so it starts at 3.
    p.step = p.dropped.empty() ? 3 : 2;
    p.waitUntil = 0;
}

// Called once per Update while a presentation exists. A stage that isn't finished returns and is
// tried again on the next frame.
void UIMiniGamePopup::StepDealPresentation() {
    DealPresentation& p = *presentation;
    if (p.step == 2) {
        for (MiniGameCard* card : p.dropped)
            if (card->NeedTurn) return;
        // A waitUntil of 0 means the pause hasn't begun. With three of five cards dropped, the
        // screen waits DealPause after the last turn; with all five dropped, it goes straight on
        // to the final hand in the same call.
        if (p.waitUntil == 0 && p.dropped.size() < miniGameCards.size()) {
            p.waitUntil = Motor::Time::time() + DealPause;
            return;
        }
        if (p.waitUntil != 0 && Motor::Time::time() < p.waitUntil) return;
        p.step = 3;
    }
    if (p.step == 3) {
        // handsRank is a member because OnResultEffectTrigger still needs it after the
        // presentation has been discarded.
        handsRank = Hand::GetRank(p.finalHand);
        BindCards(p.finalHand, handsRank);
        for (MiniGameCard* card : miniGameCards)
            card->Next();
        p.step = 4;
        return;
    }
    if (p.step == 4) {
        for (MiniGameCard* card : miniGameCards)
            if (!card->StartState) return;
        if (UIMiniGameRewardLeaflet* leaflet = rewardLeaflet.Get()) leaflet->SetRankResult(handsRank);
        if (Label* label = handRankLabel.Get()) {
            const auto row = Model::CardgameHand::Get(handsRank);
            label->SetLabel(row ? row->Name() : std::string());
        }
        // Copied out because the action runs long after the presentation they belong to has been
        // reset.
        const int32_t item = p.rewardItem;
        const int32_t amount = p.rewardAmount;
        Motor::Ref<UIMiniGamePopup> self(this);
        getAction = [self, item, amount] {
            UIMiniGamePopup* screen = self.Get();
            if (screen == nullptr) return;
            if (UIMiniGameRewardPopup* popup = screen->rewardPopup.Get())
                popup->Open(item, amount, [self] {
                    UIMiniGamePopup* live = self.Get();
                    return live != nullptr && live->ConfirmReward();
                });
        };
        // `p` refers into the presentation and must not be used after this. getAction has to be
        // set before SetNext, whose "Result" step calls it.
        presentation.reset();
        SetNext();
    }
}

// Run by the reward popup when the player confirms. It returns false and changes nothing until the
// popup's opening animation is done; after that it clears the result and asks for the next round.
bool UIMiniGamePopup::ConfirmReward() {
    UIMiniGameRewardPopup* popup = rewardPopup.Get();
    if (popup == nullptr || !popup->CompletedPopupAnimation) return false;
    State = States::Result;
    Show(resultEffect.Get(), false);
    if (MiniGameBetButton* bet = betButton.Get()) bet->ResetBetting();
    if (UIMiniGameRewardLeaflet* leaflet = rewardLeaflet.Get()) leaflet->SetRankResult(std::nullopt);
    // Cleared so that another result report can't open the popup for the same reward again.
    getAction = nullptr;
    if (Controller::GameController* game = Game()) {
        Motor::Ref<UIMiniGamePopup> self(this);
        awaitingReply = true;
        game->MiniGame().Start([self] {
            UIMiniGamePopup* screen = self.Get();
            if (screen == nullptr) return;
            screen->awaitingReply = false;
            screen->SetNext();
            for (MiniGameCard* card : screen->miniGameCards)
                card->Reset();
            screen->BindReward();
            if (MiniGameBetButton* bet = screen->betButton.Get()) screen->SetOpenGreyed(bet->DealChips() < 1);
        });
    }
    return true;
}

void UIMiniGamePopup::RefreshChips() {
    MiniGameBetButton* bet = betButton.Get();
    const int32_t stake = bet != nullptr ? bet->DealChips() : 0;
    if (UIMiniGameRewardLeaflet* leaflet = rewardLeaflet.Get()) leaflet->SetBetting(stake);
    if (Label* chips = chipAmountLabel.Get()) chips->SetLabel(Grouped(Chips()));
    // On the ladder 0, 1, 3, 6, 10, reset is greyed at stakes 0 and 1 and opens from index 2, a
    // stake of 3.
    SetResetGreyed(bet == nullptr || bet->BettingIndex() < 2);
    if (UIMiniGameBetFx* fx = betFx.Get()) {
        // The trigger is named after the stake, not its index: a stake of 6 fires "coinx6", and no
        // stake fires "coinx0".
        const std::string trigger = "coinx" + std::to_string(stake < 1 ? 0 : stake);
        fx->SetTrigger(trigger);
    }
}

void UIMiniGamePopup::BindReward() {
    Controller::GameController* game = Game();
    // An item of 0 stands for no reward, and the leaflet then shows an empty cell.
    rewardItemID =
        game != nullptr && game->CurrentUser() ? game->CurrentUser()->MiniGame().RewardItemID() : 0;
    if (UIMiniGameRewardLeaflet* leaflet = rewardLeaflet.Get()) leaflet->Bind(rewardItemID);
}

void UIMiniGamePopup::OnReset() {
    if (resetGreyed) return Toast(Model::ToastTrait::NoChip);
    if (MiniGameBetButton* bet = betButton.Get()) bet->ResetBetting();
}

// Opens the purchase popup with the current price; the purchase itself happens in the callback
// after the player agrees.
void UIMiniGamePopup::OnBuyChip() {
    if (buyGreyed) return;
    const auto chip = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Chip);
    Controller::GameController* game = Game();
    if (!chip || game == nullptr || !game->CurrentUser()) return;
    Motor::Ref<UIMiniGamePopup> self(this);
    ChipPurchasePopup::Open(chip, game->CurrentUser()->Inventory().GetChipPrice(), [self, chip] {
        UIMiniGamePopup* screen = self.Get();
        // The screen, game and user are looked up again, as any of them may have gone while the
        // popup was open.
        Controller::GameController* hub = screen != nullptr ? screen->Game() : nullptr;
        if (hub == nullptr || !hub->CurrentUser()) return;
        auto& inventory = hub->CurrentUser()->Inventory();
        // The price is read again at confirmation, so the gold is checked against what holds now
        // and not what the popup was opened with. Gold equal to the price is enough.
        const int32_t price = inventory.GetChipPrice();
        if (inventory.Gold() < price)
            return Toast(Model::ToastTrait::NoResource, Localization::Translator::FindKey("$$Cash"));
        hub->Item().PurchaseChip();
        Toast(Model::ToastTrait::ItemBuy, chip->Name());
        SceneHelper::Content::UpdateResource();
        // More chips can bring further stakes within reach, so the bet button is bound again along
        // with the chip count.
        if (MiniGameBetButton* bet = screen->betButton.Get()) bet->Bind();
        screen->RefreshChips();
    });
}

} // namespace Tarnwick::Skarvo::Client
