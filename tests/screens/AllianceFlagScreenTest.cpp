// The alliance emblem and the flag editor, headless on the screen fixture with the sample templates and
// art: which preset rows the emblem shows, and the editor's choosing, greying and saving through taps.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "alliance/UIAllianceCustomFlagEditPopup.h"
#include "alliance/UIAllianceFlagEditPopup.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/ToastTrait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "net/connection/Routes.h"
#include "tests/screens/AllianceFlagScreens.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Checks the emblem alone and then the flag editor, which previews a choice on an emblem of its
// own. The emblem keeps a base id and a current id for its parts; a difference between them is a
// modification, and the editor's save button is grey without one. The editor tests join an
// alliance with a known flag and amount of gold before opening, because the editor starts from the
// saved flag. Taps on rows and on the save button then show in the sprites, the tint, the selected
// ids, the requests and the model's flag.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceFlagPresetItem;
using Client::UIAllianceFlagEditPopup;
using Client::UIAllianceFlagPreset;
using Model::AllianceFlagPresetTrait;
using Model::AllianceMemberGrade;

// The sample presets: shapes 101-103, colours 1-3 (#C0392B, #2E86C1, #F1C40F), marks 201-203.
constexpr Motor::Color Red{192 / 255.0f, 57 / 255.0f, 43 / 255.0f, 1};
// The hex pairs in decimal: 2E is 46, 86 is 134 and C1 is 193.
constexpr Motor::Color Blue{46 / 255.0f, 134 / 255.0f, 193 / 255.0f, 1};

// The tolerance of 0.002 lies below one step of an 8-bit channel, 1/255 or about 0.0039, so
// rounding is forgiven while neighbouring values still differ. Alpha is compared too.
bool Near(Motor::Color a, Motor::Color b) {
    auto close = [](float x, float y) { return std::abs(x - y) < 0.002f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

class AllianceFlagScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path :
             {UIAllianceFlagPreset::Path, UIAllianceFlagEditPopup::Path,
              Client::AllianceFlagPresetColorItem::Path, Client::AllianceFlagPresetShapeItem::Path,
              Client::AllianceFlagPresetMarkItem::Path, Client::UIAllianceCustomFlagEditPopup::Path})
            AddSampleTemplate(path);
        // The checks compare sprite names such as FlagShape_101, so the art is loaded before a
        // test makes an emblem.
        AllianceFlagScreens::LoadEmblemArt();
    }

    // Returns null when the template does not load, which the caller has to check before using the
    // emblem.
    UIAllianceFlagPreset* Emblem() {
        Motor::GameObject* loaded = Load(UIAllianceFlagPreset::Path);
        return loaded != nullptr ? loaded->GetOrAddComponent<UIAllianceFlagPreset>() : nullptr;
    }
    static std::string SpriteOf(UIAllianceFlagPreset& emblem, AllianceFlagPresetTrait trait) {
        auto* image = emblem.PresetImage(trait);
        auto* engine = image != nullptr ? image->MGUIImage() : nullptr;
        return engine != nullptr && engine->sprite() ? engine->sprite()->name() : "<none>";
    }
    // A colour preset shows as the tint of its image and not as a sprite, so it is read here and
    // compared with Near. The image has to exist, as nothing is checked on the way.
    static Motor::Color TintOf(UIAllianceFlagPreset& emblem) {
        return emblem.PresetImage(AllianceFlagPresetTrait::Color)->MGUIImage()->color;
    }
    // Shows (shape, colour, mark) of the emblem as text, for comparisons.
    static std::string Shown(UIAllianceFlagPreset& emblem) {
        // The text holds the two sprite names, for example "FlagShape_102 FlagMark_203". The tint
        // is not part of it and needs its own check through TintOf.
        return SpriteOf(emblem, AllianceFlagPresetTrait::Shape) + " " +
               SpriteOf(emblem, AllianceFlagPresetTrait::Mark);
    }

    // The editor as the HUD scenes hold it: a popup of the scene, made on first use under its popup layer.
    UIAllianceFlagEditPopup* OpenEditor() {
        std::string key;
        // Both popups are defined together, and only once in a scene: the test that loops over two
        // amounts of gold calls this twice and has to get the same editor back.
        if (!CurrentScene().ExistPopupLazy<UIAllianceFlagEditPopup>(key)) {
            CurrentScene().DefineLazyPopup<UIAllianceFlagEditPopup>([this] {
                return UIAllianceFlagEditPopup::Create(CurrentScene().PopupLayer()->transform(), Hub());
            });
            CurrentScene().DefineLazyPopup<Client::UIAllianceCustomFlagEditPopup>([this] {
                return Client::UIAllianceCustomFlagEditPopup::Create(
                    CurrentScene().PopupLayer()->transform());
            });
        }
        auto* editor = UI().GetScenePopup<UIAllianceFlagEditPopup>();
        // ASSERT_NE returns without a value and cannot stand in a function that returns a pointer.
        // The failure is recorded here, null is returned, and the callers assert on it themselves.
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr) return nullptr;
        editor->OpenPopupMenu();
        Frame();
        return editor;
    }
    // Taps the row of `id` in the list of `trait`.
    void TapRow(UIAllianceFlagEditPopup& editor, AllianceFlagPresetTrait trait, int32_t id) {
        auto* scroll = editor.Scroll(trait);
        ASSERT_NE(scroll, nullptr);
        // Only the elements the list shows at present can be tapped, so a row outside them ends in
        // the failure below.
        for (auto* element : scroll->ActiveElements()) {
            auto* row = element->gameObject()->GetComponent<AllianceFlagPresetItem>();
            if (row != nullptr && row->Data && row->Data->ID == id) {
                // The tap goes to the centre of the row's button by position instead of calling a
                // handler, so the button has to be reachable there.
                TapAt(AllianceFlagScreens::CentreOf(element->transform()->Find("Btn")));
                return;
            }
        }
        // This ends the helper and not the test that called it, which runs on with its choice
        // unchanged.
        FAIL() << "no row " << id;
    }
    // The ids come in the order shape, colour, mark. As every selected row is added, a list with
    // two selected rows or none changes the length, so comparing with three ids also proves one
    // choice in each list.
    static std::vector<int32_t> SelectedIDs(const UIAllianceFlagEditPopup& editor) {
        std::vector<int32_t> ids;
        for (auto trait :
             {AllianceFlagPresetTrait::Shape, AllianceFlagPresetTrait::Color, AllianceFlagPresetTrait::Mark})
            for (const auto& data : *editor.ItemDataList(trait))
                if (data->Selected) ids.push_back(data->ID);
        return ids;
    }
    std::string PriceText() {
        return Node("Group_Bottom/Group_Btn/Btn2/Cash/Num")
            ->gameObject()
            ->GetComponent<Motor::Text>()
            ->text();
    }
};

