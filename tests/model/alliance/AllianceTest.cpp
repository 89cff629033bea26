/*
 * Checks the alliance as a whole: how it is founded, set up and destroyed, and how its components
 * feed each other. Research levels are stored first and take effect on the status and the member
 * caps only when Setup runs. The leaflet is a summary card that is built on first use and then
 * updated in place by some changes but not by others. The remaining tests cover tax rates, the
 * preference records and the starting emblem.
 */
#include "model/alliance/Alliance.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/AllianceFlagPreset.h"
#include "data/AllianceResearch.h"
#include "data/ModifierTrait.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/alliance/AlliancePreferencesParameter.h"
#include "tests/support/ModelTesting.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Localization::LanguageCode;

namespace {

// IDs are the family plus the level, so MemberCapFamily + 2 is level 2 with a cap of 50 + 2 * 5 =
// 60.
constexpr int32_t MemberCapFamily = 7101100; // AllianceMemberCount 50 at level 0, +5 per level, levels 0..3
constexpr int32_t BattleFamily = 7201100;    // levels 0..2

// The name is "Lord" followed by the ID, which the leaflet test uses to recognise the master. The
// power argument is what Alliance::Power() adds up.
std::shared_ptr<AllianceMember> Member(int32_t id, AllianceMemberGrade grade, int32_t power) {
    return std::make_shared<AllianceMember>(id, "Lord" + std::to_string(id), 10, 5, power, grade, 9400001);
}

} // namespace

TEST(AllianceTest, ConstructionAttachesEveryComponentAndLeavesTheCardUnbuilt) {
    Alliance alliance;
    EXPECT_EQ(&alliance.General().GetAlliance(), &alliance);
    EXPECT_EQ(&alliance.Member().GetAlliance(), &alliance);
    EXPECT_EQ(&alliance.Research().GetAlliance(), &alliance);
    EXPECT_EQ(&alliance.Support().GetAlliance(), &alliance);
    EXPECT_EQ(&alliance.World().GetAlliance(), &alliance);
    EXPECT_EQ(&alliance.Territory().GetAlliance(), &alliance);
    EXPECT_EQ(&alliance.Diplomacy().GetAlliance(), &alliance);
    EXPECT_EQ(&alliance.Flag().GetAlliance(), &alliance);
    EXPECT_TRUE(alliance.Status().HasAlliance());
    // Reading the components must not build the card. LeafletBuilt() only asks; Leaflet() would
    // build it, so the question has to come first here and in the other tests.
    EXPECT_FALSE(alliance.LeafletBuilt());
    EXPECT_EQ(alliance.Power(), 0); // no members

    // The codec's fields: everything but the status component.
    EXPECT_EQ(Testing::FieldNamesOf(alliance),
              (std::vector<std::string>{"id", "active", "general", "member", "research", "support", "world",
                                        "territory", "diplomacy", "flag"}));

    // Writing the active flag builds the card.
    alliance.SetActive(true);
    ASSERT_TRUE(alliance.LeafletBuilt());
    EXPECT_TRUE(alliance.Leaflet().Active);
    // A second call returns the same object, which is why other code may keep the reference and
    // see later updates.
    EXPECT_EQ(&alliance.Leaflet(), &alliance.Leaflet());
}

TEST(AllianceTest, CreateFoundsAnAllianceWithStartingValuesAndSetsItUp) {
    const auto alliance = Alliance::Create({"IronWolves", "IWo", "Welcome"}, LanguageCode::English);
    EXPECT_EQ(alliance->General().Name(), "IronWolves");
    EXPECT_EQ(alliance->General().ShortName(), "IWo");
    EXPECT_EQ(alliance->General().Notice(), "Welcome");
    EXPECT_EQ(alliance->General().LanguageCode(), LanguageCode::English);
    EXPECT_FALSE(alliance->LeafletBuilt()); // starting values do not touch the card

    // Every stored level-0 row starts its family; the family without one stays without an entry.
    EXPECT_EQ(alliance->Research().Researches().Count(),
              static_cast<int32_t>(AllianceResearch::Defaults().size()));
    // At level 0 the research ID equals the family ID, since the level is added to it.
    EXPECT_EQ(alliance->Research().GetResearchID(MemberCapFamily), MemberCapFamily);
    EXPECT_FALSE(alliance->Research().Researches().ContainsKey(7101200));

    // The emblem takes the first preset of each kind.
    EXPECT_EQ(alliance->Flag().ShapeID(), 101);
    EXPECT_EQ(alliance->Flag().ColorID(), 1);
    EXPECT_EQ(alliance->Flag().MarkID(), 201);

    // Set up: default grade names.
    ASSERT_TRUE(alliance->Member().GradeNames());
    // The names exist because Create already ran the setup; the test does not call Setup itself.
    EXPECT_EQ(alliance->Member().GradeNames()->Count(), 5);

    // The first reading builds the card, after the names and the emblem were set, so it shows the
    // final starting values.
    const auto& leaflet = alliance->Leaflet();
    EXPECT_EQ(leaflet.AllianceName, "IronWolves");
    EXPECT_EQ(leaflet.AllianceShortName, "IWo");
    EXPECT_EQ(leaflet.Notice, "Welcome");
    EXPECT_EQ(leaflet.FlagShapeID, 101);
}

