// The march composer over its sample template: the troop panel's filling, cutting and totals, the hero
// panel's automatic choice and capacity, and the composer's confirm, rally cap, number field and saved
// formations. Only a rally declaration reaches the server; every other march is handed to the opener.
#include <memory>
#include <optional>

#include "controllers/GameController.h"
#include "data/ModifierTrait.h"
#include "data/Translator.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "heroes/hall/HeroPickers.h"
#include "heroes/hall/HeroThumbnail.h"
#include "hud/ContentIcons.h"
#include "hud/MarchHeroPicking.h"
#include "hud/MarchHeroSeat.h"
#include "model/user/Hero.h"
#include "model/user/TroopFormation.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTroopFormationComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "net/connection/Routes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UITooltipMenu.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/marches/UITrooptopTowButtons.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Marches::TroopRowPtr;
using Client::Marches::UIMarchTroopOrganizer;
using Client::Marches::UITroopMarchSetOutEventArgs;
using Client::Marches::UITroopOrganizationFactor;
using Client::Marches::UITroopsOrganizationAttendant;
using Model::ModifierTrait;
using Model::World::Coordinate;
using Model::World::MarchTrait;

// LoadTroop dereferences what Troop::Get returns for these ids, so an id used there must name a
// troop in the loaded table.
constexpr int32_t InfantryT1 = 4010101, InfantryT2 = 4010102, CavalryT1 = 4010201, GunnerT2 = 4010302;
constexpr int32_t Aldric = 1401001, Brenna = 1401002, Cedric = 1401003, Dagna = 1401007;
// One source id stands behind each value that SetStatus writes, whichever trait it is for.
constexpr int32_t Source = 9001;

// Copies the table's troop before changing its load. Writing through the shared entry would leak
// the altered load into other tests that read the same id.
std::shared_ptr<Model::Troop> LoadTroop(int32_t id, int32_t load, int32_t count = 0) {
    auto troop = std::make_shared<Model::Troop>(*Model::Troop::Get(id));
    troop->load = load;
    (void)count;
    return troop;
}

// Builds a panel row from a troop and the number the player holds. Count is the stock; the number
// chosen to march is the separate OrganizationalCount, which the panel's fills and cuts write.
TroopRowPtr Row(std::shared_ptr<const Model::Troop> troop, int32_t count) {
    auto row = std::make_shared<UITroopOrganizationFactor>(std::move(troop));
    row->Count = count;
    return row;
}

