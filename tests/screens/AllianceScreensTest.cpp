// The alliance screens headless on the screen fixture with the sample templates: the alliance text field's
// typing and validation, the list's order, paging and join rule, the founding's checks, and the hub's
// alliance button.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceBattleBriefingPopup.h"
#include "alliance/AllianceCreatePopup.h"
#include "alliance/AllianceGiftPopup.h"
#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceMainPopup.h"
#include "alliance/AllianceResearchPopup.h"
#include "alliance/AllianceSettingPopup.h"
#include "alliance/AllianceUIBind.h"
#include "alliance/AllianceUIBindHelper.h"
#include "alliance/UIAllianceEditGroup.h"
#include "alliance/UIAllianceLeafletPopup.h"
#include "alliance/UIAllianceMemberPopup.h"
#include "alliance/UIAllianceSimpleListPopup.h"
#include "controllers/AllianceController.h"
#include "controllers/AlliancePreferences.h"
#include "data/AllianceContent.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/MarchTrait.h"
#include "model/world/WarRally.h"
#include "net/connection/Routes.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/Censor.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// This test file registers its own environment, so it does not depend on another one to load the
// sample tables. The call has to run before main, which the initialiser of a namespace-scope
// variable does.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceCreatePopup;
using Client::AllianceEditType;
using Client::AllianceListPopup;
using Client::AllianceUIBind;
using Client::UIAllianceEditGroup;
using Model::StringValidationResult;
using Model::ToastTrait;

// Builds a listed alliance from the few values the list sorts and filters by. The ID is what tells
// alliances apart: the short name uses only its last two digits, so 100 and 200 both become "A0".
std::shared_ptr<Model::AllianceLeaflet> Leaflet(int32_t id, int32_t members, int32_t max,
                                                bool approval = false, bool active = true) {
    auto leaflet = std::make_shared<Model::AllianceLeaflet>();
    leaflet->AllianceID = id;
    leaflet->AllianceName = "Alliance" + std::to_string(id);
    leaflet->AllianceShortName = "A" + std::to_string(id % 100);
    leaflet->MemberCount = members;
    leaflet->MaxMemberCount = max;
    leaflet->RequireApproval = approval;
    leaflet->Active = active;
    return leaflet;
}

// The list popup and the replies to its requests take a shared list, so the vector is moved into
// one. The same type is needed in both places, as a reply travels as std::any.
AllianceListPopup::LeafletList Leaflets(std::vector<std::shared_ptr<Model::AllianceLeaflet>> list) {
    return std::make_shared<std::vector<std::shared_ptr<Model::AllianceLeaflet>>>(std::move(list));
}

// The user has no alliance when a test begins, since some of these screens are for players without
// one. Tests for members call Join themselves.
class AllianceScreensTest : public ScreenFixture {
protected:
    // The templates and the word list must be in place before a screen is opened. A fatal failure
    // in the base only ends the base's SetUp, so it is tested here as well.
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path :
             {AllianceListPopup::Path, Client::UIAllianceListItem::Path, AllianceCreatePopup::Path,
              Client::AllianceMainPopup::Path, Client::AllianceSettingPopup::Path,
              Client::UIAllianceLandingPageItem::Path, Client::UIAllianceLeafletPopup::Path,
              Client::UIAllianceSimpleListPopup::Path})
            AddSampleTemplate(path);
        Motor::Resources::AddText(Client::Censor::BlackListPath, "frog\n");
        // The censor is one instance shared by all tests in the program. It is released after the
        // word list is added, so that an instance from before does not go on with other words.
        Client::Censor::Instance()->Release();
    }
    // The censor goes first and the fixture last, the reverse of SetUp, so the next test does not
    // meet a censor made under this one.
    void TearDown() override {
        Client::Censor::Instance()->Release();
        ScreenFixture::TearDown();
    }

    // Types into a field the way the keyboard does.
    static void Type(UIAllianceEditGroup& group, std::string_view text) {
        Motor::InputField* field = group.Input()->MGUIInputField();
        field->ActivateInputField();
        field->TypeText(text);
    }
    // Replies to the newest request on the route and runs a frame so that the screen can react.
    // The value travels as std::any, which is read back by its exact type, so callers write an
    // empty shared_ptr of the right class and not nullptr for a failed answer.
    void Answer(std::string_view route, std::any reply) {
        const auto calls = Requests().To(route);
        // A missing request ends only this helper, not the test that called it. The route in the
        // message tells which answer had nothing to go to.
        ASSERT_FALSE(calls.empty()) << route;
        Requests().Reply(calls.back(), std::move(reply));
        Frame();
    }
    // Joins as Master, the grade that may change settings and grade names. It is called in the
    // middle of some tests, so what a screen does before and after joining can be compared.
    std::shared_ptr<Model::Alliance> Join() {
        return JoinSampleAlliance(Hub(), Model::AllianceMemberGrade::Master);
    }
    // The screen gets the hub before Setup runs, so that Setup finds the game it has to work with.
    AllianceCreatePopup* Create() {
        auto* popup = Open<AllianceCreatePopup>(AllianceCreatePopup::Path);
        popup->SetGame(Hub());
        popup->Setup();
        return popup;
    }
};

