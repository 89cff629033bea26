/*
 * Drives the popup system through UI(): rows are looked up by ID, popups are built from them, and
 * the results are read back from the stack, the recorded sounds, the escape list, the sorting
 * orders and the labels. Closing is reached by OK, Escape, the close button, a background click,
 * PopInStack and CloseCommonPopups, and the cases differ in which popup closes and whether its
 * close action runs. The rows come from the base fixture, so an outcome follows from a row's title
 * type, OK type, No key and overwrite flag. Instances are cached per popup type, so a pointer from
 * an earlier creation may show the content of a later one.
 */
#include "data/BinaryReader.h"
#include "data/TextKey.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "tests/ui/popups/PopupTest.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIBasicPopup.h"
#include "ui/popups/UIClickTrigger.h"
#include "ui/popups/UIInputTextPopup.h"

namespace {

using namespace PopupTest;
using Tarnwick::Skarvo::Model::Popup;

// Adds nothing to the base fixture and gives these cases a suite of their own. The leading ::
// names the namespace outright; with the using directive above, a plain PopupTest could mean the
// namespace or the class inside it.
class PopupStackTest : public ::PopupTest::PopupTest {};

TEST_F(PopupStackTest, TableRowsAreKeyedTranslatedAndKeepAnAbsentNoText) {
    const Popup& table = UI()->PopupTable();
    // The six rows that the fixture's SetUp puts under "Popup"; a row added there changes this
    // number and the one at the end of this case.
    EXPECT_EQ(table.Datas().size(), 6u);
    auto warning = UI()->GetPopup("Warning");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->TitleText(), ::TextKey::Get("T_Warning"));
    EXPECT_TRUE(warning->NoText().empty()) << "an absent No key stays absent";
    EXPECT_EQ(UI()->GetPopup("Notice")->NoText(), ::TextKey::Get("NO"));
    EXPECT_FALSE(UI()->GetPopup("Nothing"));
    // PopupTable() and the lookups above, the failed one included, share a single load.
    EXPECT_EQ(loader->LoadCount("Popup"), 1);
    UI()->GetPopup("Over");
    EXPECT_EQ(loader->LoadCount("Popup"), 1) << "loaded once, on first use";

    // A record whose presence byte is 0 is one byte and no row.
    const std::vector<uint8_t> absent{0, 1};
    // The second byte is there to catch a reader that goes too far: position 1 afterwards means
    // that just the presence byte was consumed.
    Tarnwick::Skarvo::Model::BinaryReader reader(absent);
    EXPECT_EQ(Popup::DeserializeFrom(reader), nullptr);
    EXPECT_EQ(reader.Position(), 1u);

    // A repeated ID is refused and the rows already held stay.
    Popup reloaded;
    loader->PutRows(
        "Dup", std::vector<std::shared_ptr<Popup>>{Row("A", Tarnwick::Skarvo::Model::PopupTitleType::Normal,
                                                       Tarnwick::Skarvo::Model::PopupOkType::Text, false),
                                                   Row("A", Tarnwick::Skarvo::Model::PopupTitleType::Normal,
                                                       Tarnwick::Skarvo::Model::PopupOkType::Text, false)});
    // Filled with the six good rows first, so that the refused load has something it could damage.
    reloaded.LoadData("Popup");
    EXPECT_THROW(reloaded.LoadData("Dup"), std::exception);
    // Six and not seven: the first "A" is valid by itself, yet it is not kept once the second one
    // makes the load throw.
    EXPECT_EQ(reloaded.Datas().size(), 6u);
}

// A popup closed before it ever opened (a screen hiding itself as it wakes) keeps its template's drawing
// order; one opened and closed gets back the order it had before the opening raised it.
TEST_F(PopupStackTest, AClosingGivesBackTheOrderTheOpeningRaisedAndNoOtherOne) {
    class Plain : public PopupMenuBase {};
    Motor::GameObject* g = Node("Plain");
    // 7 is an arbitrary mark for the template's order. It must differ from what an untouched
    // canvas would have, or a lost order could pass unnoticed.
    g->AddComponent<Motor::Canvas>()->SetSortingOrder(7);
    auto* popup = g->AddComponent<Plain>();
    popup->ClosePopupMenu();
    EXPECT_EQ(popup->UICanvas()->sortingOrder(), 7) << "never opened: the template's order";
    popup->OpenPopupMenu();
    // Only the direction is checked here; the exact steps among siblings are checked in the menus
    // case further down.
    EXPECT_GT(popup->UICanvas()->sortingOrder(), 7);
    popup->ClosePopupMenu();
    EXPECT_EQ(popup->UICanvas()->sortingOrder(), 7);
}