TEST_F(AllianceFlagScreenTest, TheEmblemShowsTheFirstRowOfATableForAnUnknownIdOrWithoutAFlag) {
    UIAllianceFlagPreset* emblem = Emblem();
    ASSERT_NE(emblem, nullptr);
    // Made: bound to (0, 0, 0), which no sample table holds.
    EXPECT_EQ(Shown(*emblem), "FlagShape_101 FlagMark_201");
    EXPECT_TRUE(Near(TintOf(*emblem), Red));

    // None of these ids is the first of its table, so the result cannot be mistaken for the
    // fallback tested before.
    emblem->Bind(102, 2, 203);
    EXPECT_EQ(Shown(*emblem), "FlagShape_102 FlagMark_203");
    EXPECT_TRUE(Near(TintOf(*emblem), Blue));
    EXPECT_FALSE(emblem->CheckModified());

    // Covers ids above the tables and a negative one. The drawn rows fall back to the first, while
    // the bound id is kept as it is.
    emblem->Bind(999, 42, -1);
    EXPECT_EQ(Shown(*emblem), "FlagShape_101 FlagMark_201");
    EXPECT_TRUE(Near(TintOf(*emblem), Red));
    EXPECT_EQ(emblem->ShapeID().Current, 999) << "the shown id is the one bound, its row the first";

    // Binds a known flag in between. Without it the emblem would still show the first rows from
    // the step before, and the null below would prove nothing.
    emblem->Bind(102, 2, 203);
    // The cast chooses the overload for a flag component; null stands for having no flag. Unlike
    // an unknown id, it makes the ids of the first rows the base: 101, 1 and 201.
    emblem->Bind(static_cast<const Model::AllianceComponents::AllianceFlagComponent*>(nullptr));
    EXPECT_EQ(Shown(*emblem), "FlagShape_101 FlagMark_201");
    EXPECT_EQ(emblem->ShapeID().Base, 101);
    EXPECT_EQ(emblem->ColorID().Base, 1);
    EXPECT_EQ(emblem->MarkID().Base, 201);

    // A part changed alone is a modification until it is bound back.
    emblem->BindMark(202);
    // The base mark is 201 from the null flag above and the current one is 202, while shape and
    // colour are unchanged.
    EXPECT_TRUE(emblem->CheckModified());
    emblem->Bind();
    EXPECT_TRUE(emblem->CheckModified()) << "Bind() shows the current ids again; the base ids stay";
    emblem->BindMark(201);
    EXPECT_FALSE(emblem->CheckModified());
}