TEST_F(AllianceScreensTest, TheTextFieldRefusesCharactersPastItsLimitAndOutsideItsRule) {
    auto* create = Create();
    UIAllianceEditGroup& name = *create->NameField();
    // The limit is a width and not a number of letters: 16 ASCII letters fit, but only 8 of the
    // accented ones, as each of those counts for two.
    Type(name, "ABCDEFGHIJKLMNOPQ"); // 17 ASCII characters
    EXPECT_EQ(name.Text(), "ABCDEFGHIJKLMNOP");
    name.Clear();
    Type(name, "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"); // nine wide characters
    EXPECT_EQ(name.Text(), "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9");
    name.Clear();
    // A refused character is dropped by itself and typing goes on after it, so the letters on both
    // sides of "@", the brackets and the space all arrive.
    Type(name, "a@b[c]d e");
    EXPECT_EQ(name.Text(), "abcde");

    UIAllianceEditGroup& alias = *create->AliasField();
    alias.Clear();
    // The dash is dropped and does not use up room: a, b and 1 fill the three places, and c and 2
    // come too late.
    Type(alias, "a-b1c2");
    EXPECT_EQ(alias.Text(), "ab1");
}

TEST_F(AllianceScreensTest, TheTextFieldValidatesEveryChangeAndAsksTheServerOnlyForValidNames) {
    auto* create = Create();
    UIAllianceEditGroup& alias = *create->AliasField();
    // Cleared so that the check for "no request" below covers the two letters typed next and
    // nothing from opening the screen.
    Requests().Clear();
    // Two letters are too short and three are the most the tag can hold, so a valid tag has
    // exactly three. The server is not asked until that length is reached.
    Type(alias, "AB");
    EXPECT_EQ(alias.Validation, StringValidationResult::LengthLimit);
    EXPECT_TRUE(alias.NoIcon()->activeSelf());
    EXPECT_TRUE(Requests().To(Routes::Alliance::CheckShortNameDuplicated).empty());
    Type(alias, "C");
    // The local rules are met, but the server has not answered yet. OK at this point is not the
    // final word, as the reply can still turn it into Duplicated.
    EXPECT_EQ(alias.Validation, StringValidationResult::OK);
    // The answer says whether the name is taken: true makes it Duplicated, and false, as for
    // "Ravens" below, leaves it OK.
    Answer(Routes::Alliance::CheckShortNameDuplicated.Name, true);
    EXPECT_EQ(alias.Validation, StringValidationResult::Duplicated);
    EXPECT_TRUE(alias.NoIcon()->activeSelf());
    EXPECT_FALSE(alias.OkIcon()->activeSelf());

    UIAllianceEditGroup& name = *create->NameField();
    EXPECT_EQ(name.Validation, StringValidationResult::LengthLimit) << "an empty name is too short";
    Type(name, "Blue Frogs");
    // The listed word is "frog", so the censor ignores case and also finds it inside a longer
    // word.
    EXPECT_EQ(name.Validation, StringValidationResult::InvalidWord);
    name.Clear();
    Type(name, "Ravens");
    Answer(Routes::Alliance::CheckNameDuplicated.Name, false);
    EXPECT_EQ(name.Validation, StringValidationResult::OK);
    EXPECT_TRUE(name.OkIcon()->activeSelf());

    UIAllianceEditGroup& notice = *create->NoticeField();
    Type(notice, "the frog pond");
    EXPECT_EQ(notice.Validation, StringValidationResult::InvalidWord);
    EXPECT_TRUE(notice.NoIcon()->activeSelf());
    notice.Clear();
    // An empty notice is fine, unlike an empty name, which is too short. The censor is the rule
    // that the notice broke above.
    EXPECT_EQ(notice.Validation, StringValidationResult::OK);
    // A fitting notice is marked as such: the red mark goes (no server check is asked for a notice).
    Type(notice, "Welcome all");
    EXPECT_EQ(notice.Validation, StringValidationResult::OK);
    EXPECT_TRUE(notice.OkIcon()->activeSelf());
    EXPECT_FALSE(notice.NoIcon()->activeSelf());
}

TEST_F(AllianceScreensTest, FoundingNeedsValidFieldsAndTheWholePrice) {
    auto* create = Create();
    const int32_t price = Hub().Alliance().EstablishingCost();
    auto& inventory = Hub().CurrentUser()->Inventory();
    // Each valid name sends its own question, so both are answered before founding is tried. The
    // requests are then cleared and only the founding is counted.
    Type(*create->NameField(), "Ravens");
    Type(*create->AliasField(), "RVN");
    Answer(Routes::Alliance::CheckNameDuplicated.Name, false);
    Answer(Routes::Alliance::CheckShortNameDuplicated.Name, false);
    Requests().Clear();

    if (inventory.Gold() > price - 1)
        inventory.PayGold(inventory.Gold() - (price - 1), false, false);
    else
        inventory.DepositGold(price - 1 - inventory.Gold(), 0);
    // Whatever gold the sample user starts with, it is brought to one below the price, paid away
    // or put in as needed. With a price of 500 and 800 in hand, 301 are paid and 499 are left.
    ASSERT_EQ(inventory.Gold(), price - 1);
    create->OnClickCreate();
    EXPECT_TRUE(Requests().To(Routes::Alliance::Create).empty());
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, ToastTrait::NoResource);

    // One more makes exactly the price, and that must be enough. The two clicks together fix the
    // limit to the single coin.
    inventory.DepositGold(1, 0);
    create->OnClickCreate();
    ASSERT_EQ(Requests().To(Routes::Alliance::Create).size(), 1u);
    // A failed founding keeps the screen open with its texts.
    Answer(Routes::Alliance::Create.Name, std::shared_ptr<Model::Alliance>());
    EXPECT_TRUE(create->IsOpen);
    EXPECT_EQ(create->NameField()->Text(), "Ravens");
    // An empty alliance in the reply means the founding failed. The player gets the same kind of
    // toast as for an invalid field.
    EXPECT_EQ(Presented().toasts.back().first, ToastTrait::AllianceInfoInappropriate);

    // An invalid field stops before the gold check.
    create->AliasField()->Clear();
    Requests().Clear();
    create->OnClickCreate();
    EXPECT_TRUE(Requests().To(Routes::Alliance::Create).empty());
    EXPECT_EQ(Presented().toasts.back().first, ToastTrait::AllianceInfoInappropriate);
}

