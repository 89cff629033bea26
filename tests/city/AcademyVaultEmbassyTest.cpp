// The academy's view data over the sample research tables (points, tiers, icons and the finish-now
// price), the vault's gauges and help ids, and the embassy's lists of reinforcements.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "city/screens/EmbassyLists.h"
#include "city/screens/UIEmbassyPopupmenu.h"
#include "city/screens/common/VaultRules.h"
#include "city/screens/research/ResearchFactor.h"
#include "data/Research.h"
#include "data/ResearchTier.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/common/UserAppearance.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "net/connection/Routes.h"
#include "tests/city/BuildingScreensFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::CategorizedResearchFactor;
using Model::ResearchCategoryTrait;

// Checks the academy, vault and embassy logic, mostly on plain view data and in the last test
// through the real popup. The academy tests build factors over the sample tables and change the
// player's research under them, so the factors must follow the live user. The embassy tests put
// marches into the player's army or world component and read back the lists made from them. The
// popup test then taps rows and follows the request, the rows, the counts and the empty texts
// together.
class AcademyVaultEmbassyTest : public BuildingScreensFixture {
protected:
    void SetUp() override {
        BuildingScreensFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the templates would be added to a half-built fixture.
        if (HasFatalFailure()) return;
        // The popup and both of its row templates are registered here, before a test opens the
        // screen.
        for (const char* path : {Client::UIEmbassyPopupmenu::AssetPath, Client::UIEmbassyItem::UpperAssetPath,
                                 Client::UIEmbassyItem::LowerAssetPath})
            AddSampleTemplate(path);
    }
};

TEST_F(AcademyVaultEmbassyTest, CategoryPointsOpenTiersAtTheirRequiredPoints) {
    CategorizedResearchFactor factors;
    const auto resource = factors[ResearchCategoryTrait::Resource];
    ASSERT_NE(resource, nullptr);
    // Fatal because the test indexes tiers 0 and 1 below.
    ASSERT_EQ(resource->TierFactors.size(), 2u);
    EXPECT_EQ(resource->AchievedPoint(), 0);
    EXPECT_FLOAT_EQ(resource->ProgressValue(), 0.0f) << "no level held";
    const auto second = resource->TierFactors[1];
    ASSERT_EQ(second->RequiredPoint(), 3);
    // The same tier object is asked before and after the research is added. With 0 of 3 points it
    // is locked, with 3 of 3 it opens, so reaching the required number is enough.
    Client::AcademyTierListData tier(second, nullptr, resource, nullptr);
    EXPECT_FALSE(tier.IsUnlocked());

    // Three levels of the first family: the category's points equal the tier's.
    auto& research = Player().Research();
    // Each level is worth one point here: three ids bring the category from 0 to 3.
    for (const std::int32_t id : {101101, 101102, 101103})
        research.AddResearch(id);
    EXPECT_EQ(resource->AchievedPoint(), 3);
    EXPECT_TRUE(tier.IsUnlocked());
    const auto first = resource->TierFactors[0]->ResearchFactors[0];
    EXPECT_TRUE(first->IsLevelMaximum());
    // At the last level there is no next cost, and the result is null rather than a zero cost, so
    // a caller must check it.
    EXPECT_EQ(first->NextResearchCost(), nullptr);

    // A category whose families have no levels shows a full bar.
    auto empty = std::make_shared<Client::ResearchCategoryFactor>(nullptr);
    // A null category is accepted and reads 1, unlike the category above, which has levels but
    // none held and reads 0.
    EXPECT_FLOAT_EQ(empty->ProgressValue(), 1.0f);
}