// Keeps one composer alive for a test and records what its confirm hands out. A test stocks the
// user first (troops, heroes, status values), then opens a march, because the opening's first
// frame chooses heroes and troops from that stock. Some tests skip the composer and drive a bare
// troop panel instead.
class MarchComposerTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it has to be
        // checked here before the hub and the scene are used.
        if (HasFatalFailure()) return;
        // The templates have to be known before LoadUI below asks for the composer by its path.
        AddSampleTemplate(UIMarchTroopOrganizer::AssetPath);
        AddSampleTemplate("UI_Prefabs/Troop/Troop_ItemEdit");
        AddSampleTemplate(Client::HeroThumbnail::AssetPath);
        // The seats are the hero screens', as the client composes them.
        Client::MarchHeroSeats::Register(&Client::AttachMarchHeroSeat);
        Model::User& user = Hub().LoggedInUser();
        // Marches in these tests start here. The march time test repeats the same coordinate when
        // it works out the time it expects, so the two must change together.
        user.World().SetCityLocation(Coordinate(100, 100));
        // Under the popup layer, as the HUD scene makes it (a full popup hides the main layer).
        composer = UI().LoadUI<UIMarchTroopOrganizer>(UIMarchTroopOrganizer::AssetPath,
                                                      CurrentScene().PopupLayer()->transform());
        ASSERT_NE(composer, nullptr);
        // Starts hidden, so a later check that the object is active shows that the opening itself
        // brought it up.
        composer->gameObject()->SetActive(false);
        // Each confirm adds one entry to both lists, so setOuts[i] and autoHunt[i] describe the
        // same march. The cast is made on the address of the arguments because a pointer cast
        // yields null for a plain set-out, where a reference cast would throw.
        composer->SetConfirmEvent([this](void*, const UITroopMarchSetOutEventArgs& args) {
            setOuts.push_back(args.Parameter);
            autoHunt.push_back(dynamic_cast<const Client::Marches::UIAutoHuntingMarchSet*>(&args) != nullptr);
        });
    }
    void TearDown() override {
        // Both registrations are global and outlive the test. A picker may capture a test's locals
        // by reference, so one left behind would write to a dead stack frame if a later test
        // tapped a seat.
        Client::MarchHeroPicking::Register(nullptr);
        Client::MarchHeroSeats::Register(nullptr);
        ScreenFixture::TearDown();
    }
    // A finger on the seat's button.
    void TapSeat(Client::IMarchHeroSeat* seat) {
        // A failed ASSERT in this helper leaves the helper, not the calling test, which goes on to
        // its next line.
        ASSERT_NE(seat, nullptr);
        auto* rect = dynamic_cast<Motor::RectTransform*>(seat->SeatComponent()->transform()->Find("Btn"));
        ASSERT_NE(rect, nullptr) << "a seat without its button";
        // The point is worked out from the button's world rectangle at the time of the tap, so a
        // seat that a test has moved is still hit.
        TapAt(Motor::RectTransformUtility::WorldRect(*rect).center());
    }
    // What the seat's portrait shows: the family, the level text and the lit rank stars.
    struct Portrait {
        // These defaults are also the answer for a seat that has no thumbnail: family 0, no level
        // text and no stars.
        int32_t family = 0;
        std::string level;
        int32_t stars = 0;
    };
    static Portrait PortraitOf(Client::IMarchHeroSeat* seat) {
        Portrait shown;
        // The seat interface is cast down to reach the thumbnail. A null seat or another seat type
        // gives null here and so the empty portrait, not a crash.
        auto* item = dynamic_cast<Client::UITroopHeroItem*>(seat);
        Client::HeroThumbnail* face = item != nullptr ? item->Thumbnail() : nullptr;
        if (face == nullptr) return shown;
        if (face->Family()) shown.family = face->Family()->ID();
        if (Motor::Transform* text = face->transform()->Find("Text_Lv/Text"))
            if (auto* label = text->gameObject()->GetComponent<Motor::Text>()) shown.level = label->text();
        // Counts the stars switched on themselves, whatever the state of their parents. A star
        // missing from the template counts as unlit.
        for (int i = 1; i <= 5; ++i)
            if (Motor::Transform* star = face->transform()->Find("Group_Star/img_" + std::to_string(i));
                star != nullptr && star->gameObject()->activeSelf())
                ++shown.stars;
        return shown;
    }
    Model::User& User() { return Hub().LoggedInUser(); }
    // The hero gets its status before it joins the user's heroes. The shared pointer is returned
    // so that a test can compare it with the hero found in a seat, or change it later.
    std::shared_ptr<Model::Hero> AddHero(int32_t family, int32_t level, int32_t rank,
                                         Model::HeroStatus status = Model::HeroStatus::Normal) {
        auto hero = std::make_shared<Model::Hero>(family, level, rank, 0, &User());
        hero->SetStatus(status);
        User().Hero().Add(hero);
        return hero;
    }
    void SetStatus(ModifierTrait trait, int32_t value) { User().Status().UpdateValue(trait, Source, value); }
    // Opens a march and lets its first frame fill heroes and troops.
    void OpenMarch(MarchTrait trait = MarchTrait::AttackUser) {
        // The opening call alone leaves heroes and troops unfilled, so reading them before Frame
        // would miss the quick fill. The target lies ten steps from the city along x, which the
        // march time test also counts on.
        composer->InitMarching("Target", Coordinate(110, 100), trait, 0);
        Frame();
    }
    int32_t ChosenTotal() const {
        // The panel answers with an empty optional, not an empty map, when no troop is chosen;
        // that case counts as 0 here.
        const auto troops = composer->TroopsAttendant().GetMarchTroops();
        int32_t total = 0;
        if (troops)
            for (const auto& [id, n] : *troops)
                total += n;
        return total;
    }

    UIMarchTroopOrganizer* composer = nullptr;
    // One entry per confirmed march, in the order of confirming, with the matching auto-hunt mark
    // in the next list.
    std::vector<std::shared_ptr<Model::World::MarchParameter>> setOuts;
    std::vector<bool> autoHunt;
};

TEST_F(MarchComposerTest, FillByRateRoundsHalvesToEvenAndStopsAtTheCapacity) {
    UITroopsOrganizationAttendant panel(nullptr);
    panel.SetRows({Row(Model::Troop::Get(InfantryT1), 5), Row(Model::Troop::Get(CavalryT1), 7)});
    panel.SetTroopCapacity(1000);
    // Half of 5 is 2.5 and becomes 2, while half of 7 is 3.5 and becomes 4. Rounding halves up
    // would give 3 for the first row, so the pair of odd counts tells the two rules apart.
    panel.SetAutoTroops(0.5f);
    EXPECT_EQ(panel.Factors()[0]->OrganizationalCount, 2);
    EXPECT_EQ(panel.Factors()[1]->OrganizationalCount, 4);

    panel.SetRows({Row(Model::Troop::Get(InfantryT1), 50), Row(Model::Troop::Get(CavalryT1), 70),
                   Row(Model::Troop::Get(GunnerT2), 30)});
    // The mark sits on the row, so it is set after SetRows has put the new rows in place. The 30
    // gunners then stay out of the fill even at the full rate.
    panel.Factors()[2]->Exclude = true;
    // Rows fill in order: the first takes its 50, which leaves 80 - 50 = 30 for the second,
    // although it holds 70.
    panel.SetTroopCapacity(80);
    panel.SetAutoTroops(1.0f);
    EXPECT_EQ(panel.Factors()[0]->OrganizationalCount, 50);
    EXPECT_EQ(panel.Factors()[1]->OrganizationalCount, 30); // cut at the capacity
    EXPECT_EQ(panel.Factors()[1]->HoldCount(), 30);
    EXPECT_EQ(panel.Factors()[2]->OrganizationalCount, 0); // excluded: kept
    // The totals are refreshed before they are read, as the checks below compare sums over the
    // rows and not the rows themselves.
    panel.UpdateTotalTroopInfo();
    EXPECT_EQ(panel.TotalTroopCount(), 80);
    // Power is summed over all chosen troops and then divided by ten: 80 / 10 = 8.
    EXPECT_EQ(panel.TotalPower, (50 * 1 + 30 * 1) / 10);
    const auto troops = panel.GetMarchTroops();
    ASSERT_TRUE(troops);
    // A row with nothing chosen gets no entry in the map, so the excluded gunners are absent and
    // not listed with 0.
    EXPECT_EQ(troops->size(), 2u);

    panel.SetAutoTroops(0.0f);
    panel.UpdateTotalTroopInfo();
    EXPECT_FALSE(panel.GetMarchTroops());
    // With no troops there is no slowest one to set the pace, and the speed reads as the largest
    // float. A time worked out from it would mean nothing, which is why the composer's timer keeps
    // its old text in that state.
    EXPECT_EQ(panel.CurrentMarchSpeed, std::numeric_limits<float>::max());
}