// A reply that comes after its screen closed reaches nothing: the screen's completion is bound to it.
TEST_F(AllianceScreensTest, AFoundingAnsweredAfterItsScreenClosedCallsNothing) {
    auto* create = Create();
    Type(*create->NameField(), "Ravens");
    Type(*create->AliasField(), "RVN");
    Answer(Routes::Alliance::CheckNameDuplicated.Name, false);
    Answer(Routes::Alliance::CheckShortNameDuplicated.Name, false);
    Hub().CurrentUser()->Inventory().DepositGold(Hub().Alliance().EstablishingCost(), 0);
    bool created = false;
    // The callback sets a local variable, so it can be checked after the screen is gone. The
    // pointer to the screen must not be used any more once the object is destroyed.
    create->AfterCreated = [&created] { created = true; };
    Requests().Clear();
    create->OnClickCreate();
    ASSERT_EQ(Requests().To(Routes::Alliance::Create).size(), 1u);
    // Counted just before the screen goes, so that a toast from the late reply would be seen as a
    // difference.
    const size_t toasts = Presented().toasts.size();

    // Destroyed at once and not merely closed: when the reply arrives, the object behind its
    // completion no longer exists.
    Motor::Object::DestroyImmediate(create->gameObject());
    Frame();
    // The late reply is a good one, with a real alliance. With a failed one, the callback would
    // stay silent for another reason and the test would prove nothing.
    Answer(Routes::Alliance::Create.Name, Join());
    EXPECT_FALSE(created);
    EXPECT_EQ(Presented().toasts.size(), toasts) << "no toast from a closed screen";
}

TEST_F(AllianceScreensTest, NearlyFullAlliancesComeLastAndPagesFollowTheRowCount) {
    auto* list = Open<AllianceListPopup>(AllianceListPopup::Path, Hub());
    list->OpenRecommandAllianceList(Leaflets({Leaflet(1, 45, 50), Leaflet(2, 3, 50), Leaflet(3, 44, 50),
                                              Leaflet(4, 0, 0), Leaflet(5, 10, 50, false, false)}));
    std::vector<int32_t> order;
    for (const auto& factor : *list->Factors())
        order.push_back(factor->AllianceID());
    ASSERT_EQ(order.size(), 4u) << "the inactive alliance is left out";
    // Of the alliances with room, the fuller stands first: 44 of 50 before 3 of 50. The one with
    // 45 of 50 has already gone to the end, so the border lies between 44 and 45 members, which
    // are 88 and 90 percent.
    EXPECT_EQ(order[0], 3);
    EXPECT_EQ(order[1], 2);
    // The alliance with 0 of 0 places counts as full and must not cause a division by zero. The
    // order of these last two is left open, so either is accepted.
    EXPECT_TRUE((order[2] == 1 && order[3] == 4) || (order[2] == 4 && order[3] == 1));
    EXPECT_TRUE(list->CreateAllianceButton()->gameObject()->activeSelf());

    std::vector<std::shared_ptr<Model::AllianceLeaflet>> many;
    for (int32_t id = 100; id < 119; ++id)
        many.push_back(Leaflet(id, 1, 50));
    // Opening with a new list replaces the old rows: the count of 20 below is these 19 and one
    // more, without the four from before.
    list->Open(Leaflets(many));
    EXPECT_EQ(list->Page(), 0) << "19 rows";
    Requests().Clear();
    list->UpdateMoreList();
    list->UpdateMoreList(); // pulled again before the answer: no second request
    ASSERT_EQ(Requests().To(Routes::Alliance::GetRecommendedJoinList).size(), 1u);
    // The first argument is the page. With 19 rows it is still 0, so the same page is asked for
    // again, and one of its alliances may already be in the list.
    EXPECT_EQ(Requests().Last().Arg<int32_t>(0), 0);
    // A later page adds the new ones only, inactive or not.
    Answer(Routes::Alliance::GetRecommendedJoinList.Name,
           Leaflets({Leaflet(100, 1, 50), Leaflet(200, 1, 50, false, false)}));
    // Alliance 100 is known and is dropped, alliance 200 is added: 19 + 1 = 20. That full twenty
    // moves the page from 0 to 1.
    EXPECT_EQ(list->Factors()->size(), 20u);
    EXPECT_EQ(list->Page(), 1) << "20 rows";
}