TEST_F(AcademyVaultEmbassyTest, ATierRowShowsAtMostFourFamiliesInTheirOrder) {
    // A tier of six families (the first tier's two families, three times).
    const auto sample = Model::Research::GetCategory(ResearchCategoryTrait::Resource)->Tiers()->front();
    // The tier is copied so that widening it leaves the shared sample table as it was for other
    // tests.
    auto wide = std::make_shared<Model::ResearchTier>(*sample);
    auto families = *sample->ResearchFamily();
    // The source of the inserts is a separate copy, because a vector may not insert a range of
    // itself: growing it would invalidate the iterators. Two families plus two rounds of two give
    // six.
    const auto two = families;
    for (int i = 0; i < 2; ++i)
        families.insert(families.end(), two.begin(), two.end());
    // The copy's field is replaced by name, and this has to happen before the tier factor is built
    // from it, since that factor is expected to hold six entries.
    FieldOf<std::optional<std::vector<std::shared_ptr<const Model::ResearchFamily>>>>(
        *wide, "ResearchFamily") = families;
    auto tierFactor = std::make_shared<Client::ResearchTierFactor>(wide);
    ASSERT_EQ(tierFactor->ResearchFactors.size(), 6u);
    Client::AcademyTierListData row(tierFactor, nullptr, nullptr, nullptr);
    const auto shown = row.ShownResearches();
    EXPECT_EQ(shown.size(), 4u) << "never past the four icons";

    // With fewer than four families the row is not padded: two go in and two come out, in the
    // order 1, 2.
    Client::AcademyTierListData normal(std::make_shared<Client::ResearchTierFactor>(sample), nullptr, nullptr,
                                       nullptr);
    const auto pair = normal.ShownResearches();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0]->Order(), 1);
    EXPECT_EQ(pair[1]->Order(), 2);
}

TEST_F(AcademyVaultEmbassyTest, FinishingNowCostsByStartedMinuteAndMarksOnlyTheStudiedFamily) {
    struct Case {
        std::int32_t seconds, price;
    };
    // A begun minute counts whole: 1800 seconds are 30 minutes and cost 90, 1801 count as 31 and
    // cost 92. Two per minute from there gives 90 + 450 * 2 = 990 at 480 minutes, while the next
    // minute alone adds 31, so the cases sit on both sides of two boundaries.
    for (const Case c : {Case{30 * 60, 90}, Case{30 * 60 + 1, 92}, Case{480 * 60, 990}, Case{481 * 60, 1021}})
        EXPECT_EQ(Client::ResearchRules::FinishNowPrice(c.seconds), c.price) << c.seconds;

    const Client::ResearchFactor family(101100);
    // The second argument is the id of the family being studied, and 0 means none is.
    EXPECT_FALSE(Client::ResearchRules::IsStudied(family, 0)) << "an idle academy";
    EXPECT_TRUE(Client::ResearchRules::IsStudied(family, 101100));
    EXPECT_FALSE(Client::ResearchRules::IsStudied(family, 101200));
}

TEST_F(AcademyVaultEmbassyTest, TheVaultGaugeIsFullFromTheProtectedAmount) {
    // The boundary is inclusive: 5000 of 5000 is full, 4999 is not.
    auto atProtected = Client::VaultRules::Bind(5000, 5000);
    EXPECT_TRUE(atProtected.fullGauge);
    EXPECT_FALSE(Client::VaultRules::Bind(4999, 5000).fullGauge);
    // With nothing protected the gauge is full, yet the slider's range and value are both 0, so
    // the 300 in stock must not reach the slider.
    auto none = Client::VaultRules::Bind(300, 0);
    EXPECT_TRUE(none.fullGauge);
    EXPECT_EQ(none.sliderMax, 0);
    EXPECT_EQ(none.sliderValue, 0);
    // The text shows the whole stock with a thousands separator, not capped at the protected
    // amount of 1.
    EXPECT_EQ(Client::VaultRules::Bind(9999, 1).stockText, "9,999");
    // The help id drops the apostrophe and the space from the name and puts "Help" in front.
    EXPECT_EQ(Client::VaultRules::CurrencyHelpID("Dragon's Gem"), "HelpDragonsGem");
    EXPECT_EQ(Client::VaultRules::ResourceHelpID(Model::ResourceType::Iron), "HelpIron");
    EXPECT_EQ(Client::VaultRules::ProtectionModifier(Model::ResourceType::Mana),
              Model::ModifierTrait::ProtectManaValue);
}

// Builds a support march. The destination matters to the lists of troops sent out, so marches
// coming to the player may leave it at its default.
std::shared_ptr<Model::World::March> Reinforcement(std::int64_t id, Model::World::MarchStatus status,
                                                   Model::World::Coordinate destination = {}) {
    auto march = std::make_shared<Model::World::March>();
    march->SetID(id);
    march->SetTrait(Model::World::MarchTrait::SupportUser);
    march->SetStatus(status);
    march->SetDestination(destination);
    march->SetUserAppearance(std::make_shared<Model::UserAppearance>());
    return march;
}