TEST_F(MarchComposerTest, FillByLoadTakesJustEnoughForTheSite) {
    UITroopsOrganizationAttendant panel(nullptr);
    panel.SetRows({Row(LoadTroop(InfantryT1, 30), 100), Row(LoadTroop(CavalryT1, 15), 100)});
    // The load needed is amount times weight, 1000 * 2 = 2000. At 30 each, 66 troops carry 1980
    // and fall short, while 67 carry 2010.
    panel.TargetResourceWeight = 2;
    panel.TargetResourceAmount = 1000;
    // Set far above the 67 troops needed, so the load and not the capacity ends the fill.
    panel.SetTroopCapacity(10000);
    panel.SetAutoTroopsOrgerByLoad();
    EXPECT_EQ(panel.Factors()[0]->OrganizationalCount, 67); // ceil(2000 / 30)
    EXPECT_EQ(panel.Factors()[1]->OrganizationalCount, 0);  // filling stopped
    panel.UpdateTotalTroopInfo();
    // The volume is the load divided back by the weight: 67 * 30 / 2 = 1005 units of the resource,
    // just over the 1000 on the site.
    EXPECT_EQ(panel.TotalTransportVolume, 67 * 30 / 2);
}

TEST_F(MarchComposerTest, CuttingToACapacityTakesFromTheLastRows) {
    UITroopsOrganizationAttendant panel(nullptr);
    panel.SetRows({Row(Model::Troop::Get(InfantryT1), 50), Row(Model::Troop::Get(CavalryT1), 50),
                   Row(Model::Troop::Get(GunnerT2), 50)});
    for (auto& row : panel.Factors())
        row->OrganizationalCount = 40;
    // The counts above were written straight into the rows, so the totals are brought up to date
    // before the cut works with them.
    panel.UpdateTotalTroopInfo();
    // 120 are chosen and 70 may stay, so 50 must go: the last row gives all its 40 and the middle
    // one the remaining 10.
    panel.FitTroopData(70);
    EXPECT_EQ(panel.Factors()[0]->OrganizationalCount, 40);
    EXPECT_EQ(panel.Factors()[1]->OrganizationalCount, 30);
    EXPECT_EQ(panel.Factors()[2]->OrganizationalCount, 0);
    EXPECT_EQ(panel.TotalTroopCount(), 70);

    // A dragged row takes its room from the rows after it, never from those before.
    panel.UpdateTotalTroopInfo();
    auto& first = *panel.Factors()[0];
    panel.Factors()[0]->OrganizationalCount = 40;
    // The first row asks for 50 while the second holds 30, which makes 80 against a capacity of
    // 70. The second row therefore gives up 10 and drops to 20.
    EXPECT_EQ(panel.GetHolderCount(first, 50), 50);
    EXPECT_EQ(panel.Factors()[1]->OrganizationalCount, 20);
    auto& second = *panel.Factors()[1];
    panel.UpdateTotalTroopInfo();
    // The call returns the allowed count and leaves the dragged row's own count to the caller. The
    // first row thus still stands at 40 here, and 70 - 40 = 30 is what fits in the second.
    EXPECT_EQ(panel.GetHolderCount(second, 50), 30); // nothing after it gives: it keeps what fits
    // Asking for more than the 50 held returns false, yet the row is still set, to all it holds.
    // False does not mean that nothing changed.
    EXPECT_FALSE(panel.SetOrganizeCount(InfantryT1, 80));
    EXPECT_EQ(panel.Factors()[0]->OrganizationalCount, 50);
    // An id without a row is refused as well.
    EXPECT_FALSE(panel.SetOrganizeCount(999, 1));
}

TEST_F(MarchComposerTest, AutomaticHeroesFollowTheOpenSlotsAndLeadership) {
    User().Army().AddTroops(InfantryT1, 500);
    AddHero(Aldric, 1, 1);                             // leadership 100
    AddHero(Brenna, 3, 3);                             // 90 + ...
    AddHero(Cedric, 1, 2);                             // 120
    AddHero(Dagna, 1, 2, Model::HeroStatus::Marching); // never placed
    // The slot trait has not been set yet, so this opening shows the choice for a user with the
    // base number of slots.
    OpenMarch();
    auto ids = composer->HerosAttendant().GetHeroIDs();
    ASSERT_EQ(ids.size(), 1u); // CapacityMarchHeroValue 0: one slot
    const int32_t best = ids[0];

    // The trait counts slots beyond the first, so 2 opens three. Three heroes are free and one is
    // marching, so the slots can be filled without the marching one.
    SetStatus(ModifierTrait::CapacityMarchHeroValue, 2);
    // Runs the automatic choice again for the new slot count. The hero chosen for the single slot
    // must stay in front, so more slots extend the order and do not reshuffle it.
    composer->OnClickQuick();
    ids = composer->HerosAttendant().GetHeroIDs();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], best);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), Dagna), 0);
    // The troop panel's capacity has to follow the heroes just seated. It is compared with the
    // composer's own calculation, so the test does not depend on figures from the hero table.
    EXPECT_EQ(composer->TroopsAttendant().TotalTroopCapacity(),
              composer->GetCapacityCount(composer->HerosAttendant().TroopMarchCapacity()));
}