// A row's language stands under its caption, above the join button ("None" read alone as the button's).
TEST_F(AllianceScreensTest, AListedAlliancesLanguageReadsUnderItsCaption) {
    auto* list = Open<AllianceListPopup>(AllianceListPopup::Path, Hub());
    auto english = Leaflet(1, 5, 50);
    english->LanguageCode = Localization::LanguageCode::English;
    list->OpenRecommandAllianceList(Leaflets({english}));
    Frame();
    auto* row = list->Scroll()->GetComponentInChildren<Client::UIAllianceListItem>(true);
    ASSERT_NE(row, nullptr);
    // The row is bound by hand to the only entry, so the test does not depend on which entry the
    // scroll gave to the cell it found.
    row->Bind(list->Factors()->front());
    Motor::Transform* language = row->transform()->Find("Alliance_Bg/Group_Btn/Language_Text");
    ASSERT_NE(language, nullptr);
    const auto shown = [&](std::string_view path) {
        Motor::Transform* node = language->Find(path);
        auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr && node->gameObject()->activeSelf() ? text->text() : std::string("<none>");
    };
    EXPECT_EQ(shown("Caption"), "Language");
    EXPECT_EQ(shown("Text"), "English");
}

TEST_F(AllianceScreensTest, TheOwnAllianceIsNeverListed) {
    Join();
    auto* list = Open<AllianceListPopup>(AllianceListPopup::Path, Hub());
    // 77 is the ID of the alliance joined above, and it is left out although the list was handed
    // in with it.
    list->OpenOtherAllianceList(Leaflets({Leaflet(77, 5, 50), Leaflet(8, 5, 50)}));
    ASSERT_EQ(list->Factors()->size(), 1u);
    EXPECT_EQ(list->Factors()->front()->AllianceID(), 8);
    EXPECT_FALSE(list->CreateAllianceButton()->gameObject()->activeSelf());
    EXPECT_FALSE(list->CreateAllianceButton()->transform()->parent()->gameObject()->activeSelf())
        << "the bottom bar stands bare without its button";
    // The same popup serves both kinds of list, so the button and its bar must come back after
    // having been hidden.
    list->OpenRecommandAllianceList(Leaflets({Leaflet(8, 5, 50)}));
    EXPECT_TRUE(list->CreateAllianceButton()->gameObject()->activeSelf());
    EXPECT_TRUE(list->CreateAllianceButton()->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(AllianceScreensTest, JoiningAnOpenAllianceWaitsForTheMarchesAndApplyingDoesNot) {
    auto march = std::make_shared<Model::World::March>();
    march->SetID(5);
    // A march that is only being prepared already holds up joining; it does not have to be on its
    // way.
    march->SetStatus(Model::World::MarchStatus::Preparing);
    Hub().CurrentUser()->World().UpdateMarch(march);
    auto* list = Open<AllianceListPopup>(AllianceListPopup::Path, Hub());
    // Both have the same number of members, so the test relies on equal entries keeping the order
    // they came in: index 0 is the open alliance and index 1 the one that asks for approval.
    list->OpenRecommandAllianceList(Leaflets({Leaflet(1, 5, 50, false), Leaflet(2, 5, 50, true)}));
    Frame();
    Requests().Clear();
    ASSERT_EQ(list->Factors()->size(), 2u);

    auto* item = list->Scroll()->GetComponentInChildren<Client::UIAllianceListItem>(true);
    ASSERT_NE(item, nullptr);
    item->Bind((*list->Factors())[0]);
    item->TryJoinAlliance();
    EXPECT_TRUE(Requests().To(Routes::Alliance::Apply).empty());
    ASSERT_FALSE(Presented().popups.empty());
    EXPECT_EQ(Presented().popups.back(), "CantJoinAllianceMarch");

    item->Bind((*list->Factors())[1]);
    EXPECT_TRUE(item->GreenButton()->gameObject()->activeSelf());
    item->TryJoinAlliance();
    ASSERT_EQ(Requests().To(Routes::Alliance::Apply).size(), 1u);
    // The reply holds an empty leaflet and the application still counts as made: the toast appears
    // and the other button takes over. The march from the start is still there, so it blocks open
    // joining only.
    Answer(Routes::Alliance::Apply.Name, std::shared_ptr<Model::AllianceLeaflet>());
    EXPECT_EQ(Presented().toasts.back().first, ToastTrait::AllianceApplied);
    EXPECT_TRUE(item->BlueButton()->gameObject()->activeSelf()) << "the application is recorded";
}

TEST_F(AllianceScreensTest, TheAllianceButtonListsWithoutAnAllianceAndResynchronisesOncePerFiveMinutes) {
    auto* hub = AllianceUIBind::Load(CurrentScene().MainLayer()->transform(), Hub());
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->IsOpenAllianceUI());
    // Without an alliance the button asks for recommendations first, and the list opens when they
    // arrive. The main screen must not even have been created.
    hub->RequestUI();
    Answer(Routes::Alliance::GetRecommendedJoinList.Name, Leaflets({Leaflet(1, 5, 50)}));
    ASSERT_NE(hub->ListPopup(), nullptr);
    EXPECT_TRUE(hub->ListPopup()->IsOpen);
    EXPECT_EQ(hub->CreatedMainPopup(), nullptr);
    hub->CloseWhenOpen();
    EXPECT_FALSE(hub->IsOpenAllianceUI());

    Join();
    Requests().Clear();
    hub->RequestUI();
    ASSERT_EQ(Requests().To(Routes::Alliance::Update).size(), 1u);
    // An empty answer to the update does not stop the main screen: it opens with the alliance the
    // hub already has.
    Answer(Routes::Alliance::Update.Name, std::shared_ptr<Model::Alliance>());
    ASSERT_NE(hub->CreatedMainPopup(), nullptr);
    EXPECT_TRUE(hub->CreatedMainPopup()->IsOpen);
    // One member of the fifty places the founding research gives.
    EXPECT_EQ(hub->CreatedMainPopup()->LeaderInformation()->Headcount()->Text().value_or(""), "1/50");
    hub->CloseWhenOpen();
    // The requests are not cleared from here on, so the counts add up. The first stays at 1 as
    // long as no new update is sent, even though the screen opens each time.
    Advance(4 * 60);
    hub->RequestUI();
    EXPECT_EQ(Requests().To(Routes::Alliance::Update).size(), 1u) << "within five minutes";
    EXPECT_TRUE(hub->CreatedMainPopup()->IsOpen);
    hub->CloseWhenOpen();
    // 240 + 60 makes exactly 300 seconds, which is still too early. The second added below makes
    // 301 and lets the update through, so the time must be more than five minutes and not just
    // equal to it.
    Advance(60);
    hub->RequestUI();
    EXPECT_EQ(Requests().To(Routes::Alliance::Update).size(), 1u) << "at exactly five minutes";
    hub->CloseWhenOpen();
    Advance(1);
    hub->RequestUI();
    EXPECT_EQ(Requests().To(Routes::Alliance::Update).size(), 2u);
}

// The language list: a row per language with the alliance's chosen; a row switched on chooses its language.
TEST_F(AllianceScreensTest, TheSettingsLanguageListChoosesOneLanguage) {
    using Localization::LanguageCode;
    auto alliance = Join();
    alliance->General().SetLanguageCode(LanguageCode::Japanese);
    auto* setting = Open<Client::AllianceSettingPopup>(Client::AllianceSettingPopup::Path);
    setting->SetGame(Hub());
    setting->InitializeGrid();
    // The second call must change nothing: the count below is 5 and not 10.
    setting->InitializeGrid(); // made once
    const auto& rows = setting->GridData();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.front()->LanguageCode, LanguageCode::Korean);
    EXPECT_EQ(rows.back()->LanguageCode, LanguageCode::French);
    EXPECT_TRUE(setting->CheckLanguage(LanguageCode::Japanese)) << "the alliance's language";

    // A row over the English entry: its name, its toggle off, on once chosen; the Japanese row switched
    // off afterwards (as the toggles' group does) chooses nothing.
    const auto makeRow = [] {
        // The text and the toggle are added to the children before the element itself is, so the
        // element finds them whenever it looks for them.
        Motor::GameObject* row = Motor::GameObject::CreateUI("Language");
        for (const char* name : {"Text", "Toggle"}) {
            Motor::GameObject* part = Motor::GameObject::CreateUI(name);
            part->transform()->SetParent(row->transform(), false);
        }
        row->transform()->Find("Text")->gameObject()->AddComponent<Motor::Text>();
        row->transform()->Find("Toggle")->gameObject()->AddComponent<Motor::Toggle>();
        return row->AddComponent<Client::UIAllianceSettingGridElement>();
    };
    auto* element = makeRow();
    element->Setup(rows[1]);
    EXPECT_EQ(element->LanguageName()->Text().value_or(""), "English");
    EXPECT_FALSE(element->LanguageToggle()->IsOn());
    auto* japanese = makeRow();
    // The two rows share no toggle group, so choosing English does not switch this one off. The
    // test does that itself further down, after the choice was made.
    for (const auto& each : rows)
        if (each->LanguageCode == LanguageCode::Japanese) japanese->Setup(each);
    ASSERT_TRUE(japanese->LanguageToggle()->IsOn()) << "the alliance's language is on";
    element->LanguageToggle()->SetIsOn(true);
    // Choosing one language takes the other back in the setting at once, before the Japanese
    // toggle has been touched.
    EXPECT_TRUE(setting->CheckLanguage(LanguageCode::English));
    EXPECT_FALSE(setting->CheckLanguage(LanguageCode::Japanese));
    japanese->LanguageToggle()->SetIsOn(false);
    EXPECT_TRUE(setting->CheckLanguage(LanguageCode::English)) << "a row switched off is not chosen";
    // These rows were built by the test outside any screen, so the test also destroys them.
    Motor::Object::Destroy(element->gameObject());
    Motor::Object::Destroy(japanese->gameObject());
}