TEST_F(PopupStackTest, ANonOverwritingRowClosesTheOpenPopupsFirst) {
    int firstClosed = 0;
    // The last argument is the close action. It counts its runs, which shows whether the popup was
    // really closed or merely refilled by the next creation.
    CommonPopupBase* first = UI()->CreateBasicPopup("Notice", std::nullopt, std::nullopt, 0, nullptr, nullptr,
                                                    nullptr, [&] { ++firstClosed; });
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsOpen);
    EXPECT_EQ(sounds, (std::vector<std::string>{"UI_PopupOpen"}));
    // The "Warning" row has its overwrite flag off, so the stack is emptied before this popup is
    // set up, even though the same instance is then used again.
    CommonPopupBase* second = UI()->CreateBasicPopup("Warning");
    EXPECT_EQ(second, first) << "one cached instance per popup type";
    EXPECT_EQ(firstClosed, 1) << "closed, with its close action, before the second opened";
    // The order is the point: the closing sound of the first popup comes before the opening sound
    // of the second, and "Warning" opens with a sound of its own.
    EXPECT_EQ(sounds, (std::vector<std::string>{"UI_PopupOpen", "UI_PopupClose", "UI_AlertConfirm"}));
    EXPECT_EQ(UI()->StackCount(), 1u);
    EXPECT_TRUE(second->IsOpen);
    // The closing took the first escape action out and the opening put one in, so the reused
    // instance does not pile up entries.
    EXPECT_EQ(escapes.size(), 1u);
}

TEST_F(PopupStackTest, OverwritingRowsStackAndEachCloseTakesOnlyTheTop) {
    int noRuns = 0, inputClosed = 0;
    // An input popup and a basic popup are different types, so they are two instances that can be
    // open together. With two basic popups the second creation would reuse the first.
    CommonPopupBase* input = UI()->CreateInputTextPopup(
        "Notice", 0, nullptr, nullptr, [&] { ++noRuns; }, [&] { ++inputClosed; });
    ASSERT_NE(input, nullptr);
    // The overwrite flag of "Over" is on, which is what leaves the input popup open underneath.
    CommonPopupBase* basic = UI()->CreateBasicPopup("Over");
    ASSERT_NE(basic, nullptr);
    EXPECT_TRUE(input->IsOpen);
    EXPECT_TRUE(basic->IsOpen);
    EXPECT_GT(basic->UICanvas()->sortingOrder(), input->UICanvas()->sortingOrder()) << "the later one on top";
    EXPECT_EQ(UI()->StackCount(), 2u);

    basic->OkTextButton()->MGUIButton()->onClick.Invoke();
    EXPECT_FALSE(basic->IsOpen);
    EXPECT_TRUE(input->IsOpen) << "OK closes only the popup on top";
    EXPECT_EQ(UI()->StackTop(), input);

    // Escape runs the No handler of the top popup and closes it.
    Escape();
    // The basic popup took its escape action away when OK closed it, so the last action in the
    // list was the input popup's. One press runs both the No handler and the close action.
    EXPECT_EQ(noRuns, 1);
    EXPECT_EQ(inputClosed, 1);
    EXPECT_FALSE(input->IsOpen);
    // Escape() runs an action without removing it, so an empty list proves that the closing popup
    // removed its own.
    EXPECT_TRUE(escapes.empty());
    EXPECT_EQ(UI()->StackCount(), 0u);
    UI()->PopInStack(); // an empty stack: nothing
    EXPECT_EQ(inputClosed, 1);
}

// An OK that opens a popup over its own (a shortage's offer to buy) leaves that one open: the OK closes its
// own popup, wherever it stands, not the stack's top.
TEST_F(PopupStackTest, AnOkThatOpensAPopupOverItsOwnClosesItsOwn) {
    // Filled in by the OK handler below, which captures it by reference; it stays null if the
    // handler never runs.
    CommonPopupBase* offer = nullptr;
    CommonPopupBase* asked = UI()->CreateInputTextPopup(
        "Notice", 0, nullptr,
        [&](void*, EventArgs<CommonPopupBase*>&) { offer = UI()->CreateBasicPopup("Over"); }, nullptr,
        nullptr);
    ASSERT_NE(asked, nullptr);
    // The handler runs first and pushes the offer on top. The close that follows must then take
    // out the entry below it; popping the top instead would close the offer and leave the question
    // open.
    asked->OkTextButton()->MGUIButton()->onClick.Invoke();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->IsOpen);
    EXPECT_FALSE(asked->IsOpen);
    EXPECT_EQ(UI()->StackTop(), offer);
    // The entry of the closed popup is gone from under the offer and does not linger until a later
    // pop.
    EXPECT_EQ(UI()->StackCount(), 1u);
}