TEST(AllianceTest, SetupAppliesResearchLevelsToTheCaps) {
    Alliance alliance;
    // As the codec leaves it: a research level without its effects yet.
    alliance.Research().ApplyProgress({MemberCapFamily + 2, 40});
    // Progress alone changes no cap: level 2 is stored, but its share has not reached the status
    // yet.
    EXPECT_EQ(alliance.Member().MaxMemberCount(), 0);
    EXPECT_EQ(alliance.Member().GetMaxCount(AllianceMemberGrade::Intern), 0);

    alliance.Setup();
    // 50 at level 0 plus two levels of 5 gives 60. Interns, the grade checked here, may fill the
    // whole alliance.
    EXPECT_EQ(alliance.Member().MaxMemberCount(), 60);
    EXPECT_EQ(alliance.Member().GetMaxCount(AllianceMemberGrade::Intern), 60);
    alliance.Setup(); // again: the same shares, not doubled
    // The share is stored under a source and replaced on the second run. Adding it again would
    // give 120.
    EXPECT_EQ(alliance.Member().MaxMemberCount(), 60);

    // Refreshes the card from the alliance, so that it carries the cap that Setup worked out.
    alliance.UpdateLeaflet();
    EXPECT_EQ(alliance.Leaflet().MaxMemberCount, 60);
}

TEST(AllianceTest, DestroyClearsTheNamesAndKeepsTheMembers) {
    Alliance alliance;
    alliance.SetID(77);
    alliance.General().SetName("IronWolves");
    alliance.General().SetShortName("IWo");
    // Builds the card while the names are still set, so that Destroy has to clear them in two
    // places: the general component and the card.
    alliance.SetActive(true);
    alliance.Member().AddMember(Member(1, AllianceMemberGrade::Master, 300));
    alliance.Member().AddMember(Member(2, AllianceMemberGrade::Intern, 200));

    alliance.Destroy();
    EXPECT_FALSE(alliance.Active());
    EXPECT_FALSE(alliance.General().Name().has_value());
    EXPECT_FALSE(alliance.General().ShortName().has_value());
    EXPECT_FALSE(alliance.Leaflet().AllianceName.has_value());
    EXPECT_FALSE(alliance.Leaflet().AllianceShortName.has_value());
    EXPECT_FALSE(alliance.Leaflet().Active);
    EXPECT_EQ(alliance.Member().Members().Count(), 2);
    // 300 + 200: the member list is untouched, so the power can still be computed after the
    // alliance is gone.
    EXPECT_EQ(alliance.Power(), 500);
}

TEST(AllianceTest, TaxRatesByRelation) {
    // The sample constants: neutral 10000, union 5000, friendly 8000, enemy 15000.
    EXPECT_EQ(Alliance::GetTaxRate(AllianceDiplomacyTrait::Neutral), 10000);
    EXPECT_EQ(Alliance::GetTaxRate(AllianceDiplomacyTrait::Union), 5000);
    EXPECT_EQ(Alliance::GetTaxRate(AllianceDiplomacyTrait::Friendly), 8000);
    EXPECT_EQ(Alliance::GetTaxRate(AllianceDiplomacyTrait::Enemy), 15000);
    // 9 is not one of the four relations handled above and falls back to the neutral rate.
    EXPECT_EQ(Alliance::GetTaxRate(static_cast<AllianceDiplomacyTrait>(9)), 10000);
    EXPECT_EQ(Alliance::GiftOpenableTime(), 86400);
    {
        // Read once and kept: a changed table does not move them.
        Testing::ScopedConstants constants({{std::string(Alliance::EnemyTaxRateKey), 1}});
        // The order matters: the enemy rate was already read above, before the constant was
        // replaced. Had this been the first read, the kept value could have been 1.
        EXPECT_EQ(Alliance::EnemyTaxRate(), 15000);
    }
}