TEST_F(MarchComposerTest, ConfirmWithoutTroopsStaysOpenAndADungeonMarchGoesWithOneHero) {
    AddHero(Aldric, 1, 1);
    // The user has a hero but no troops, so the quick fill ends with nothing to send.
    OpenMarch();
    composer->OnClickConfirm(nullptr);
    ASSERT_EQ(Presented().toasts.size(), 1u);
    EXPECT_EQ(Presented().toasts[0].first, Model::ToastTrait::NoTroop);
    EXPECT_TRUE(composer->gameObject()->activeSelf());
    EXPECT_TRUE(setOuts.empty());

    // Opens again on the same composer, which the refused confirm left open. A dungeon march needs
    // no troops, so the same empty selection now goes through.
    OpenMarch(MarchTrait::Dungeon);
    composer->OnClickConfirm(nullptr);
    ASSERT_EQ(setOuts.size(), 1u);
    EXPECT_EQ(setOuts[0]->Trait(), MarchTrait::Dungeon);
    EXPECT_EQ(setOuts[0]->Troops().Count(), 0);
    EXPECT_EQ(setOuts[0]->HeroIds().Count(), 1);
    EXPECT_FALSE(composer->gameObject()->activeSelf());
    EXPECT_TRUE(Requests().Calls().empty()); // the opener sends it, not the composer
}

TEST_F(MarchComposerTest, AHuntWithoutAutoHuntIsAPlainSetOut) {
    User().Army().AddTroops(InfantryT1, 100);
    AddHero(Aldric, 1, 1);
    composer->InitHuntingMarching("Wolves", Coordinate(105, 100), 0, false);
    Frame();
    composer->OnClickConfirm(nullptr);
    // Checked before the entry is read: had the confirm been refused, the list would be empty and
    // the index out of range.
    ASSERT_EQ(autoHunt.size(), 1u);
    EXPECT_FALSE(autoHunt[0]);
    // The same hunt with the last argument switched on. What differs is the type of the event
    // arguments, which the confirm handler records.
    composer->InitHuntingMarching("Wolves", Coordinate(105, 100), 0, true);
    Frame();
    composer->OnClickConfirm(nullptr);
    ASSERT_EQ(autoHunt.size(), 2u);
    EXPECT_TRUE(autoHunt[1]);
}

TEST_F(MarchComposerTest, RallyCapsTheCapacityOnlyForThatOpening) {
    User().Army().AddTroops(InfantryT1, 5000);
    AddHero(Aldric, 1, 1);
    SetStatus(ModifierTrait::MaxRallyTroopValue, 40);
    composer->OpenRally("Keep", Coordinate(120, 100), 0, MarchTrait::AttackUser);
    Frame();
    // Read after the frame, when the heroes are seated, because their march capacity is part of
    // the sum compared below.
    const int32_t own = composer->TroopsAttendant().TotalTroopCapacity();
    EXPECT_TRUE(composer->IsRally());
    // The cap is a ceiling and not a replacement: a user whose own capacity is below 40 would keep
    // the lower figure.
    EXPECT_EQ(own, std::min(40, User().World().GetMaxMarchTroopCount(
                                    composer->HerosAttendant().TroopMarchCapacity() +
                                    User().Status().GetFinalValue(ModifierTrait::CapacityMarchValue))));
    EXPECT_TRUE(composer->RallyTimeBar()->activeSelf());

    // Every waiting-time toggle switched off from code (a tap keeps one on): nothing is declared and the
    // screen stays.
    LogCapture log;
    for (int i = 0; i < 4; ++i)
        composer->RallyTimeToggle(i)->SetIsOn(false);
    composer->OnClickConfirm(nullptr);
    // Both ways out are checked, since a rally goes to the server and other marches go to the
    // handler.
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_TRUE(setOuts.empty());
    EXPECT_TRUE(composer->IsOpen);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no rally waiting time is chosen"));

    // An ordinary opening right after the rally. If the cap outlived the opening it was made for,
    // the capacity would still be at most 40 here.
    OpenMarch();
    EXPECT_FALSE(composer->IsRally());
    EXPECT_GT(composer->TroopsAttendant().TotalTroopCapacity(), 40);
    EXPECT_FALSE(composer->RallyTimeBar()->activeSelf());
}