TEST_F(PopupStackTest, ThePopupOfOneKindOpenedTwiceIsSetUpAgainAndPushedTwice) {
    int firstClosed = 0, secondClosed = 0;
    CommonPopupBase* popup = UI()->CreateBasicPopup("Over", std::string("first"), std::nullopt, 0, nullptr,
                                                    nullptr, nullptr, [&] { ++firstClosed; });
    // Remembered because a second opening must not raise the canvas again; if it did, the order
    // saved for the closing could be overwritten with a raised one.
    const int order = popup->UICanvas()->sortingOrder();
    EXPECT_EQ(UI()->CreateBasicPopup("Over", std::string("second"), std::nullopt, 0, nullptr, nullptr,
                                     nullptr, [&] { ++secondClosed; }),
              popup);
    EXPECT_EQ(LabelText(popup, "Normal/Text"), "second") << "its content is replaced";
    EXPECT_EQ(popup->UICanvas()->sortingOrder(), order) << "it stays open where it was";
    // Stack entries are counted per creation, not per instance: one popup, two entries. The escape
    // action below stays single, since the popup was already open.
    EXPECT_EQ(UI()->StackCount(), 2u);
    EXPECT_EQ(escapes.size(), 1u);
    // Closes the instance and leaves its first entry on the stack.
    UI()->PopInStack();
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(secondClosed, 1);
    EXPECT_EQ(firstClosed, 0) << "the earlier close action was dropped";
    // Taken after the real closing, so that a sound from popping the leftover entry would show as
    // a larger count.
    const auto soundsBefore = sounds.size();
    UI()->PopInStack();
    EXPECT_EQ(secondClosed, 1) << "the second entry finds it closed";
    EXPECT_EQ(sounds.size(), soundsBefore);
}

TEST_F(PopupStackTest, AnOkHandlerThatOpensAnotherPopupKeepsTheNewOneOpen) {
    CommonPopupBase* opened = nullptr;
    CommonPopupBase* input = UI()->CreateInputTextPopup(
        "Notice", 0, nullptr,
        [&](void*, EventArgs<CommonPopupBase*>& e) {
            EXPECT_NE(e.Value(), nullptr);
            // The "Warning" row is non-overwriting, so this call closes the input popup while its
            // OK handler is still running. When the handler returns, the OK finds its popup
            // already closed and must not close the new one in its place.
            opened = UI()->CreateBasicPopup("Warning");
        },
        nullptr, nullptr);
    input->OkTextButton()->MGUIButton()->onClick.Invoke();
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(input->IsOpen) << "closed by the row check of the new popup";
    EXPECT_TRUE(opened->IsOpen);
    EXPECT_EQ(UI()->StackTop(), opened);
    EXPECT_EQ(UI()->StackCount(), 1u);
}