TEST_F(AllianceScreensTest, RenamingCostsEachChangedNameAndTheGoldMustCoverIt) {
    Join();
    auto* setting = Open<Client::AllianceSettingPopup>(Client::AllianceSettingPopup::Path);
    setting->SetGame(Hub());
    // Cleared before Setup, so that the check for "no tag question" below also covers the loading
    // of the alliance's own names.
    Requests().Clear();
    setting->Setup();
    EXPECT_EQ(setting->Cash(), 0);
    // The alliance's own name and tag are its own: valid, with no question to the server.
    EXPECT_EQ(setting->NameGroup()->Validation, StringValidationResult::OK);
    EXPECT_TRUE(setting->NameGroup()->OkIcon()->activeSelf());
    EXPECT_EQ(setting->AliasGroup()->Validation, StringValidationResult::OK);
    setting->NoticeGroup()->SetText("A new notice");
    // One step raises the required power from 0 to 1. It costs nothing here and is looked up in
    // the alliance at the end.
    setting->Power()->Increase();
    EXPECT_EQ(setting->Cash(), 0) << "the notice and the requirements are free";
    // The tag differs from the alliance's own in case only. That is enough to be charged, but not
    // enough to ask the server, since the tag is already theirs.
    setting->AliasGroup()->SetText("rvn");
    EXPECT_EQ(setting->Cash(), 200) << "a case change counts";
    EXPECT_EQ(setting->AliasGroup()->Validation, StringValidationResult::OK);
    EXPECT_TRUE(Requests().To(Routes::Alliance::CheckShortNameDuplicated).empty());
    setting->NameGroup()->SetText("Crows");
    // The prices add up: 200 for the tag and 300 for the name. Both count while their fields
    // differ from the alliance's texts.
    EXPECT_EQ(setting->Cash(), 500);
    Answer(Routes::Alliance::CheckNameDuplicated.Name, false);

    auto& inventory = Hub().CurrentUser()->Inventory();
    // The purse is emptied first, so that 499 is one short of the 500, whatever the sample user
    // had.
    if (inventory.Gold() > 0) inventory.PayGold(inventory.Gold(), false, false);
    inventory.DepositGold(499, 0);
    Requests().Clear();
    setting->OnClickConfirm();
    EXPECT_TRUE(Requests().To(Routes::Alliance::SetConfig).empty());
    EXPECT_EQ(Presented().toasts.back().first, ToastTrait::NoResource);
    inventory.DepositGold(1, 0);
    setting->OnClickConfirm();
    ASSERT_EQ(Requests().To(Routes::Alliance::SetConfig).size(), 1u);
    Answer(Routes::Alliance::SetConfig.Name, true);
    EXPECT_FALSE(setting->IsOpen);
    // The gold is down to 0 once the server has agreed: exactly 500 were there and exactly 500
    // were taken.
    EXPECT_EQ(inventory.Gold(), 0);
    EXPECT_EQ(Hub().Alliance().Alliance()->General().RequiredPower(), 1);

    // Typing a negative number or letters leaves 0; the minus button stops at 0.
    setting->Power()->OnChangeValue("-5");
    EXPECT_EQ(setting->Power()->Amount(), 0);
    setting->Power()->Decrease();
    EXPECT_EQ(setting->Power()->Amount(), 0);
}