TEST_F(MarchComposerTest, TheNumberFieldDrivesTheSlider) {
    User().Army().AddTroops(InfantryT1, 100);
    AddHero(Aldric, 1, 1);
    OpenMarch();
    struct Case {
        const char* text;
        float slider;
    } cases[] = {{"abc", 0}, {"250", 100}, {"40", 40}, {"-5", 0}, {"", 0}};
    // Text that is no number, and empty text, count as 0. Numbers are held to 0..100, so 250 ends
    // at 100 and -5 at 0.
    for (const Case& c : cases) {
        composer->OnTextChanged(c.text);
        EXPECT_EQ(composer->QuickSlider()->Value(), c.slider) << c.text;
    }
    // The user holds 100 of one kind, so the share and the number of troops are the same figure:
    // 50 % is 50.
    composer->OnTextChanged("50");
    EXPECT_EQ(ChosenTotal(), 50);
    const std::string timer = composer->TimerLabel()->Text().value_or("");
    composer->OnTextChanged("0"); // nothing chosen: the timer keeps its text
    EXPECT_EQ(composer->TimerLabel()->Text().value_or(""), timer);
    // Rules out that the text kept above was just an empty clock.
    EXPECT_NE(timer, "00:00:00");
}

// Every troop row's slider, and the finder's level slider, read as sliders: a track, a plain fill and a knob
// at the fill's end, there at the lowest value too.
TEST_F(MarchComposerTest, TheTroopAndLevelSlidersShowATrackAFillAndAKnob) {
    User().Army().AddTroops(InfantryT1, 100);
    AddHero(Aldric, 1, 1);
    OpenMarch();
    AddSampleTemplate("UI_Prefabs/World/Popup_Search");
    // A second root beside the composer, so the loop below checks the troop rows and the finder by
    // the same rules.
    Motor::GameObject* finder = Load("UI_Prefabs/World/Popup_Search");
    ASSERT_NE(finder, nullptr);
    int seen = 0;
    for (Motor::GameObject* root : {composer->gameObject(), finder})
        for (auto* slider : root->GetComponentsInChildren<Motor::Slider>(true)) {
            // The composer also has sliders outside its rows, the quick slider among them. The
            // rows' own are told apart by the name of their parent, so renaming that node in the
            // template would skip them all.
            if (root == composer->gameObject() &&
                slider->transform()->parent()->name() != std::string_view("Group_Slider"))
                continue; // the rows' sliders only
            const std::string where(slider->gameObject()->name());
            Motor::RectTransform* fill = slider->fillRect();
            ASSERT_NE(fill, nullptr) << where;
            auto* picture = fill->gameObject()->GetComponent<Motor::Image>();
            ASSERT_NE(picture, nullptr) << where;
            // A fill without a sprite is drawn as a plain colour and can be stretched to any
            // length without distortion.
            EXPECT_TRUE(picture->spriteName().empty()) << where << ": a picture stretched along the fill";
            // The knob is looked up under the fill itself, which is what lets it move along with
            // the fill's end.
            auto* handle = dynamic_cast<Motor::RectTransform*>(fill->Find("Handle"));
            ASSERT_NE(handle, nullptr) << where << ": no knob";
            auto* knob = handle->gameObject()->GetComponent<Motor::Image>();
            ASSERT_NE(knob, nullptr) << where;
            EXPECT_FALSE(knob->spriteName().empty()) << where;
            // The knob's middle must lie within one unit of the fill's right edge. Both are read
            // as world rectangles, so the differing scales of the two roots do not matter.
            EXPECT_NEAR(Motor::RectTransformUtility::WorldRect(*handle).center().x,
                        Motor::RectTransformUtility::WorldRect(*fill).xMax(), 1.0f)
                << where << ": the knob leaves the fill's end";
            ++seen;
        }
    // One troop kind gives a row and the finder adds its own slider. Without this count the test
    // would pass even if the filter skipped everything.
    EXPECT_GE(seen, 2);
}

// The number beside the quick slider reads the share the rows were filled with, from the opening's
// quick fill on.
TEST_F(MarchComposerTest, TheShareFieldReadsTheQuickSlider) {
    User().Army().AddTroops(InfantryT1, 100);
    AddHero(Aldric, 1, 1);
    OpenMarch();
    Motor::Transform* shown = composer->transform()->Find("Group_Bottom/QuickSetting/InputField/Text");
    ASSERT_NE(shown, nullptr);
    auto* text = shown->gameObject()->GetComponent<Motor::Text>();
    ASSERT_NE(text, nullptr);
    // The opening's quick fill takes the full share, and both the slider and the field must say so
    // before anyone touches them.
    EXPECT_EQ(composer->QuickSlider()->Value(), 100);
    EXPECT_EQ(text->text(), "100");
    composer->OnClickEmpty();
    EXPECT_EQ(text->text(), "0");
    composer->OnTextChanged("40");
    EXPECT_EQ(text->text(), "40");

    // A gathering fills the rows by the site's load: the number and the slider read the share it took,
    // and showing it refills nothing (an even refill would take half of each kind).
    User().Army().AddTroops(CavalryT1, 100);
    // The site holds more than all 200 troops can carry, so the fill by load takes everyone, which
    // is 200 of 200 or 100 %.
    composer->OpenGatheringMarchOrganizer("Farm", Coordinate(105, 100), 1000000, 0, 1);
    Frame();
    // A further frame after the one that fills, so that a late refill set off by showing the share
    // would be caught by the checks.
    Frame();
    EXPECT_EQ(text->text(), "100");
    EXPECT_EQ(ChosenTotal(), 200);
    const auto& rows = composer->TroopsAttendant().Factors();
    ASSERT_EQ(rows.size(), 2u);
    // The amount is exactly what the first row's 100 troops carry. They cover the site alone, so
    // 100 of 200 troops go and the share reads 50.
    composer->OpenGatheringMarchOrganizer("Farm", Coordinate(105, 100), rows[0]->Load() * 100, 0, 1);
    Frame();
    Frame();
    EXPECT_EQ(text->text(), "50");
    EXPECT_EQ(composer->QuickSlider()->Value(), 50);
    EXPECT_EQ(rows[0]->OrganizationalCount, 100);
    EXPECT_EQ(rows[1]->OrganizationalCount, 0);
}