TEST_F(AcademyVaultEmbassyTest, TheEmbassyListsArrivedReinforcementsAndSkipsCitiesOfNoMember) {
    using Model::World::MarchStatus;
    // The ids go in as 9, 4, 6 and the rows are expected as 4, 9, so the list is in ascending id
    // order and not in order of arrival.
    Player().Army().AddReinforcement(Reinforcement(9, MarchStatus::Reinforcing));
    Player().Army().AddReinforcement(Reinforcement(4, MarchStatus::Reinforcing));
    Player().Army().AddReinforcement(Reinforcement(6, MarchStatus::Marching));
    const auto upper = Client::EmbassyLists::Supported(Player());
    ASSERT_EQ(upper.rows.size(), 2u) << "the one still marching is not listed";
    EXPECT_EQ(upper.rows[0].marchID, 4);
    EXPECT_EQ(upper.rows[1].marchID, 9);

    const Model::World::Coordinate ally{10, 20}, gone{30, 40};
    Player().World().UpdateMarch(Reinforcement(21, MarchStatus::Reinforcing, ally));
    Player().World().UpdateMarch(Reinforcement(22, MarchStatus::Reinforcing, gone));
    Model::Alliance alliance;
    auto member = std::make_shared<Model::AllianceMember>(77, std::string("Ally"), 1, 1, 0,
                                                          Model::AllianceMemberGrade::Normal, 0);
    // The city's location links a march to a member: march 21 ends at {10, 20} and takes the name
    // "Ally", while march 22 ends at {30, 40}, matches nobody and gets no row.
    member->SetCityLocation(ally);
    alliance.Member().AddMember(member);
    const auto lower = Client::EmbassyLists::Supporting(Player(), &alliance);
    ASSERT_EQ(lower.rows.size(), 1u) << "no member's city at the second destination";
    EXPECT_EQ(lower.rows[0].marchID, 21);
    EXPECT_EQ(lower.rows[0].TargetName, "Ally");
    // Without an alliance the list is empty although both marches are still in the world
    // component.
    EXPECT_TRUE(Client::EmbassyLists::Supporting(Player(), nullptr).rows.empty());
}

TEST_F(AcademyVaultEmbassyTest, TheEmbassyScreenSendsBackAtOnceAndCountsOnlyArrivedReinforcements) {
    using Model::World::MarchStatus;
    Player().Army().AddReinforcement(Reinforcement(9, MarchStatus::Reinforcing));
    Player().Army().AddReinforcement(Reinforcement(4, MarchStatus::Reinforcing));
    Player().Army().AddReinforcement(Reinforcement(6, MarchStatus::Marching));
    auto* screen = Screen<Client::UIEmbassyPopupmenu>(Client::UIEmbassyPopupmenu::AssetPath);
    ASSERT_NE(screen, nullptr);
    screen->Setup();
    Frame();
    ASSERT_EQ(screen->UpperRows().size(), 2u);
    EXPECT_EQ(Text(screen->UpperCount()), "2");
    EXPECT_EQ(Text(screen->LowerCount()), "0");
    // A list with no row says so in its view; one with rows hides the word.
    ASSERT_NE(screen->UpperEmpty(), nullptr);
    ASSERT_NE(screen->LowerEmpty(), nullptr);
    // activeInHierarchy also takes the parents into account, so a text under a hidden parent would
    // not pass as shown.
    EXPECT_FALSE(screen->UpperEmpty()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(screen->LowerEmpty()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Text(screen->LowerEmpty()), "None of your troops are stationed with an ally.");

    TapOn(screen->UpperRows()[0]->transform()->Find("Btn"));
    // No answer is handed to the screen in this test, so the row that disappears below was removed
    // by the tap itself.
    const auto sent = Requests().To(Routes::World::SendBack);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(screen->UpperRows().size(), 1u) << "refreshed before any answer";
    EXPECT_EQ(Text(screen->UpperCount()), "1");
    EXPECT_FALSE(screen->UpperEmpty()->gameObject()->activeInHierarchy());
    // The rows are fetched again because the first tap changed the list: index 0 is now the
    // remaining reinforcement.
    TapOn(screen->UpperRows()[0]->transform()->Find("Btn"));
    // March 6 is still on its way and was never a row, so it does not keep the list from being
    // empty.
    EXPECT_TRUE(screen->UpperRows().empty());
    EXPECT_TRUE(screen->UpperEmpty()->gameObject()->activeInHierarchy()) << "the last ally sent back";
    screen->ClosePopupMenu();
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