TEST_F(AllianceFlagScreenTest, HtmlColoursParseAndAnyOtherTextIsTransparent) {
    // An expected value of nullopt means that the text must be refused, which is not the same as
    // parsing to a transparent colour.
    struct Case {
        const char* text;
        std::optional<Motor::Color> expected;
    };
    // A short form doubles its digits: in #F008 the 8 becomes 88, which is 136 of 255, while the
    // pair 80 in the long form is 128. Digits and names are accepted in either case. The refused
    // texts include five digits, a letter beyond F, a missing # and a trailing space.
    const Case cases[] = {
        {"#C0392B", Red},
        {"#c0392b80", Motor::Color(192 / 255.0f, 57 / 255.0f, 43 / 255.0f, 128 / 255.0f)},
        {"#F00", Motor::Color(1, 0, 0, 1)},
        {"#F008", Motor::Color(1, 0, 0, 136 / 255.0f)},
        {"red", Motor::Color(1, 0, 0, 1)},
        {"Yellow", Motor::Color(1, 1, 0, 1)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"C0392B", std::nullopt},
        {"#C0392B ", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = UIAllianceFlagPreset::TryParseHtmlColor(c.text);
        // Asserting that both sides agree on having a value makes it valid to read both of them
        // below.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got) {
            EXPECT_TRUE(Near(*got, *c.expected)) << c.text;
        }
    }
    EXPECT_EQ(UIAllianceFlagPreset::emptyColor.a, 0.0f);
}

TEST_F(AllianceFlagScreenTest, TheEditorOpensOnTheSavedFlagAndGreysSaveWhileThePreviewIsUnchanged) {
    // Joined before the editor is made, with the flag 102, 2, 203 and 5000 gold, enough for the
    // price of 1000. Neither the grade nor the gold can therefore be what stops the grey save
    // below.
    auto alliance = AllianceFlagScreens::Join(Hub(), AllianceMemberGrade::Master, 102, 2, 203, 5000);
    UIAllianceFlagEditPopup* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->FlagPreset(), nullptr);
    EXPECT_TRUE(editor->IsOpen);
    EXPECT_EQ(Shown(*editor->FlagPreset()), "FlagShape_102 FlagMark_203");
    EXPECT_EQ(SelectedIDs(*editor), (std::vector<int32_t>{102, 2, 203}));
    for (auto trait :
         {AllianceFlagPresetTrait::Shape, AllianceFlagPresetTrait::Color, AllianceFlagPresetTrait::Mark})
        EXPECT_EQ(editor->ItemDataList(trait)->size(), 3u);
    EXPECT_TRUE(editor->SaveButton()->IsGrayScaled());
    EXPECT_EQ(editor->ChangePresetCash, 1000);
    // The label groups thousands, so the number 1000 is shown as "1,000".
    EXPECT_EQ(PriceText(), "1,000");
    EXPECT_FALSE(Node("Group_Bottom/Group_Btn/Btn1")->gameObject()->activeSelf())
        << "the custom editor stays hidden";

    // A grey save does nothing.
    Requests().Clear();
    Tap("Group_Bottom/Group_Btn/Btn2");
    EXPECT_TRUE(Requests().Calls().empty());

    // Another colour: shown, marked and saveable; the saved colour again: grey again.
    TapRow(*editor, AllianceFlagPresetTrait::Color, 1);
    EXPECT_TRUE(Near(TintOf(*editor->FlagPreset()), Red));
    EXPECT_EQ(SelectedIDs(*editor), (std::vector<int32_t>{102, 1, 203}));
    EXPECT_FALSE(editor->SaveButton()->IsGrayScaled());
    // Choosing the saved colour again has to turn the button grey, so its state comes from
    // comparing ids and not from the fact that something was tapped.
    TapRow(*editor, AllianceFlagPresetTrait::Color, 2);
    EXPECT_TRUE(editor->SaveButton()->IsGrayScaled());
    EXPECT_TRUE(Near(TintOf(*editor->FlagPreset()), Blue));

    // Unsaved choices are dropped when it closes: the next opening starts from the saved flag.
    TapRow(*editor, AllianceFlagPresetTrait::Shape, 103);
    editor->ClosePopupMenu();
    editor->OpenPopupMenu();
    Frame();
    EXPECT_EQ(Shown(*editor->FlagPreset()), "FlagShape_102 FlagMark_203");
    EXPECT_EQ(SelectedIDs(*editor), (std::vector<int32_t>{102, 2, 203}));
    EXPECT_TRUE(editor->SaveButton()->IsGrayScaled());

    // The custom editor, reached only through the hidden button's handler, is the scene's and only opens.
    editor->OnCustom();
    auto* custom = UI().GetScenePopup<Client::UIAllianceCustomFlagEditPopup>();
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(custom->IsOpen);
    EXPECT_NE(custom->Picture(), nullptr);
}