TEST_F(MarchComposerTest, TheMarchTimeTakesTheMonsterSpeedUpOnlyOnAHunt) {
    User().Army().AddTroops(InfantryT1, 100);
    AddHero(Aldric, 1, 1);
    SetStatus(ModifierTrait::SpeedupMarchMonsterRate, 1000); // +100 %
    // Opens a march of the given kind and returns the time the composer shows for it. Each call
    // replaces the march that the time lambda below reads.
    const auto shown = [&](MarchTrait trait) {
        OpenMarch(trait);
        return composer->TimerLabel()->Text().value_or("");
    };
    const auto time = [&](float factor) {
        // CurrentMarchSpeed leaves the monster speed-up out, so the factor is applied here: 1 for
        // a march on a user, 2 for the hunt.
        const float speed = composer->TroopsAttendant().CurrentMarchSpeed * factor;
        const TimeSpan span =
            Model::World::March::CalculateMarchTime(Coordinate(100, 100), Coordinate(110, 100), speed);
        return Client::UITextExtension::AsSimpleTime(static_cast<int32_t>(span.TotalSeconds()));
    };
    // Each expected time reads the composer the march opened, so it is taken after the opening (the order in
    // which a call's arguments are evaluated is the compiler's).
    const std::string user = shown(MarchTrait::AttackUser);
    EXPECT_EQ(user, time(1.0f));
    const std::string monster = shown(MarchTrait::AttackMonster);
    EXPECT_EQ(monster, time(2.0f));
    // Guards the two checks above: over too short a way both times could read the same text, and
    // the test would prove nothing.
    EXPECT_NE(time(1.0f), time(2.0f));
}

TEST_F(MarchComposerTest, OverCapacityPaintsTheAvailableTroops) {
    User().Army().AddTroops(InfantryT1, 1000);
    AddHero(Aldric, 1, 1);
    OpenMarch();
    const int32_t capacity = composer->TroopsAttendant().TotalTroopCapacity();
    ASSERT_GT(capacity, 0);
    // Written straight into the row, since the fills and drags would hold the count at the
    // capacity and the overrun could not arise.
    composer->TroopsAttendant().Factors()[0]->OrganizationalCount = capacity + 1;
    composer->TroopsAttendant().UpdateTotalTroopInfo();
    // The colour is looked for as markup inside the label's text, so the rest of the wording may
    // change freely.
    EXPECT_NE(composer->AvailableTroopLabel()->Text().value_or("").find("#f31005ff"), std::string::npos);
}

TEST_F(MarchComposerTest, SavedFormationsLoadWithinTheCapacityAndSaveWithTheDefaultIcon) {
    User().Army().AddTroops(InfantryT1, 5000);
    User().Army().AddTroops(InfantryT2, 5000);
    AddHero(Aldric, 1, 1);
    auto away = AddHero(Brenna, 1, 1, Model::HeroStatus::Marching);
    // Together 8000 troops are saved, far more than one hero's march can take, so that loading has
    // to cut.
    std::map<int32_t, int32_t> troops{{InfantryT1, 4000}, {InfantryT2, 4000}};
    // The marching hero is put first in the saved list, so skipping her must not stop the load
    // before it reaches the second.
    User().Formation().SetFormation(
        1, std::make_shared<Model::TroopFormation>(2, troops, std::vector<int32_t>{Brenna, Aldric}));
    OpenMarch();
    composer->ClickFormationLoading(1);
    const auto ids = composer->HerosAttendant().GetHeroIDs();
    ASSERT_EQ(ids.size(), 1u); // the marching hero is skipped
    EXPECT_EQ(ids[0], Aldric);
    const int32_t capacity = composer->GetCapacityCount(composer->HerosAttendant().TroopMarchCapacity());
    // Makes sure the cut really bites. With a capacity of 500, for example, 7500 must go: all 4000
    // of tier 1, then 3500 of tier 2, which leaves 500.
    ASSERT_LT(capacity, 4000);
    // Battle order puts tier 2 first: the excess leaves tier 1, the row sorted last.
    const auto chosen = composer->TroopsAttendant().GetMarchTroops();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->at(InfantryT2), std::min(4000, capacity));
    // Looks at whether the key is present, because a kind cut down to nothing is missing from the
    // map and not listed with 0.
    EXPECT_EQ(chosen->count(InfantryT1), capacity >= 4000 ? 1u : 0u);

    // Formation mode on an empty slot: nothing chosen, save refused.
    composer->OpenFormationOrganizer(2);
    EXPECT_TRUE(composer->IsFormationMode());
    EXPECT_TRUE(composer->HerosAttendant().GetHeroIDs().empty());
    EXPECT_TRUE(composer->SaveFormations(2) == false);
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::NoTroop);
    // The refused save left the editor open on its slot, so choosing some troops is enough for the
    // next try to go through.
    composer->OnTextChanged("10");
    EXPECT_TRUE(composer->SaveFormations(2));
    // TryGet gives a pointer to the stored shared pointer, hence the double dereference below.
    const auto* saved = User().Formation().Formations().TryGet(2);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ((*saved)->IconID(), 2); // the icon table's first row
    // Counted over the whole test: loading a formation and the refused save sent nothing, and the
    // accepted save sent one request.
    EXPECT_EQ(Requests().Calls().size(), 1u);
}

