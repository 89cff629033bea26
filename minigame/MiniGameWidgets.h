#pragma once

// The widgets of the card game screen that stand by themselves: a card (face down, face up and held or
// dropped, flipping to its replacement), the bet button with its ladder of stakes, the chip-pile effect, the
// payout table and the reward popup. The screen creates and wires them.
//
// Their animations are the template's: triggers and flags go to the animator on the object when it has a
// live one. Without one (the sample templates, the headless tests) a small stand-in plays the same script a
// frame per step and makes the reports the animation would make. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "data/HandRankTrait.h"
#include "model/user/Card.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;
class Button;
class Image;
class Label;

namespace Detail {
// The animator on `object` when it can play (its template has one), else null.
AnimationAssist* LiveAnimation(Motor::GameObject* object);
} // namespace Detail

class MiniGameCard : public UIMonoObject {
public:
    using Card = MiniGame::FiveCardDraw::Card;

    MiniGameCard() = default;
    MiniGameCard(const MiniGameCard& other) : UIMonoObject(other) {}

    void Awake() override;
    void Update() override;

    void Bind(const Card& card);
    void SetActiveEffect(bool isActive);
    void SetPrepare() { prepare = true; }
    void SetDrawn();
    void SetHold();
    void SetDrop();
    void ChangeState();
    void Next();
    void Reset();
    void HideTexts();
    void OnButtonClicked();
    // The animation's reports: "DealDefault", "Turn", "HalfTurn".
    void OnAnimationCompleted(std::string_view state);
    void OnFlipCard();

    bool Prepare() const { return prepare; }
    bool Drawned() const { return drawned; }
    bool IsDrop = false;
    bool NeedTurn = false;
    bool StartState = false;
    std::function<void()> HalfturnAction;
    std::optional<Card> Bound() const { return bound; }
    bool EffectShown() const;
    Button* CardButton() const { return button.Get(); }

    EventHandler<> OnPrepareClicked;
    EventHandler<> OnStateClicked;

private:
    void SetFlag(std::string_view name, bool value);

    UICache<Motor::GameObject> cardFront;
    UICache<Image> suitImage;
    UICache<Label> rankLabel;
    UICache<Label> rankLabel2;
    UICache<Motor::GameObject> effect;
    UICache<Motor::GameObject> holdText;
    UICache<Motor::GameObject> dropText;
    UICache<Button> button;
    bool prepare = false;
    bool drawned = false;
    std::optional<Card> bound;
    // The stand-in's steps still to report, one a frame.
    std::deque<std::string> script;
};

class MiniGameBetButton : public UIMonoObject {
public:
    enum class BetTrait : int32_t { Avaiable = 0, NotEnoughNextBetChips = 1, Max = 2 };
    static constexpr int32_t bettings[] = {0, 1, 3, 6, 10};
    static constexpr int32_t StepCount = 5;

    MiniGameBetButton() = default;
    MiniGameBetButton(const MiniGameBetButton& other) : UIMonoObject(other) {}

    // The chips held; the logged-in player's by default.
    std::function<int32_t()> ChipsHeld;

    void Awake() override;

    int32_t BettingIndex() const { return bettingIndex; }
    int32_t DealChips() const { return bettings[bettingIndex]; }
    BetTrait GetBetTrait(int32_t index) const;
    bool AvaiableMoreBetting() const;
    void ResetBetting();
    void OnButtonClicked();
    void NextBet();
    void Bind();
    void Refresh() { Bind(); }
    void SetMax(bool isMax);

    EventHandler<> ChangedBet;
    Button* BetButton() const { return button.Get(); }
    Label* AddChipLabel() const { return addChipLabel.Get(); }
    bool Greyed() const { return greyed; }

private:
    int32_t Held() const;

    UICache<Button> button;
    UICache<Motor::GameObject> effect;
    UICache<Motor::GameObject> normalRoot;
    UICache<Label> addChipLabel;
    UICache<Motor::GameObject> maxRoot;
    int32_t bettingIndex = 0;
    bool greyed = false;
};

// The chip pile over the stake: the trigger "coinx{stake}" of its animation.
class UIMiniGameBetFx : public UICanvasObject {
public:
    static constexpr const char* Path = "UI_Prefabs/Tavern/CardGame_BetFx";

    UIMiniGameBetFx() = default;
    UIMiniGameBetFx(const UIMiniGameBetFx& other) : UICanvasObject(other) {}

    void SetCamera(Motor::Camera* cam);
    void SetTrigger(const std::string& name);
    void HideAnimation() { SetTrigger("coinx0"); }
    const std::string& State() const { return state; }

private:
    std::string state;
};

class UIMiniGameHandRakingPopup : public SemiPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Tavern/Popup_Rule";
    static constexpr int32_t RowCount = 10;

    // Plain references: the rows are kept in a vector, which copies them.
    struct HandRankingDesc {
        Motor::Ref<Label> nameLabel;
        Motor::Ref<Label> factorLabel;
    };

    UIMiniGameHandRakingPopup() = default;
    UIMiniGameHandRakingPopup(const UIMiniGameHandRakingPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void Start() override { SetRankInfos(); }
    void SetRankInfos();
    const std::vector<HandRankingDesc>& RankingDescs() const { return rankingDescs; }

private:
    std::vector<HandRankingDesc> rankingDescs;
};

class UIMiniGameRewardPopup : public SemiPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Tavern/Popup_CardGameReward";
    static constexpr float WaitOpenedPopupTime = 0.5f;

    UIMiniGameRewardPopup() = default;
    UIMiniGameRewardPopup(const UIMiniGameRewardPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void Update() override;
    // `item` 0 (a deal without a reward item): no icon and no name, the amount alone.
    void Open(int32_t item, int32_t amount, std::function<bool()> confirmAction);
    void OnBackgroundClick() override;
    void OnCloseClick() override { OnBackgroundClick(); }

    bool CompletedPopupAnimation = false;
    Label* NameLabel() const { return nameLabel.Get(); }
    Label* AmountLabel() const { return amountLabel.Get(); }

private:
    UICache<Image> iconImage;
    UICache<Label> nameLabel;
    UICache<Label> amountLabel;
    UICache<Button> confirmButton;
    std::function<bool()> confirmAction;
    std::function<void()> cancelWaitAction;
    // When the wait ends (engine time); none while no wait runs.
    std::optional<float> waitUntil;
};

} // namespace Tarnwick::Skarvo::Client