TEST_F(PopupStackTest, SoundsBackgroundAndCloseButton) {
    // No sound at all when asked.
    CommonPopupBase* quiet = UI()->CreateBasicPopup("Notice", std::nullopt, std::nullopt, 0, nullptr, nullptr,
                                                    nullptr, nullptr, true);
    // The trailing true in the creation call silences the popup for its whole life, so the same
    // list must still be empty after the closing below.
    EXPECT_TRUE(sounds.empty());
    Motor::PointerEventData click;
    // The template gives "Bg" an Image and no trigger, so the UIClickTrigger found here was
    // attached at run time.
    quiet->FindChild("Bg")->gameObject()->GetComponent<UIClickTrigger>()->OnPointerClick(click);
    EXPECT_FALSE(quiet->IsOpen) << "a background click closes";
    EXPECT_TRUE(sounds.empty()) << "and no closing sound either";

    // A disabled background neither closes nor shows the close button.
    CommonPopupBase* unmanaged = UI()->CreateUnmanagedBasicPopup(
        std::nullopt, std::string("Lost"), "Retry", std::nullopt, nullptr, nullptr, nullptr, false);
    ASSERT_NE(unmanaged, nullptr);
    // The title argument was left out, and the caption falls back to "Warning". It appears in the
    // "Normal" block, so the word says nothing about the title type.
    EXPECT_EQ(LabelText(unmanaged, "Normal/Text"), "Warning");
    EXPECT_EQ(LabelText(unmanaged, "02_Contents/Text"), "Lost");
    EXPECT_EQ(LabelText(unmanaged, "02_Confirm/Text"), "Retry");
    EXPECT_FALSE(Shown(unmanaged, "btn_Close"));
    // No text was given for No, so its button is hidden, as with a table row that lacks a No key.
    EXPECT_FALSE(Shown(unmanaged, "01_Cancel"));
    unmanaged->OnBackgroundClick();
    EXPECT_TRUE(unmanaged->IsOpen);
    // The disabled background hides this button and stops the background click, but the button's
    // own handler still closes the popup when it is invoked.
    unmanaged->CloseButton()->MGUIButton()->onClick.Invoke();
    EXPECT_FALSE(unmanaged->IsOpen);

    // CloseCommonPopups: neither closing sound nor close action.
    int closed = 0;
    UI()->CreateBasicPopup("Notice", std::nullopt, std::nullopt, 0, nullptr, nullptr, nullptr,
                           [&] { ++closed; });
    // Drops the opening sound, so that whatever is found below could only come from the closing.
    sounds.clear();
    UI()->CloseCommonPopups();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(UI()->StackCount(), 0u);
}

TEST_F(PopupStackTest, TitleBlocksAndButtonsFollowTheRow) {
    CommonPopupBase* popup = UI()->CreateBasicPopup("Warning");
    // The row's title type picks one of the two title blocks; the caption is written into the
    // "Text" child of the block that is shown.
    EXPECT_TRUE(Shown(popup, "Warning"));
    EXPECT_FALSE(Shown(popup, "Normal"));
    EXPECT_EQ(LabelText(popup, "Warning/Text"), ::TextKey::Get("T_Warning"));
    EXPECT_FALSE(Shown(popup, "01_Cancel")) << "no No text, no No button";
    EXPECT_TRUE(Shown(popup, "02_Confirm"));
    EXPECT_FALSE(Shown(popup, "03_Amount"));
    EXPECT_EQ(LabelText(popup, "02_Contents/Text"), ::TextKey::Get("M_Warning"));

    // Title and message given here replace the texts of the row's keys. The amount 250 lands on
    // the amount button because the row's OK type is Amount, and that button takes the place of
    // the text one.
    popup = UI()->CreateBasicPopup("Amount", std::string("Buy"), std::string("Sure?"), 250);
    EXPECT_TRUE(Shown(popup, "Normal"));
    EXPECT_FALSE(Shown(popup, "Warning"));
    EXPECT_EQ(LabelText(popup, "Normal/Text"), "Buy");
    EXPECT_EQ(LabelText(popup, "02_Contents/Text"), "Sure?");
    EXPECT_FALSE(Shown(popup, "02_Confirm"));
    EXPECT_TRUE(Shown(popup, "03_Amount"));
    EXPECT_EQ(LabelText(popup, "03_Amount/Text"), "250");

    popup = UI()->CreateBasicPopup("Cash");
    // An OK type of Cash uses neither the text button nor the amount button, so both must be
    // switched off again on the reused instance.
    EXPECT_FALSE(Shown(popup, "02_Confirm"));
    EXPECT_FALSE(Shown(popup, "03_Amount"));

    LabelText(popup, "02_Contents/Text");
    // Plants a known text in the shared instance; if the next set-up wrote the message, this text
    // would be gone.
    popup->FindChild("02_Contents/Text")->gameObject()->GetComponent<Motor::Text>()->SetText("before");
    popup = UI()->CreateBasicPopup("Untitled");
    // The Invalid title type has no block to show. The set-up reports that and stops before the
    // message, yet the creation still returns the popup.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error : Can't find popup title transform"));
    EXPECT_EQ(LabelText(popup, "02_Contents/Text"), "before") << "no message is set up";
}

TEST_F(PopupStackTest, AMissingRowOpensNothingAndKeepsTheOpenPopups) {
    CommonPopupBase* open = UI()->CreateBasicPopup("Notice");
    sounds.clear();
    // "Notice" survives because a missing row ends the creation before the step that closes open
    // popups.
    EXPECT_EQ(UI()->CreateBasicPopup("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error : Nothing popup data by id : Nope"));
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(open->IsOpen);
    EXPECT_EQ(UI()->CreateWarning("x"), UI()->StackTop());
    // The list was emptied after "Notice" opened, so its first entry cannot be left over from that
    // opening.
    EXPECT_EQ(sounds.front(), "UI_PopupOpen") << "the warning's own sound comes first";
}

