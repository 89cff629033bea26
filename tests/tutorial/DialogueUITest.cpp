/*
 * Walks the dialogue popup through its lines by tapping "blankButton" and checks the texts, the
 * step index and whether the popup and its character art popup are shown. Rows are built in memory
 * by Line and Of, handed over by Show, and read back from the popup's labels. The fixture opens
 * one popup for a test, so a test that shows several dialogues reuses the same object. Closing is
 * given three frames to finish before visibility is checked. The row test at the end needs no
 * screen.
 */
#include <gtest/gtest.h>

#include "data/Dialogue.h"
#include "engine/GameObject.h"
#include "tests/support/ScreenFixture.h"
#include "tutorial/DialogueUI.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client {
namespace {

using Model::Dialogue;
using Model::DialogueStep;
using Model::TranslatedText;

// AfterRead() comes last, once the name, text and character are in place, because the step is
// filled by hand here instead of being read from a table.
std::shared_ptr<DialogueStep> Line(std::string name, std::string desc,
                                   std::optional<std::string> character = {}) {
    auto line = std::make_shared<DialogueStep>();
    line->name = TranslatedText::FromKey(std::move(name));
    line->desc = TranslatedText::FromKey(std::move(desc));
    line->character = std::move(character);
    line->AfterRead();
    return line;
}

// An empty list leaves row->text unset instead of storing an empty vector, so Of({}) is a row with
// no text at all.
std::shared_ptr<Dialogue> Of(std::vector<std::shared_ptr<DialogueStep>> lines) {
    auto row = std::make_shared<Dialogue>();
    row->id = 7;
    if (!lines.empty()) row->text = std::move(lines);
    return row;
}

class DialogueUITest : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        // Both templates must be there before Open, since opening the dialogue also has to produce
        // the art popup asserted below.
        AddSampleTemplate(DialogueUI::AssetPath);
        AddSampleTemplate(DialogueSkeletonUI::AssetPath);
        popup = Open<DialogueUI>(DialogueUI::AssetPath);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->SkeletonUI(), nullptr) << "the character art's popup was not made";
    }
    // Opens before handing over the row, which also brings back a popup that an earlier dialogue
    // closed.
    void Show(const std::shared_ptr<Dialogue>& dialogue) {
        popup->OpenPopupMenu();
        popup->SetDialogue(dialogue);
        Frame();
    }
    std::string Text(std::string_view path) {
        Motor::Transform* node = Node(path);
        Label* label = node != nullptr ? node->gameObject()->GetComponent<Label>() : nullptr;
        return label != nullptr ? label->Text().value_or("") : "<none>";
    }
    bool Shown() const { return popup->gameObject()->activeSelf(); }
    bool ArtShown() const { return popup->SkeletonUI()->gameObject()->activeSelf(); }
    DialogueUI* popup = nullptr;
};

TEST_F(DialogueUITest, TapsWalkTheLinesAndTheLastOneClosesBothPopups) {
    Show(Of({Line("$$Lord", "$$Welcome"), Line("$$Guard", "$$Hurry")}));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(ArtShown());
    EXPECT_EQ(Text("Text_Name"), "$$Lord");
    EXPECT_EQ(Text("Text_Dialogue"), "$$Welcome");

    Tap("blankButton");
    EXPECT_EQ(popup->CurrentStep(), 1);
    EXPECT_EQ(Text("Text_Name"), "$$Guard");
    EXPECT_EQ(Text("Text_Dialogue"), "$$Hurry");
    EXPECT_TRUE(Shown());

    Tap("blankButton");
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ArtShown());
    // The closing state has to be over by now, as the same popup is opened again just below.
    EXPECT_FALSE(popup->Closing());

    // Reused: a new dialogue starts at its first line.
    Show(Of({Line("$$One", "$$Only")}));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->CurrentStep(), 0);
    EXPECT_EQ(Text("Text_Dialogue"), "$$Only");
    Tap("blankButton"); // a dialogue of one line closes on the first tap
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FALSE(Shown());
}

TEST_F(DialogueUITest, ADialogueWithoutLinesClosesInsteadOfHanging) {
    Show(Of({}));
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ArtShown());
    // A null row must end the same way as a row without lines.
    Show(nullptr);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FALSE(Shown());
}

TEST_F(DialogueUITest, MissingCharacterArtLeavesTheLineWithoutArt) {
    // No template exists under this art name, so the first line must still show its text with
    // nothing under the skeleton's transform, and the next tap must still move on.
    Show(Of({Line("$$Lord", "$$Welcome", std::string("NoSuchArt")), Line("$$Lord", "$$Again")}));
    EXPECT_EQ(Text("Text_Dialogue"), "$$Welcome");
    EXPECT_EQ(popup->SkeletonUI()->SkeletonTransform()->childCount(), 0);
    Tap("blankButton");
    EXPECT_EQ(Text("Text_Dialogue"), "$$Again");
}

TEST(DialogueRowTest, KeysWithSurroundingBlanksResolveLikeTrimmedKeys) {
    auto line = Line("  $$Lord\t", " $$Welcome ");
    EXPECT_EQ(line->Name(), "$$Lord");
    EXPECT_EQ(line->Desc(), "$$Welcome");
    EXPECT_EQ(line->name.Key(), std::optional<std::string>("  $$Lord\t")); // the key as the file has it
    EXPECT_EQ(Of({})->LineCount(), 0u);
    EXPECT_FALSE(Of({})->Line(0));
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
