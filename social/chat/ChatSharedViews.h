#pragma once

// The bubble views of shared game content in chat: battle and scout reports (which open the shared report
// through the row's mail action), a summoned or ranked-up hero, a crafted or enchanted equipment item and
// a card game result with its lit cards. Main thread only.

#include <array>
#include <utility>
#include <vector>

#include "data/HandRankTrait.h"
#include "social/chat/ChatMessageViews.h"

namespace Tarnwick::Skarvo::Model {
class Monster;
}
namespace Tarnwick::Skarvo::Model::Mails {
class BattleUser;
class ScoutReport;
} // namespace Tarnwick::Skarvo::Model::Mails

namespace Tarnwick::Skarvo::Client {

class CommonIcon;
class UIAllianceFlagPreset;
class UIHypertext;

// The small panel of one side of a shared battle: the side's player (or the throne's monster, or the
// alliance building), the coordinate as a link to the map, the power it lost.
class UIPlayerLeastInfo : public UIMonoObject {
public:
    static constexpr const char* MonsterProfileSprite = "Profile_Bahamut";

    UIPlayerLeastInfo() = default;
    UIPlayerLeastInfo(const UIPlayerLeastInfo& other) : UIMonoObject(other) {}

    void SetUser(const Model::Mails::BattleUser& user);
    void SetMonster(const Model::Monster& monster, Model::World::Coordinate coordinate, int32_t lostPower);
    void SetAllianceBuilding(int32_t buildingID, int32_t allianceID, Model::World::Coordinate coordinate,
                             int32_t flagShapeID, int32_t flagColorID, int32_t flagMarkID);
    void SetCoordinate(Model::World::Coordinate coordinate);

    Label* UserNameLabel() { return Find(), userNameLabel; }
    Label* LostPowerLabel() { return Find(), lostPowerLabel; }
    UIHypertext* CoordinateLabel() { return Find(), coordinateLabel.Get(); }
    Motor::GameObject* UserProfile() { return Find(), userProfile.Get(); }
    UIAllianceFlagPreset* FlagPreset() { return Find(), flagPreset.Get(); }

private:
    void Find();
    bool found = false;
    Label* userNameLabel = nullptr;
    Label* lostPowerLabel = nullptr;
    UICache<UIHypertext> coordinateLabel;
    UICache<Motor::GameObject> userProfile;
    UICache<UIAllianceFlagPreset> flagPreset;
};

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
    UIPlayerLeastInfo* Ally() const { return ally.Get(); }
    UIPlayerLeastInfo* Opponent() const { return opponent.Get(); }

protected:
    void Bind() override;
    Button* openBattleReport = nullptr;
    UICache<UIPlayerLeastInfo> ally;
    UICache<UIPlayerLeastInfo> opponent;
};

class UIChatScout : public UIChatCommon {
public:
    UIChatScout() = default;
    UIChatScout(const UIChatScout& other) : UIChatCommon(other) {}
    void SetupChatting(const ChattingFactorPtr& factor) override;
    UIHypertext* CoordinateHypertext() const { return coordinateHypertext.Get(); }
    Label* TargetNameLabel() const { return targetNameLabel; }
    Label* LordLifeTitle() const { return lordLifeTitle; }
    Label* LordLifeLabel() const { return lordLifeLabel; }
    Motor::GameObject* UserProfile() const { return userProfile.Get(); }
    UIAllianceFlagPreset* FlagPreset() const { return flagPreset.Get(); }

protected:
    void Bind() override;
    // The picture and the life line by the kind of place scouted.
    void SetPicture(const Model::Mails::ScoutReport& report);
    UICache<UIHypertext> coordinateHypertext;
    Model::World::Coordinate coordinate;
    Button* openScoutReportButton = nullptr;
    Label* titleTargetNameLabel = nullptr;
    Label* targetNameLabel = nullptr;
    Label* lordLifeTitle = nullptr;
    Label* lordLifeLabel = nullptr;
    UICache<Motor::GameObject> userProfile;
    UICache<UIAllianceFlagPreset> flagPreset;
};

class UIChatHeroShare : public UIChatBase {
public:
    UIChatHeroShare() = default;
    UIChatHeroShare(const UIChatHeroShare& other) : UIChatBase(other) {}
    void SetupChatting(const ChattingFactorPtr& factor) override;
    // Star k (1 to 5) shown when the rank is at least k.
    void SetRank(int32_t rank);
    const std::array<Image*, 5>& RankStars() const { return rankStars; }

    Motor::Transform* HeroThumbnail() const { return heroThumbnail.Get(); }

protected:
    void Bind() override;
    UICache<Motor::Transform> heroThumbnail;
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

    // The (stat, value) label pairs in order.
    const std::vector<std::pair<Label*, Label*>>& Ability() const { return ability; }
    Motor::Transform* TargetEquipment() const { return targetEquipment.Get(); }

protected:
    void Bind() override;
    Label* itemNameLabel = nullptr;
    Label* descriptionLabel = nullptr;
    std::vector<std::pair<Label*, Label*>> ability;
    UICache<Motor::Transform> targetEquipment;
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
        Image* SuitImage() { return Find(), suitImage; }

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

    CommonIcon* RewardIcon() const { return rewardCommonIcon.Get(); }

protected:
    void Bind() override;
    Label* titleLabel = nullptr;
    Label* rewardCountLabel = nullptr;
    UICache<CommonIcon> rewardCommonIcon;
    std::array<CardBinder*, 5> cardBinder{};
};

} // namespace Tarnwick::Skarvo::Client