TEST_F(AllianceScreensTest, TheMainScreenListsTheLandingEntriesAndTheChatButtonRaisesBeforeClosing) {
    auto alliance = Join();
    auto* main = Open<Client::AllianceMainPopup>(Client::AllianceMainPopup::Path);
    main->SetGame(Hub());
    main->OpenPopupMenu();
    Frame();
    // The sample alliance has no notice of its own, and the screen shows the translated default in
    // its place.
    EXPECT_EQ(main->Notice()->Text().value_or(""), Localization::Translator::Get("DefaultAllianceNotice"));
    ASSERT_NE(main->Scroll(), nullptr);
    ASSERT_EQ(Model::AllianceContent::Get(Model::AllianceContentCategory::Landing).size(), 5u);
    auto* cell = main->Scroll()->GetComponentInChildren<Client::UIAllianceLandingPageItem>(true);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->Badge()->activeSelf()) << "a count of 0 hides the badge";
    int battles = 0;
    // The entry's click is passed on as an event of the main screen. The screen itself does not
    // open the briefing, so a listener is enough to see it.
    main->OpenBattleBriefing.Add([&](void*, EventArgs<>&) { ++battles; });
    ASSERT_TRUE(cell->Data);
    cell->Data->Click();
    EXPECT_EQ(battles, 1) << "the first landing entry is the battles";

    bool openWhenRaised = false;
    // Notes whether the screen was still open at the moment of the event. Looking only afterwards
    // could not tell raising and then closing from the reverse order.
    main->GoToChat.Add([&](void*, EventArgs<>&) { openWhenRaised = main->IsOpen; });
    // The full popup takes the main layer's input away while open: the button is pressed directly.
    auto* chat = Node("Group_Bottom/Group_Btn/Btn4")->gameObject()->GetComponent<Client::Button>();
    ASSERT_NE(chat, nullptr);
    chat->OnClick();
    EXPECT_TRUE(openWhenRaised);
    EXPECT_FALSE(main->IsOpen);
}