TEST_F(MarchComposerTest, BackingOutOfTheEmptySlotEditorRestoresTheMarch) {
    User().Army().AddTroops(InfantryT1, 300);
    AddHero(Aldric, 1, 1);
    SetStatus(ModifierTrait::CapacityMarchHeroValue, 2);
    AddHero(Brenna, 1, 1);
    OpenMarch();
    // Moves the selection away from the full share of the opening. Otherwise an editor that just
    // ran the quick fill again on return would look as if it had restored the march.
    composer->OnTextChanged("50");
    const auto heroes = composer->HerosAttendant().GetHeroIDs();
    const int32_t total = ChosenTotal();
    // Slot 3 has no saved formation, so the editor starts out empty and overwrites the heroes and
    // troops on screen.
    composer->ClickEmptyFormationOrganizing(3);
    EXPECT_TRUE(composer->IsFormationMode());
    composer->ReturnFromFormationEditor();
    EXPECT_EQ(composer->HerosAttendant().GetHeroIDs(), heroes);
    EXPECT_EQ(ChosenTotal(), total);
    // ChosenTotal adds up the rows, while this reads the panel's kept total. Both must come back,
    // or the labels and the rows would disagree.
    EXPECT_EQ(composer->TroopsAttendant().TotalTroopCount(), total);
}

TEST_F(MarchComposerTest, AnEmptySlotOpensTheRegisteredPickerAndTakesItsHero) {
    User().Army().AddTroops(InfantryT1, 300);
    AddHero(Aldric, 1, 1);
    auto other = AddHero(Cedric, 1, 2);
    SetStatus(ModifierTrait::CapacityMarchHeroValue, 2);
    OpenMarch();
    // The opening seats heroes by itself, so the seats are emptied to give the test a known start.
    composer->HerosAttendant().RemoveAllHero();
    std::vector<int32_t> excluded;
    // The picker answers at once, inside the tap, so the seat can be checked on the lines right
    // after it.
    Client::MarchHeroPicking::Register([&](Client::MarchHeroPickRequest request) {
        excluded = request.ExcludedHeroIDs;
        request.Confirm(Cedric);
    });
    composer->HerosAttendant().SetHero(0, User().Hero().Heroes().begin()->second);
    auto* slot = composer->HerosAttendant().TroopHeroItems[1].Get();
    ASSERT_NE(slot, nullptr);
    TapSeat(slot);
    // The hero already in seat 0 must be passed as excluded, or the player could pick the same one
    // twice.
    EXPECT_EQ(excluded.size(), 1u);
    EXPECT_EQ(slot->SeatedHero(), other);
    // Removing a hero lowers the capacity; the troops above it leave.
    composer->OnTextChanged("100");
    const int32_t before = composer->TroopsAttendant().TotalTroopCount();
    // The menu's template is not added in this test, and the tap releases the hero directly. The
    // test of the slot's menu adds it and gets the question first.
    TapSeat(slot); // a filled slot: released
    EXPECT_EQ(slot->SeatedHero(), nullptr);
    // Not a strict comparison: the capacity left may still hold all the troops, and then none of
    // them leave.
    EXPECT_LE(composer->TroopsAttendant().TotalTroopCount(), before);
    EXPECT_LE(composer->TroopsAttendant().TotalTroopCount(),
              composer->TroopsAttendant().TotalTroopCapacity());
}

// A seated hero shows its portrait at its level and rank in the seat; an open seat its plus mark and a
// seat past the open ones its lock.
TEST_F(MarchComposerTest, ASeatShowsItsHerosPortraitAtItsLevelAndRank) {
    User().Army().AddTroops(InfantryT1, 300);
    auto hero = AddHero(Cedric, 1, 2);
    // Raised after the hero was made, so the portrait must show the hero's present level and not
    // the one it began with.
    hero->SetLevel(7);
    // A value of 1 opens two seats. Seat 0 takes the hero, seat 1 stays open and seat 2 is locked,
    // which covers the three looks.
    SetStatus(ModifierTrait::CapacityMarchHeroValue, 1);
    OpenMarch();
    composer->HerosAttendant().RemoveAllHero();
    composer->HerosAttendant().SetHero(0, hero);
    Frame();
    auto* seat = composer->HerosAttendant().TroopHeroItems[0].Get();
    ASSERT_NE(seat, nullptr);
    const Portrait shown = PortraitOf(seat);
    EXPECT_EQ(shown.family, Cedric);
    EXPECT_EQ(shown.level, "Lv.7");
    EXPECT_EQ(shown.stars, 2);
    // A part counts as shown when its parents are active too. A missing part reads as not shown,
    // so the negative checks also hold for a thumbnail that was never made.
    const auto active = [](Client::IMarchHeroSeat* s, const char* part) {
        Motor::Transform* node = s->SeatComponent()->transform()->Find(part);
        return node != nullptr && node->gameObject()->activeInHierarchy();
    };
    EXPECT_TRUE(active(seat, "HeroThumbnail"));
    EXPECT_FALSE(active(seat, "HeroItem_Add"));
    auto* open = composer->HerosAttendant().TroopHeroItems[1].Get();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(active(open, "HeroItem_Add/Plus"));
    EXPECT_FALSE(active(open, "HeroItem_Add/Lock"));
    EXPECT_FALSE(active(open, "HeroThumbnail"));
    auto* locked = composer->HerosAttendant().TroopHeroItems[2].Get();
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(active(locked, "HeroItem_Add/Lock"));
    EXPECT_FALSE(active(locked, "HeroItem_Add/Plus"));
}

