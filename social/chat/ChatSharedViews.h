#pragma once

// The bubble views of shared game content in chat: battle and scout reports (which open the shared report
// through the row's mail action), a summoned or ranked-up hero, a crafted or enchanted equipment item and
// a card game result with its lit cards. Main thread only.

#include <array>

#include "data/HandRankTrait.h"
#include "social/chat/ChatMessageViews.h"

namespace Tarnwick::Skarvo::Client {

// The common texts of the two report views: the line's name and its content.
class UIChatCommon : public UIChatBase {
public:
    UIChatCommon() = default;
    UIChatCommon(const UIChatCommon& other) : UIChatBase(other) {}
    void SetupChatting(const ChattingFactorPtr& factor) override;

protected:
    void Bind() override;
    Label* descName = nullptr;
    Label* description = nullptr;
};

class UIChatBattle : public UIChatCommon {
public:
    UIChatBattle() = default;
    UIChatBattle(const UIChatBattle& other) : UIChatCommon(other) {}
    void SetupChatting(const ChattingFactorPtr& factor) override;

protected:
    void Bind() override;
    Button* openBattleReport = nullptr;
};

class UIChatScout : public UIChatCommon {
public:
    UIChatScout() = default;
    UIChatScout(const UIChatScout& other) : UIChatCommon(other) {}
    void SetupChatting(const ChattingFactorPtr& factor) override;
    UIHypertext* CoordinateHypertext() const { return coordinateHypertext.Get(); }

protected:
    void Bind() override;
    UICache<UIHypertext> coordinateHypertext;
    Model::World::Coordinate coordinate;
    Button* openScoutReportButton = nullptr;
};

class UIChatHeroShare : public UIChatBase {
public:
    UIChatHeroShare() = default;
    UIChatHeroShare(const UIChatHeroShare& other) : UIChatBase(other) {}
    void SetupChatting(const ChattingFactorPtr& factor) override;
    // Star k (1 to 5) shown when the rank is at least k.
    void SetRank(int32_t rank);
    const std::array<Image*, 5>& RankStars() const { return rankStars; }

protected:
    void Bind() override;
    std::array<Image*, 5> rankStars{};
    Label* heroNameLabel = nullptr;
    Label* titleHeroNameLabel = nullptr;
    Label* subTitleLabel = nullptr;
};

class UIChatEquipItem : public UIChatBase {
public:
    UIChatEquipItem() = default;
    UIChatEquipItem(const UIChatEquipItem& other) : UIChatBase(other) {}
    void SetupChatting(const ChattingFactorPtr& factor) override;

protected:
    void Bind() override;
    Label* itemNameLabel = nullptr;
    Label* descriptionLabel = nullptr;
};

class UIChatMiniGameResult : public UIChatBase {
public:
    class CardBinder : public UIMonoObject {
    public:
        CardBinder() = default;
        CardBinder(const CardBinder& other) : UIMonoObject(other) {}
        void Bind(const MiniGame::FiveCardDraw::Card& card);
        void SetActiveEffect(bool shown);
        bool EffectShown() const;

    private:
        void Find();
        bool found = false;
        Image* suitImage = nullptr;
        Label* rankLabel = nullptr;
        Label* rankLabel2 = nullptr;
        UICache<Motor::Transform> effect;
    };

    UIChatMiniGameResult() = default;
    UIChatMiniGameResult(const UIChatMiniGameResult& other) : UIChatBase(other) {}
    void SetupChatting(const ChattingFactorPtr& factor) override;
    void BindCards(const Model::UserComponents::MiniGameDealResponse::CardArray& cards,
                   Model::HandRankTrait hand);
    const std::array<CardBinder*, 5>& Cards() const { return cardBinder; }

protected:
    void Bind() override;
    Label* titleLabel = nullptr;
    Label* rewardCountLabel = nullptr;
    std::array<CardBinder*, 5> cardBinder{};
};

} // namespace Tarnwick::Skarvo::Client