TEST_F(AllianceFlagScreenTest, SavingTakesGoldEqualToThePriceAndOneLessShowsNoResource) {
    // The two amounts stand on either side of the condition: 1000 is exactly the price and is
    // enough, 999 is one short.
    for (const int32_t gold : {1000, 999}) {
        SCOPED_TRACE(gold);
        // Joining again in each pass starts from the flag 102, 2, 203, so the 101 and 201 saved in
        // the first pass do not carry over into the second.
        auto alliance = AllianceFlagScreens::Join(Hub(), AllianceMemberGrade::Master, 102, 2, 203, gold);
        UIAllianceFlagEditPopup* editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        // Shape and mark change while the colour stays, so the request has to carry the unchanged
        // colour id 2 along with the new 101 and 201.
        TapRow(*editor, AllianceFlagPresetTrait::Mark, 201);
        TapRow(*editor, AllianceFlagPresetTrait::Shape, 101);
        // Cleared after the rows are tapped, so the counts below belong to the save alone.
        Requests().Clear();
        shown.toasts.clear();
        Tap("Group_Bottom/Group_Btn/Btn2");
        const auto sent = Requests().To(Routes::Alliance::SetFlagPreset);
        if (gold == 1000) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].Arg<int32_t>(0), 101);
            EXPECT_EQ(sent[0].Arg<int32_t>(1), 2);
            EXPECT_EQ(sent[0].Arg<int32_t>(2), 201);
            // The test gives no reply of its own here, yet the model has to hold the new flag as
            // soon as the tap is done.
            EXPECT_EQ(alliance->Flag().ShapeID(), 101);
            EXPECT_EQ(alliance->Flag().MarkID(), 201);
            EXPECT_TRUE(editor->SaveButton()->IsGrayScaled());
            EXPECT_EQ(editor->FlagPreset()->ShapeID().Base, 101) << "the saved ids are the new base";
            EXPECT_FALSE(editor->FlagPreset()->CheckModified());
            EXPECT_TRUE(shown.toasts.empty());
        } else {
            EXPECT_TRUE(sent.empty());
            ASSERT_EQ(shown.toasts.size(), 1u);
            EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::NoResource);
            EXPECT_EQ(shown.toasts[0].second, "Gold")
                << "the toast names the gold the shop and the prices show";
            EXPECT_EQ(alliance->Flag().ShapeID(), 102);
            // A refused save keeps the choices, so the preview still differs from the saved flag
            // and the button stays usable.
            EXPECT_FALSE(editor->SaveButton()->IsGrayScaled());
        }
        // The next pass gets the same editor from the scene, so it is closed here to open afresh
        // on the newly joined alliance's flag.
        editor->ClosePopupMenu();
    }
}

TEST_F(AllianceFlagScreenTest, AMemberBelowMasterIsRefusedAndTheEditorStaysAsItWas) {
    // With 5000 gold and a changed shape, the price and the grey button are ruled out as reasons,
    // which leaves the Manager grade.
    auto alliance = AllianceFlagScreens::Join(Hub(), AllianceMemberGrade::Manager, 102, 2, 203, 5000);
    UIAllianceFlagEditPopup* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    TapRow(*editor, AllianceFlagPresetTrait::Shape, 103);
    Requests().Clear();
    std::optional<ExceptionCode> code;
    // OnSave is called directly so that its exception arrives here. If nothing is thrown, code
    // stays empty and the comparison below fails.
    try {
        editor->OnSave();
    } catch (const SkarvoException& e) {
        code = e.Code();
    }
    EXPECT_EQ(code, ExceptionCode::AllianceAccessDenied);
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_EQ(alliance->Flag().ShapeID(), 102);
    EXPECT_EQ(editor->FlagPreset()->ShapeID().Base, 102) << "the preview is not rebound";
    // The refusal must leave the choice in place: the current shape is still 103 against the base
    // 102, so the save button is not grey.
    EXPECT_TRUE(editor->FlagPreset()->CheckModified());
    EXPECT_FALSE(editor->SaveButton()->IsGrayScaled());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