TEST_F(MarchComposerTest, AFilledSlotOffersReleaseAndChangeInItsMenu) {
    // With this template present, a tap on a filled slot opens the menu and does not release the
    // hero at once.
    AddSampleTemplate(Client::UITrooptopTowButtons::AssetPath);
    User().Army().AddTroops(InfantryT1, 300);
    AddHero(Aldric, 1, 1);
    auto other = AddHero(Cedric, 1, 2);
    SetStatus(ModifierTrait::CapacityMarchHeroValue, 2);
    OpenMarch();
    composer->HerosAttendant().RemoveAllHero();
    Client::MarchHeroPicking::Register(
        [&](Client::MarchHeroPickRequest request) { request.Confirm(Cedric); });
    composer->HerosAttendant().SetHero(0, User().Hero().Get(Aldric));
    auto* slot = composer->HerosAttendant().TroopHeroItems[0].Get();
    ASSERT_NE(slot, nullptr);
    // A slot right of the composer's middle: the menu leans left.
    slot->SeatComponent()->transform()->SetPosition(composer->transform()->position() +
                                                    Motor::Vector3(300.0f, -40.0f, 0.0f));
    TapSeat(slot);
    Client::UITrooptopTowButtons* menu = composer->HeroMenu();
    ASSERT_NE(menu, nullptr) << "a filled slot asks first";
    ASSERT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_EQ(menu->TargetTrans(), slot->SeatComponent()->transform());
    EXPECT_EQ(menu->LeftButton()->ButtonText()->Text().value_or(""), Localization::Translator::Get("$$해제"));
    // One step above the composer's canvas, so that the menu is drawn over the slot it belongs to.
    EXPECT_EQ(menu->UICanvas()->sortingOrder(), composer->UICanvas()->sortingOrder() + 1);
    // Beside the slot towards the composer's middle, its tail on the slot's side.
    const Motor::Vector3 offset =
        slot->SeatComponent()->transform()->position() - composer->transform()->position();
    const float side = -1.0f;
    const Motor::Vector2 body = menu->Mover()->sizeDelta();
    const Motor::Vector2 own =
        dynamic_cast<Motor::RectTransform*>(slot->SeatComponent()->transform())->sizeDelta();
    const Motor::Vector3 at = menu->Mover()->localPosition();
    // Lines up the right edges of menu and slot. With a menu 200 wide and a slot 100 wide at x =
    // 300, the centre is 300 - (100 - 50) = 250, so the menu spans 150 to 350 and the slot 250 to
    // 350.
    EXPECT_NEAR(at.x, offset.x + side * (body.x * 0.5f - own.x * 0.5f), 0.01f);
    EXPECT_NEAR(at.y, offset.y - own.y * 0.5f, 0.01f);
    Client::Image* tail = menu->TailUp()->gameObject()->activeSelf() ? menu->TailUp() : menu->TailDown();
    // Exactly one of the two tails may show, which also makes the choice of tail above
    // unambiguous.
    EXPECT_NE(menu->TailUp()->gameObject()->activeSelf(), menu->TailDown()->gameObject()->activeSelf());
    EXPECT_TRUE(menu->TailUp()->gameObject()->activeSelf()) << "the slot stands above the menu";
    // With side at -1 the tail sits 0.3 of the width to the right of the middle, towards the slot.
    // Its height of 0.55 is just past the top edge, which lies at 0.5.
    EXPECT_NEAR(tail->transform()->localPosition().x, -side * body.x * 0.3f, 0.01f);
    EXPECT_NEAR(tail->transform()->localPosition().y, body.y * 0.55f, 0.01f);
    // Opening the menu must not touch the seat; the hero changes with a choice, not with the tap.
    EXPECT_EQ(slot->SeatedHero(), User().Hero().Get(Aldric));

    // Goes through the picker registered above, which confirms Cedric at once, so the seat already
    // holds him on the next line.
    menu->RightButton()->OnClick(); // change
    EXPECT_EQ(slot->SeatedHero(), other);
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "the menu hides with its choice";
    TapSeat(slot);
    EXPECT_EQ(composer->HeroMenu(), menu) << "the one menu, reused";
    ASSERT_TRUE(menu->gameObject()->activeSelf());
    menu->LeftButton()->OnClick(); // release
    EXPECT_EQ(slot->SeatedHero(), nullptr);
    EXPECT_FALSE(menu->gameObject()->activeSelf());

    // The composer closed (its Escape) while the menu is open takes the menu with it.
    composer->HerosAttendant().SetHero(0, User().Hero().Get(Aldric));
    TapSeat(slot);
    ASSERT_TRUE(menu->gameObject()->activeSelf());
    // Closes the composer without a choice in the menu. The menu has a canvas of its own, so it
    // has to be hidden along with the composer.
    composer->OnKeyEscape();
    EXPECT_FALSE(composer->IsOpen);
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "no menu over a closed composer";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
