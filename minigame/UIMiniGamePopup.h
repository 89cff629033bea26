#pragma once

// The card game screen: the chips held, the stake ladder, five cards, the reward item with the stake and the
// payout of the hand, and the buttons to open the hand, deal, reset the stake, buy chips and see the payout
// table. The screen's animation moves it between its three states and reports each one back (OnChangeState);
// the screen runs the round through the mini-game controller and presents the result. Without a live
// animator on its root (the sample template) a stand-in plays the reports a frame after each trigger.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/HandRankTrait.h"
#include "hud/SceneScreens.h"
#include "minigame/MiniGameWidgets.h"
#include "model/user/Card.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
class MiniGameDealResponse;
}

namespace Tarnwick::Skarvo::Client {

class CommonIcon;

namespace Controller {
class GameController;
}

class UIMiniGamePopup : public FullPopupBase {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::UIMiniGamePopup;
    static constexpr const char* Path = Screen.path.data();
    static constexpr float DealPause = 0.7f;
    enum class States : int32_t { Prepare = 0, Drawned = 1, Result = 2 };
    using Card = MiniGame::FiveCardDraw::Card;
    using DealReply = std::shared_ptr<Model::UserComponents::MiniGameDealResponse>;

    // The reward item and the stake and payout beside it.
    class UIMiniGameRewardLeaflet : public UIMonoObject {
    public:
        UIMiniGameRewardLeaflet() = default;
        UIMiniGameRewardLeaflet(const UIMiniGameRewardLeaflet& other) : UIMonoObject(other) {}
        void Awake() override;
        void Bind(int32_t rewardID);
        void SetBetting(int32_t value);
        void SetRankResult(std::optional<Model::HandRankTrait> rank);
        int32_t CachedItemID() const { return cachedItemID; }
        CommonIcon* Icon() const { return commonIcon.Get(); }

    private:
        UICache<CommonIcon> commonIcon;
        UICache<Label> onlyText;
        UICache<Label> bettingMultiplyText;
        UICache<Label> bettingFactorLabel;
        UICache<Label> rankMultiplyText;
        UICache<Label> rankFactorLabel;
        int32_t cachedItemID = 0;
    };

    UIMiniGamePopup() = default;
    UIMiniGamePopup(const UIMiniGamePopup& other) : FullPopupBase(other) {}

    // The screen under `parent` (a scene's popup layer), closed, with its side popups beside it.
    static UIMiniGamePopup* Create(Motor::Transform* parent);

    void Awake() override;
    void Update() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;

    // Reports of the screen's animation.
    void OnChangeState(std::string_view stateStr);
    void OnOpenHandAnimationEvent(int32_t index);
    void OnShuffleCard();
    void SetResult() { State = States::Result; }
    void OnResultEffectTrigger();

    States State = States::Prepare;
    bool IsOnTransition() const { return isOnTransition; }
    Model::HandRankTrait HandsRank() const { return handsRank; }
    int32_t RewardItemID() const { return rewardItemID; }
    const std::vector<MiniGameCard*>& Cards() const { return miniGameCards; }
    MiniGameBetButton* BetButton() const { return betButton.Get(); }
    UIMiniGameRewardPopup* RewardPopup() const { return rewardPopup.Get(); }
    UIMiniGameHandRakingPopup* HandRankingPopup() const { return handRankingPopup.Get(); }
    UIMiniGameBetFx* BetFx() const { return betFx.Get(); }
    Label* ChipAmountLabel() const { return chipAmountLabel.Get(); }
    Label* HandRankLabel() const { return handRankLabel.Get(); }
    bool OpenGreyed() const { return openGreyed; }
    bool DealGreyed() const { return dealGreyed; }
    Button* DealButton() const { return dealButton.Get(); }
    bool ResetGreyed() const { return resetGreyed; }
    bool ResultEffectShown() const;

private:
    Controller::GameController* Game() const;
    int32_t Chips() const;
    void InitOnShow();
    void SetPrepare();
    void SetDrawned();
    void SetNext();
    void SetTrigger(const std::string& name);
    void OnRequestDeal();
    void StartDealPresentation(const DealReply& reply);
    void StepDealPresentation();
    void BindCards(const std::vector<Card>& hand, std::optional<Model::HandRankTrait> rank);
    std::vector<Card> DrawnDeck() const;
    bool RoundInProgress() const;
    void RefreshChips();
    void BindReward();
    void OnCardState(MiniGameCard* card);
    void OnBuyChip();
    void OnReset();
    bool ConfirmReward();
    void SetOpenGreyed(bool greyed);
    void SetDealGreyed(bool greyed);
    void SetResetGreyed(bool greyed);
    void SetBuyGreyed(bool greyed);

    UICache<Button> questionButton;
    UICache<Label> chipAmountLabel;
    UICache<Button> buyChipButton;
    UICache<MiniGameBetButton> betButton;
    std::vector<MiniGameCard*> miniGameCards;
    UICache<Motor::GameObject> resultEffect;
    UICache<Label> handRankLabel;
    UICache<UIMiniGameRewardLeaflet> rewardLeaflet;
    UICache<Motor::GameObject> resetPanel;
    UICache<Button> resetButton;
    UICache<Button> openButton;
    UICache<Button> dealButton;
    UICache<UIMiniGameHandRakingPopup> handRankingPopup;
    UICache<UIMiniGameRewardPopup> rewardPopup;
    UICache<UIMiniGameBetFx> betFx;

    bool isOnTransition = false;
    // A request of the round is on its way: the cards keep their marks and nothing else is sent.
    bool awaitingReply = false;
    bool openGreyed = true;
    bool dealGreyed = true;
    bool resetGreyed = false;
    bool buyGreyed = true;
    Model::HandRankTrait handsRank = Model::HandRankTrait::NoPair;
    std::function<void()> openAction;
    std::function<void()> dealAction;
    std::function<void()> getAction;
    int32_t rewardItemID = 0;
    // The stand-in's reports still to make, one a frame.
    std::vector<std::string> script;

    // The running deal presentation.
    struct DealPresentation {
        int step;
        std::vector<Card> finalHand;
        std::vector<MiniGameCard*> dropped;
        int32_t rewardItem;
        int32_t rewardAmount;
        float waitUntil;
    };
    std::optional<DealPresentation> presentation;
};

} // namespace Tarnwick::Skarvo::Client