// The main screen's gift badge follows a gift that arrived, and the close of the war overview and of the
// research list, as the hub reaches them.
TEST_F(AllianceScreensTest, GiftsAndTheClosingOfTheOverviewAndResearchRefreshTheMainScreensBadges) {
    for (const char* path : {"UI_Prefabs/Alliance/Alliance_Battles",
                             "UI_Prefabs/Alliance/AllianceAcademy_List", "UI_Prefabs/Alliance/Alliance_Gift"})
        AddSampleTemplate(path);
    Join();
    // The hub makes the screens and connects their closing to the main screen. The popups are
    // therefore taken from it and not opened one by one.
    auto* hub = AllianceUIBind::Load(CurrentScene().PopupLayer()->transform(), Hub());
    ASSERT_NE(hub, nullptr);
    Client::AllianceMainPopup* main = hub->MainPopup();
    ASSERT_NE(main, nullptr);
    main->OpenPopupMenu();
    Frame();
    // Finds the cell by its trait and searches anew at each call, so it does not matter where the
    // cell stands or whether a refresh rebuilt it. A hidden badge gives an empty string, a missing
    // cell "<no cell>".
    const auto giftBadge = [&]() -> std::string {
        for (auto* cell : main->Scroll()->GetComponentsInChildren<Client::UIAllianceLandingPageItem>(true))
            if (cell->Data && cell->Data->content &&
                cell->Data->content->Trait() == Model::AllianceContentTrait::AllianceGift)
                return cell->Badge()->activeSelf() && cell->BadgeCount()
                           ? cell->BadgeCount()->Text().value_or("")
                           : std::string();
        return "<no cell>";
    };
    ASSERT_EQ(giftBadge(), "");
    auto& member = Hub().CurrentUser()->Alliance();
    int32_t key = 0;
    // Only the model gets the gift, and nothing tells the screen. The key is both the new gift's
    // ID and the number expected, so each step needs its own refresh: if one is missed, the badge
    // still shows the number before.
    const auto gift = [&] {
        member.AddGift(++key, 1);
        ASSERT_EQ(member.OpenableGiftCount(), key);
    };
    gift();
    hub->ReceiveGift(key);
    EXPECT_EQ(giftBadge(), "1") << "a received gift";
    gift();
    hub->OpenBattleBriefing();
    ASSERT_TRUE(hub->BattleBriefingPopup()->IsOpen);
    hub->BattleBriefingPopup()->ClosePopupMenu();
    EXPECT_EQ(giftBadge(), "2") << "the overview's close";
    gift();
    hub->ResearchPopup()->OpenPopupMenu();
    hub->ResearchPopup()->ClosePopupMenu();
    EXPECT_EQ(giftBadge(), "3") << "the research list's close";
    gift();
    // No reply is given to the opening, so all four gifts still count as openable. The badge goes
    // to 4 because it is redrawn, not because a gift was used up.
    hub->OpenGift(key);
    EXPECT_EQ(giftBadge(), "4") << "an opened gift";
}

TEST_F(AllianceScreensTest, TheCardOfTheOwnAllianceOffersNothingAndItsLeaderContactsNoOne) {
    auto alliance = Join();
    auto* card = Open<Client::UIAllianceLeafletPopup>(Client::UIAllianceLeafletPopup::Path);
    ASSERT_NE(card, nullptr);
    card->SetGame(Hub());
    auto own = std::make_shared<Model::AllianceLeaflet>(*alliance);
    // The user is made the leader on the card, so contacting the leader would mean writing to
    // oneself. The click must open no popup.
    own->MasterID = Hub().CurrentUser()->ID();
    card->Setup(own, nullptr, nullptr, nullptr);
    EXPECT_FALSE(card->ApplyButton()->gameObject()->activeSelf());
    EXPECT_FALSE(card->MembersButton()->gameObject()->activeSelf());
    EXPECT_FALSE(card->RelationshipButton()->gameObject()->activeSelf());
    card->OnClickContactLeader();
    EXPECT_TRUE(Presented().popups.empty());

    // Another alliance's card for its Master: members and relationship, no join.
    card->Setup(Leaflet(9, 5, 50), nullptr, nullptr, nullptr);
    EXPECT_FALSE(card->ApplyButton()->gameObject()->activeSelf());
    EXPECT_TRUE(card->MembersButton()->gameObject()->activeSelf());
    EXPECT_TRUE(card->RelationshipButton()->gameObject()->activeSelf());
}

// The Master's pencil beside a grade's name sends the name in the field, and the header goes on reading it:
// the label gives way to the field's own text, so a pencil tapped without typing leaves no blank header.
TEST_F(AllianceScreensTest, AGradesPencilSendsItsNameAndTheHeaderStillReadsIt) {
    AddSampleTemplate(Client::AllianceMemberListItem::Path);
    auto* row = Open<Client::AllianceMemberListItem>(Client::AllianceMemberListItem::Path);
    ASSERT_NE(row, nullptr);
    std::vector<std::string> renamed;
    // The last argument is called with the new name. It writes into a local list, which shows what
    // was sent and also how often.
    auto grade = std::make_shared<Client::AllianceMemberGradeFactor>(
        Model::AllianceMemberGrade::Elder, "Wardens", 9, nullptr,
        [&](Model::AllianceMemberGrade, const std::string& name) { renamed.push_back(name); });
    // Initialize comes before OnEnter, as the row has to be ready before it is given its grade.
    row->Initialize();
    row->OnEnter(grade);
    Frame();
    Client::UIAllianceGroup* group = row->Group();
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->NameField(), nullptr);
    Motor::InputField* field = group->NameField()->MGUIInputField();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->textComponent(), nullptr);
    group->OnClickEdit();
    // The comparison is with the whole list, so the name must be right and be sent exactly once.
    EXPECT_EQ(renamed, std::vector<std::string>{"Wardens"});
    EXPECT_FALSE(group->GradeName()->gameObject()->activeSelf());
    // Tested through all the parents: the text would be just as invisible if the field around it
    // were switched off.
    EXPECT_TRUE(field->textComponent()->gameObject()->activeInHierarchy()) << "the header reads nothing";
    EXPECT_EQ(field->textComponent()->text(), "Wardens");
}