TEST(AllianceTest, LeafletFromTheAllianceAndWhatItFollows) {
    Alliance alliance;
    alliance.SetID(5);
    alliance.Setup();
    alliance.General().SetName("IronWolves"); // builds the card: no master yet
    // Held as a reference for the rest of the test: the checks below see changes only because the
    // card is updated in place and not replaced.
    auto& leaflet = alliance.Leaflet();
    EXPECT_EQ(leaflet.AllianceID, 5);
    EXPECT_EQ(leaflet.MasterName, std::string());
    // Without a master the card holds an empty name and ID 0, and building it does not fail.
    EXPECT_EQ(leaflet.MasterID, 0);
    EXPECT_EQ(leaflet.Rank, 0);
    EXPECT_EQ(leaflet.AttendanceRate, 100);
    EXPECT_EQ(leaflet.AreaSize, 0);

    // Settings follow through ApplyConfig; the emblem and power keep the built values.
    alliance.General().ApplyConfig({"Wolves", "WLV", "Hi", LanguageCode::French, true, 5000, 7});
    EXPECT_EQ(leaflet.AllianceName, "Wolves");
    EXPECT_EQ(leaflet.AllianceShortName, "WLV");
    EXPECT_EQ(leaflet.Notice, "Hi");
    EXPECT_EQ(leaflet.LanguageCode, LanguageCode::French);
    EXPECT_TRUE(leaflet.RequireApproval);
    EXPECT_EQ(leaflet.RequiredPower, 5000);
    EXPECT_EQ(leaflet.RequiredCastleLevel, 7);
    alliance.Flag().SetPreset(102, 2, 202);
    // This alliance was not made by Create, so the card was built with shape 0 and SetPreset does
    // not change it. A card built now from the same alliance shows 102.
    EXPECT_EQ(leaflet.FlagShapeID, 0);
    EXPECT_EQ(AllianceLeaflet(alliance).FlagShapeID, 102);

    // A master change shows the new master.
    alliance.Member().AddMember(Member(3, AllianceMemberGrade::Elder, 10));
    // The card follows the change at once; no UpdateLeaflet call is needed. The member is added
    // first so that SetMaster finds ID 3.
    alliance.Member().SetMaster(3);
    EXPECT_EQ(leaflet.MasterName, "Lord3");
    EXPECT_EQ(leaflet.MasterID, 3);
}

TEST(AllianceTest, ApplyConfigOnAnUnbuiltCardLeavesItEqualToTheSettings) {
    Alliance alliance;
    // Starting values leave the card unbuilt, so the card is first built while ApplyConfig is at
    // work.
    alliance.General().SetStartingValues({"Old", "OLD", "old"}, LanguageCode::Korean);
    ASSERT_FALSE(alliance.LeafletBuilt());
    alliance.General().ApplyConfig({"NewName", "NEW", "new", LanguageCode::English, true, 1, 2});
    ASSERT_TRUE(alliance.LeafletBuilt());
    // None of the old values may remain, whichever setting was being written when the card came
    // into being.
    const auto& leaflet = alliance.Leaflet();
    EXPECT_EQ(leaflet.AllianceName, "NewName");
    EXPECT_EQ(leaflet.AllianceShortName, "NEW");
    EXPECT_EQ(leaflet.Notice, "new");
    EXPECT_EQ(leaflet.LanguageCode, LanguageCode::English);
    EXPECT_TRUE(leaflet.RequireApproval);
    EXPECT_EQ(leaflet.RequiredPower, 1);
    EXPECT_EQ(leaflet.RequiredCastleLevel, 2);
}