TEST_F(PopupStackTest, TheNameFieldTakesTwelveLegacyBytesOfNameCharacters) {
    const std::string eleven(11, 'a');
    // Eleven letters plus "b" make 12 and pass; one more makes 13 and fails. The accented letter
    // weighs more than one, since it is refused after eleven letters but accepted after three. '@'
    // and '[' are the ASCII neighbours of 'A' and 'Z', so they test both ends of the capital
    // range. The last four are refused on an empty text, so the character itself is the reason
    // there, not the length.
    struct Case {
        std::string text;
        char32_t added;
        bool accepted;
    } cases[] = {{eleven, U'b', true},     {eleven + "b", U'c', false}, {eleven, U'\u00e9', false},
                 {"abc", U'\u00e9', true}, {"", U'@', false},           {"", U'[', false},
                 {"", U' ', false},        {"", U'\U0001F600', false}};
    // Validate answers 0 for a refused character, so non-zero counts as accepted.
    for (const Case& c : cases)
        EXPECT_EQ(UIInputTextPopup::Validate(c.text, 0, c.added) != 0, c.accepted)
            << c.text << " + " << static_cast<uint32_t>(c.added);
}

class TestMenu : public PopupMenuBase {};
class TestFull : public FullPopupBase {};

TEST_F(PopupStackTest, MenusOpenAboveTheirSiblingsAndGiveTheirOrderBack) {
    Motor::GameObject* parent = Node("Layer");
    std::vector<TestMenu*> menus;
    for (const char* name : {"A", "B", "C"}) {
        Motor::GameObject* g = Node(name, parent->transform());
        // Equal orders at the start make the steps below come from the openings alone.
        g->AddComponent<Motor::Canvas>()->SetSortingOrder(5);
        menus.push_back(g->AddComponent<TestMenu>());
        g->SetActive(false);
    }
    for (TestMenu* m : menus)
        m->OpenPopupMenu();
    // Each opening goes one above the highest sibling: 5 gives 6, then 6 gives 7, then 7 gives 8.
    EXPECT_EQ(menus[0]->UICanvas()->sortingOrder(), 6);
    EXPECT_EQ(menus[1]->UICanvas()->sortingOrder(), 7);
    EXPECT_EQ(menus[2]->UICanvas()->sortingOrder(), 8);
    int callbacks = 0;
    menus[1]->Callback = [&] { ++callbacks; };
    Escape();
    EXPECT_FALSE(menus[2]->IsOpen) << "escape closes the one opened last";
    menus[1]->ClosePopupMenu();
    // Back to its own 5, although the first menu is still open at 6: the saved order is restored,
    // not one worked out from the siblings.
    EXPECT_EQ(menus[1]->UICanvas()->sortingOrder(), 5);
    // Closing a closed menu again must not repeat the callback.
    menus[1]->ClosePopupMenu();
    EXPECT_EQ(callbacks, 1) << "the callback runs at the next close only";

    // A full-screen popup holds one hide request while open, however often it is opened.
    Motor::GameObject* full = Node("Full", parent->transform());
    full->AddComponent<Motor::Canvas>();
    auto* fullPopup = full->AddComponent<TestFull>();
    fullPopup->OpenPopupMenu();
    fullPopup->OpenPopupMenu();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenPopupMenu( TestFull ) is aready requested."));
    // The second opening logs a warning and takes no further request. Two requests against one
    // closing would keep the main layer hidden for good.
    EXPECT_EQ(UI()->MainLayerHideRequest().Count(), 1);
    int closedEvents = 0;
    fullPopup->Closed.Add([&](void*, EventArgs<>&) { ++closedEvents; });
    fullPopup->ClosePopupMenu();
    EXPECT_EQ(UI()->MainLayerHideRequest().Count(), 0);
    EXPECT_EQ(closedEvents, 1);
}