TEST_F(AllianceScreensTest, TheBattleBadgeCountsMarchesStillOutAndNotAtAMembersCity) {
    using Client::AllianceUIBindHelper;
    using Model::World::MarchStatus;
    EXPECT_EQ(AllianceUIBindHelper::NotifyCount(Hub()), 0) << "outside an alliance";
    auto alliance = Join();
    const Model::World::Coordinate memberCity(10, 10);
    // The member's city is placed on the map so that marches 3 and 4 have the same target. They
    // differ only in the rally, which is what decides between them.
    alliance->Member().Members().begin()->second->SetCityLocation(memberCity);
    struct Case {
        int64_t id;
        MarchStatus status;
        double endInSeconds;
        Model::World::Coordinate destination;
        bool rally;
    };
    // Three of the five count: 1, 3 and 5. Each of the others fails one rule only, so a wrong
    // total points to the rule that broke.
    const Case cases[] = {
        {1, MarchStatus::Battle, -60, {50, 50}, false},    // fighting after its end time: counts
        {2, MarchStatus::Marching, 0, {50, 50}, false},    // ends now: over
        {3, MarchStatus::Marching, 60, memberCity, true},  // a rally to a member's city: counts
        {4, MarchStatus::Marching, 60, memberCity, false}, // to a member's city: no battle
        {5, MarchStatus::Marching, 60, {60, 60}, false},   // on its way elsewhere: counts
    };
    for (const auto& c : cases) {
        auto march = std::make_shared<Model::AllianceMarchInfo>();
        march->MarchID = c.id;
        march->Status = c.status;
        // A tick is a ten-millionth of a second, so 60 seconds are 600,000,000 ticks. The times
        // are set from the fixture's clock, which makes "ends now" in march 2 exact.
        march->EndTime = DateTime(Clock().Ticks() + static_cast<int64_t>(c.endInSeconds * 10'000'000));
        march->Destination = c.destination;
        alliance->World().UpdateMemberMarch(march);
        if (c.rally) {
            auto rally = std::make_shared<Model::World::WarRally>();
            // The rally is tied to the march by the host march's ID, so it must be the same ID the
            // march was stored under.
            rally->SetHostMarchID(c.id);
            alliance->World().DeclareRally(rally);
        }
    }
    EXPECT_EQ(AllianceUIBindHelper::BattleCount(Hub()), 3);
    EXPECT_EQ(AllianceUIBindHelper::SupportableCount(Hub()), 0);
}

TEST_F(AllianceScreensTest, TheShortListShowsCachedNamesHidesEmptySlotsAndOpensTheTappedCard) {
    auto* cache = Client::AlliancePreferences::Instance();
    // Only alliance 5 is put in the cache. Alliance 9 stays unknown on purpose, to see what its
    // slot shows until its name is there.
    cache->Set(5, std::make_shared<Model::AlliancePreferenceData>(5, "Ravens", "RVN", 0));
    auto* hub = AllianceUIBind::Load(CurrentScene().MainLayer()->transform(), Hub());
    hub->RequestAllianceSimpleList({5, 9});
    Frame();
    Client::UIAllianceSimpleListPopup* list = hub->SimpleListPopup();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsOpen);
    // A slot reads as the tag in brackets and then the name. With neither known, only the empty
    // brackets of the next check are left.
    EXPECT_EQ(list->NameAt(0)->Text().value_or(""), "[RVN]Ravens");
    EXPECT_EQ(list->NameAt(1)->Text().value_or(""), "[]") << "not cached yet: asked for";
    EXPECT_FALSE(list->NameAt(2)->gameObject()->activeSelf());
    EXPECT_FALSE(list->NameAt(3)->gameObject()->activeSelf());

    Requests().Clear();
    // The slots count from 0, so 2 is the third one. Two alliances were asked for, and the slots
    // after them are hidden and must not send anything either.
    list->OnClick(2);
    EXPECT_TRUE(Requests().To(Routes::Alliance::GetLeaflet).empty()) << "slot 3 holds no alliance";
    Tap("GuildName1");
    const auto asked = Requests().To(Routes::Alliance::GetLeaflet);
    ASSERT_EQ(asked.size(), 1u);
    Requests().Reply(asked.back(), Leaflet(5, 10, 50));
    Frame();
    ASSERT_NE(hub->LeafletPopup(), nullptr);
    EXPECT_TRUE(hub->LeafletPopup()->IsOpen) << "the card";
    EXPECT_TRUE(list->IsOpen) << "the list stays";
    // The cache is shared by the whole program, so the entry for alliance 5 is dropped before
    // another test can find it.
    cache->Release();
}

TEST_F(AllianceScreensTest, ALeafletRequestedByIdOpensTheCardWhenTheLeafletArrives) {
    auto* hub = AllianceUIBind::Load(CurrentScene().MainLayer()->transform(), Hub());
    Requests().Clear();
    // The request comes in as an event with the alliance's ID as its argument. The hub does not
    // need the sender here, which is null.
    EventArgs<int32_t> args(7);
    hub->RequestLeafletPopup(nullptr, args);
    const auto asked = Requests().To(Routes::Alliance::GetLeaflet);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back().Arg<int32_t>(0), 7);
    // Either state is right before the answer: the card may not have been made yet, or it may
    // exist and be closed.
    EXPECT_TRUE(hub->LeafletPopup() == nullptr || !hub->LeafletPopup()->IsOpen) << "not before the answer";
    Requests().Reply(asked.back(), Leaflet(7, 10, 50));
    Frame();
    ASSERT_NE(hub->LeafletPopup(), nullptr);
    EXPECT_TRUE(hub->LeafletPopup()->IsOpen);
    ASSERT_NE(hub->LeafletPopup()->Leaflet(), nullptr) << "the answer's leaflet is kept";
    EXPECT_EQ(hub->LeafletPopup()->Leaflet()->AllianceID, 7);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