TEST(AllianceTest, PreferenceRecords) {
    const AlliancePreferenceData empty;
    EXPECT_EQ(empty.AllianceName, std::string());
    EXPECT_EQ(empty.ShortName, std::string());
    ASSERT_TRUE(empty.Flag);
    // The default record carries an emblem of its own that belongs to no alliance and holds the
    // first preset of each kind.
    EXPECT_FALSE(empty.Flag->HasAlliance());
    EXPECT_EQ(empty.Flag->ShapeID(), 101);
    EXPECT_EQ(empty.Flag->ColorID(), 1);
    EXPECT_EQ(empty.Flag->MarkID(), 201);
    EXPECT_EQ(AlliancePreferenceData(8).AllianceID, 8);
    const AlliancePreferenceData named(8, "IronWolves", "IWo", 30);
    EXPECT_EQ(named.ShortName, "IWo");
    EXPECT_EQ(named.BaseTaxRate, 30);

    // From an alliance: the stored tax total, the alliance's own emblem record.
    Alliance alliance;
    alliance.SetID(9);
    alliance.General().SetStartingValues({"IronWolves", "IWo", ""}, LanguageCode::English);
    alliance.Status().UpdateValue(ModifierTrait::AllianceTax, 5600200, 120);
    alliance.Status().UpdateValue(ModifierTrait::AllianceTax, 5600600, 30);
    const AlliancePreferenceData mine(alliance);
    EXPECT_EQ(mine.AllianceID, 9);
    EXPECT_EQ(mine.AllianceName, "IronWolves");
    // Two sources of the tax modifier add up: 120 + 30 = 150.
    EXPECT_EQ(mine.BaseTaxRate, 150);
    // Compares pointers: the record shares the alliance's emblem object, so a later change of the
    // emblem is visible through it.
    EXPECT_EQ(mine.Flag, alliance.FlagShared());

    // A table keeps its own copy.
    AlliancePreferencesParameter::TableMap table;
    // A null entry is kept as a key without data, so keys 1 and 2 count in the table.
    table.Add(1, nullptr);
    table.Add(2, nullptr);
    table.Add(3, std::make_shared<AlliancePreferenceData>(3));
    const AlliancePreferencesParameter parameter(table);
    table.Remove(2);
    table.Add(4, nullptr);
    // Keys 1, 2 and 3 as they were when the parameter was built; the removal of 2 and the addition
    // of 4 came later.
    EXPECT_EQ(parameter.Table().Count(), 3);
    EXPECT_TRUE(parameter.Table().ContainsKey(2));
    EXPECT_FALSE(parameter.Table().ContainsKey(4));
    EXPECT_EQ(AlliancePreferencesParameter().Table().Count(), 0);
}

TEST(AllianceTest, BattleResearchReachesTheStatusAfterSetup) {
    Alliance alliance;
    alliance.Research().ApplyProgress({BattleFamily + 2, 0});
    // Stored progress has no effect on the status until Setup applies it, as with the member cap.
    EXPECT_EQ(alliance.Status()[ModifierTrait::EnchantDPAllRate], 0);
    alliance.Setup();
    // Level 2 of the sample: +100 and +200.
    EXPECT_EQ(alliance.Status()[ModifierTrait::EnchantDPAllRate], 100);
    EXPECT_EQ(alliance.Status()[ModifierTrait::CapacityMarchValue], 200);
}

TEST(AllianceTest, EmblemStartingValuesFillOnlyTheUnchosenParts) {
    auto shapes = std::make_shared<AllianceFlagPreset>();
    shapes->colors.emplace(); // an empty colour array
    auto marks = std::make_shared<AllianceFlagPreset>();
    for (const int32_t id : {10, 11}) {
        auto shape = std::make_shared<AllianceFlagPresetShape>();
        shape->id = id;
        // The array is created only on the first pass. Another emplace would drop shape 10 and
        // leave 11 alone.
        if (!shapes->shapes) shapes->shapes.emplace();
        shapes->shapes->push_back(shape);
    }
    auto mark = std::make_shared<AllianceFlagPresetMark>();
    mark->id = 30;
    marks->marks = std::vector<std::shared_ptr<const AllianceFlagPresetMark>>{mark};
    Testing::ScopedTables tables;
    // Shapes and marks sit in separate records, and the colour array is present but empty, so the
    // search has to pass over records that have nothing of the wanted kind.
    tables.Replace<AllianceFlagPreset>(AllianceFlagPreset::FileName, {shapes, marks});

    AllianceComponents::AllianceFlagComponent emblem;
    // 12 is not among the presets 10 and 11, yet it counts as chosen because it is not 0, and it
    // must survive.
    emblem.SetShapeID(12);
    emblem.SetStartingValues();
    EXPECT_EQ(emblem.ShapeID(), 12); // chosen: kept
    EXPECT_EQ(emblem.ColorID(), 0);  // no colour presets
    EXPECT_EQ(emblem.MarkID(), 30);
    AllianceComponents::AllianceFlagComponent fresh;
    fresh.SetStartingValues();
    // With nothing chosen, the first shape in table order is taken, 10 and not 11.
    EXPECT_EQ(fresh.ShapeID(), 10);

    fresh.SetPreset(7, 8, 9); // not checked against the tables
    EXPECT_EQ(fresh.ShapeID(), 7);
    EXPECT_EQ(fresh.ColorID(), 8);
    EXPECT_EQ(fresh.MarkID(), 9);
}
