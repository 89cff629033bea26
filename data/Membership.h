#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/Gold.h"
#include "data/MembershipReward.h"
#include "data/MembershipTrait.h"
#include "data/Reward.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A weekly or monthly subscription ("Membership" table, indexed by ID), bought through the store like a
// package: benefits on purchase, daily gold and a daily reward while it runs.
class Membership : public GameData<Membership> {
public:
    static constexpr std::string_view TypeName = "Membership";
    using RewardList = std::vector<std::shared_ptr<const MembershipReward>>;

    // Also orders each row's FirstRewards by Order (equal orders keep file order) and sets FirstPaidGold to
    // the paid gold of the first of them with paid gold above 0. An absent benefit inside the array fails
    // with InvalidDataException.
    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const Membership> Get(int32_t id) { return GameData<Membership>::Get(id); }
    // The first shown row of that trait, in load order, or null.
    static std::shared_ptr<const Membership> Get(Model::MembershipTrait trait);

    static std::shared_ptr<Membership> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("ProductID", self.productID);
        v("Desc", self.desc);
        v("Comment", self.comment);
        v("MembershipTrait", self.membershipTrait);
        v("Banner", self.banner);
        v("Duration", self.duration);
        v("AdvantageRate", self.advantageRate);
        v("Order", self.order);
        v("DailyGold", self.dailyGold);
        v("DailyReward", self.dailyReward);
        v("FirstRewards", self.firstRewards);
        v("EnableButtonEffect", self.enableButtonEffect);
        v("IsShow", self.isShow);
        v("AllianceGachaID", self.allianceGachaID);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    TextView ProductID() const { return TextOrEmpty(productID); }
    TextView Desc() const { return desc.Text(); }
    TextView Comment() const { return comment.Text(); }
    Model::MembershipTrait MembershipTrait() const { return membershipTrait; }
    TextView Banner() const { return TextOrEmpty(banner); }
    int32_t Duration() const { return duration; }
    // Percent.
    int32_t AdvantageRate() const { return advantageRate; }
    int32_t Order() const { return order; }
    Gold DailyGold() const { return dailyGold; }
    const std::shared_ptr<const Reward>& DailyReward() const { return dailyReward; }
    const std::optional<RewardList>& FirstRewards() const { return firstRewards; }
    bool EnableButtonEffect() const { return enableButtonEffect; }
    bool IsShow() const { return isShow; }
    int32_t AllianceGachaID() const { return allianceGachaID; }
    // The paid gold shown as the first benefit; 0 when no benefit carries paid gold.
    int32_t FirstPaidGold() const { return firstPaidGold; }

    int32_t id = 0;
    TranslatedText name;
    TableText productID;
    TranslatedText desc;
    TranslatedText comment;
    Model::MembershipTrait membershipTrait = Model::MembershipTrait::Invalid;
    TableText banner;
    int32_t duration = 0;
    int32_t advantageRate = 0;
    int32_t order = 0;
    Gold dailyGold;
    std::shared_ptr<const Reward> dailyReward;
    std::optional<RewardList> firstRewards;
    bool enableButtonEffect = false;
    bool isShow = false;
    int32_t allianceGachaID = 0;
    int32_t firstPaidGold = 0;
};

} // namespace Tarnwick::Skarvo::Model