TEST_F(PopupStackTest, FactorDefaults) {
    auto row = UI()->GetPopup("Notice");
    // Maximum, start at the minimum, expected default. With the minimum of 1 passed below, 10
    // starts at 10 or at 1 depending on the flag. A maximum of 0 gives 0, because the minimum may
    // not lift the default above the maximum.
    const std::tuple<int, bool, int> cases[] = {{10, false, 10}, {10, true, 1}, {0, true, 0}};
    for (auto [max, minDefault, expected] : cases) {
        PopupTextSliderFactor f(row, std::nullopt, std::nullopt, 1, max, 1, 1, 5, nullptr, minDefault,
                                nullptr, nullptr, false, nullptr, 0);
        EXPECT_EQ(f.DefaultAmount, expected) << max << minDefault;
        EXPECT_EQ(f.ButtonAmount, 5);
    }
    PopupChipBuyFactor chip(row, std::nullopt, std::nullopt, 3, nullptr, nullptr, nullptr);
    // Neither flag is passed in the call; both are what this factor sets for itself.
    EXPECT_TRUE(chip.IsBackgroundDisabled);
    EXPECT_TRUE(chip.CloseAfterOK);
}

TEST_F(PopupStackTest, ScreenMetricsAndTheBlockOverlay) {
    // The base fixture does not register this overlay, so it has to be here before the first block
    // request.
    Motor::Resources::AddText("UI_Prefabs/UIBlock", R"({"name": "UIBlock", "ui": true})");
    UI()->BlockUIInput();
    UI()->BlockUIInput();
    ASSERT_NE(UI()->Block(), nullptr);
    UI()->ReleaseUIInput();
    // Requests are counted: two blocks and one release leave one request, and the overlay stays up
    // until the second release.
    EXPECT_TRUE(UI()->Block()->ActiveSelf());
    UI()->ReleaseUIInput();
    EXPECT_FALSE(UI()->Block()->ActiveSelf());
    UI()->ReleaseUIInput();
    // The count stops at 0. At -1 the next block would only bring it back to 0 and show nothing.
    EXPECT_EQ(UI()->UIBlockRequest().Count(), 0) << "a surplus release is ignored";

    UI()->HalfScreenSize = Motor::Vector2(540, 960);
    // The limit is 1.2 times the half size and is itself outside: 540 gives 648 across and 960
    // gives 1152 down, so 648 fails where 647.9 passes.
    EXPECT_FALSE(UI()->IsOnScreen(Motor::Vector2(648, 0)));
    EXPECT_TRUE(UI()->IsOnScreen(Motor::Vector2(647.9f, 0)));
    EXPECT_FALSE(UI()->IsOnScreen(Motor::Vector2(0, -1152)));
    EXPECT_EQ(UI()->GetWorldToScreenPostion(Motor::Vector3(1, 2, 3)), Motor::Vector2()) << "no world camera";
}

} // namespace

namespace {

TEST_F(PopupStackTest, ContentGuidesOpenByTemplateNameButNeverTheForgesFromAPopup) {
    // Both hooks below work on these locals by reference: opening a guide removes its name, so the
    // same guide is no longer due. The fixture's TearDown replaces the hooks after the locals are
    // gone, so nothing may call them in between.
    std::vector<std::string> due{"Popup_Basic", "Forge_Equipment"}, opened;
    UIHooks::Current().ContentGuideDue = [&](std::string_view name) {
        return std::find(due.begin(), due.end(), name) != due.end();
    };
    UIHooks::Current().OpenContentGuide = [&](std::string_view name) {
        opened.emplace_back(name);
        due.erase(std::remove(due.begin(), due.end(), name), due.end());
    };
    UI()->CreateBasicPopup("Notice");
    // The guide is named after the popup's template, not after the row "Notice", which is why
    // "Warning" below finds it already shown.
    EXPECT_EQ(opened, (std::vector<std::string>{"Popup_Basic"})) << "a popup shows its guide when it opens";
    UI()->CreateBasicPopup("Warning");
    EXPECT_EQ(opened.size(), 1u) << "once shown, not again";
    UI()->ShowContentGuide("UI_Prefabs/Forge/Forge_Equipment");
    EXPECT_EQ(opened.size(), 1u);
    // The guide is still due, so the unchanged count above comes from ShowContentGuide holding it
    // back while a popup is open, not from the guide being used up.
    EXPECT_TRUE(UI()->CheckContentGuild("UI_Prefabs/Forge/Forge_Equipment"));
    // A path without a slash is its own guide name; otherwise the last part counts, as in
    // "Forge_Equipment" above.
    EXPECT_EQ(UIManager::ContentGuideName("NoFolder"), "NoFolder");
}

} // namespace
