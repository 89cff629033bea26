// The forge's screens on the screen fixture with their sample templates and art: the cells and the item
// detail, the craft preview, the result popup, the equipment inventory, the reinforce popup, the material
// choice and the crafting screen (over a stand-in forge building), with the requests at the recording front.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/EquipmentRecipe.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/VipLevelData.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/forge/ForgeItem.h"
#include "heroes/forge/UIForgeBlacksmith.h"
#include "heroes/forge/UIForgeHub.h"
#include "heroes/forge/UIForgeInventory.h"
#include "heroes/forge/UIForgeReinforce.h"
#include "heroes/forge/UIForgeResult.h"
#include "heroes/forge/UIForgeWidgets.h"
#include "hud/ContentGuides.h"
#include "model/user/CityQueue.h"
#include "model/user/EquipmentItem.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/Routes.h"
#include "shop/ItemPreview.h"
#include "tests/screens/ItemScreens.h"
#include "tests/screens/WidgetFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace Client;
using Model::EquipmentItem;
using Model::EquipmentSlot;

// An inventory item like the materials: Give adds it, and the screens count their costs against
// what the inventory holds.
constexpr int32_t Zuvirurir = 1700001;
// The two materials belong to different slots. The inventory's weapon list leaves the helmet
// material out, yet a craft material made from it can still be put into a weapon recipe.
constexpr int32_t WeaponMaterial = 1601001;
constexpr int32_t HelmetMaterial = 1601002;
// Weapon recipes: 2610200 level 1 (1 material), 2610204 level 5 (2, at least 50 each, 1,500 Zuvirurir),
// 2610205 level 10 (3); helmet 2610201 level 5 (2); armor 2610202 level 10 (3).
constexpr int32_t WeaponL1 = 2610200;
// Its minimum of 50 is the base of the quantity checks (50, 100, 200), and its cost of 1,500 that
// of the balance checks.
constexpr int32_t WeaponL5 = 2610204;
constexpr int32_t HelmetL5 = 2610201;

// The forge building the crafting screen is opened for, and what the screen asked of it. The screen owns the
// stand-in and drops it when it closes; the record stays with the test.
struct StandInForgeRecord {
    // Cleared by a test to let the building vanish under an open screen, which has to notice it by
    // asking Alive() again.
    bool alive = true;
    std::int32_t level = 10;
    // Holds copies of the materials, because the screen closes once a craft has started and the
    // checks come after that.
    std::vector<std::pair<std::int32_t, std::vector<Model::CraftMaterial>>> crafts;
    int shortens = 0;
};

// Answers from the record at each call, so a test can still change the level or the building's
// life after the screen has taken ownership of this object.
class StandInForge : public IForgeSite {
public:
    explicit StandInForge(StandInForgeRecord& record) : record(record) {}
    bool Alive() const override { return record.alive; }
    std::int32_t BuildingKey() const override { return 77; }
    std::int32_t Level() const override { return record.level; }
    std::string Title() const override { return "Forge"; }
    // The craft is only written down and no queue starts. A test that needs a running craft sets
    // one on the user's equipment itself.
    void StartCraft(std::int32_t recipeID, const std::vector<Model::CraftMaterial>& materials) override {
        record.crafts.emplace_back(recipeID, materials);
    }
    void ShortenWithGold() override { ++record.shortens; }
    const ICityQueueDescriptor* Descriptor() const override { return nullptr; }

private:
    // A reference, so the record must outlive the screen's hold on this object; the test fixture
    // keeps it as a member.
    StandInForgeRecord& record;
};

// Base of the forge tests: it registers the templates, and its helpers fill the signed-in user's
// equipment and inventory directly, so the recorded requests hold only what the screens sent.
class ForgeScreensTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the set-up would go on with a half-made scene.
        if (HasFatalFailure()) return;
        // The templates have to be registered before a screen or a cell is made from its path, so
        // a new forge prefab needs its name in this list.
        for (const char* name :
             {"Equip_Item", "Material_Item", "Forge_Equipment_Item", "Forge_Item_Detail", "Forge_Inven_Item",
              "Forge_Material_Detail", "Forge_Inven_MaterialItem", "Forge_Inventory",
              "Forge_ReinforceInventory", "Equip_Complete_Text_Item", "Popup_Equip_Complete",
              "Forge_Reinforce", "MaterialSelect_RadioItem", "Popup_Material", "Material_Select_Item",
              "Forge_Craft_Tooltip", "Forge_Equipment"})
            AddSampleTemplate(std::string("UI_Prefabs/Forge/") + name);
        AddSampleTemplate("UI_Prefabs/Common/Popup_Basic");
    }

    Model::User& User() { return *Hub().CurrentUser(); }
    Motor::Transform* Layer() { return CurrentScene().PopupLayer()->transform(); }
    // A function that returns a value cannot use ASSERT, so a failed load is reported here and
    // still returns null; callers check the pointer before they use it.
    template <class T> T* Make(const char* path) {
        T* screen = UI().LoadPopupUI<T>(path, Layer(), true);
        EXPECT_NE(screen, nullptr) << path;
        return screen;
    }
    // Puts an item straight into the user's equipment, under the same id it carries. The number of
    // materials decides how many abilities it shows: one by default, two when a test passes two.
    std::shared_ptr<EquipmentItem> Own(int32_t id, int32_t recipe, int32_t quality,
                                       std::vector<int32_t> materials = {WeaponMaterial}) {
        auto item = std::make_shared<EquipmentItem>(
            id, recipe, quality, std::make_shared<EquipmentItem::MaterialList>(std::move(materials)), 0);
        User().Equipment().equipments->Add(id, item);
        return item;
    }
    void Give(int32_t item, int32_t count) { User().Inventory().AddItem(item, count); }
    // A frame lasts a thirtieth of a second, so 4 frames make 0.13 s and 9 more make 0.43 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    static std::string Text(Label* label) { return label != nullptr ? label->Text().value_or("") : "<none>"; }
    // Keeps the order in which the toasts came and drops their targets. Tests compare the whole
    // list, so an extra toast fails them as surely as a missing one.
    std::vector<Model::ToastTrait> Toasts() const {
        std::vector<Model::ToastTrait> traits;
        for (const auto& [trait, target] : Presented().toasts)
            traits.push_back(trait);
        return traits;
    }
};

// ---- cells and the item detail ----

TEST_F(ForgeScreensTest, TheDetailComparesWithTheWornItemOnlyForAnotherItemOfItsSlot) {
    // Both are level 1 weapons of the same material and differ only in quality, 2 against 3. They
    // therefore have the same ability with different values, which the comparison below relies on.
    auto worn = Own(1, WeaponL1, 2);
    auto other = Own(2, WeaponL1, 3);
    User().Equipment().Equip(EquipmentSlot::Weapon, worn->ID());
    auto* root = AssetAssist::Instantiate("UI_Prefabs/Forge/Forge_Item_Detail", Layer());
    ASSERT_NE(root, nullptr);
    auto* detail = root->gameObject()->AddComponent<UIItemDetail>();
    // This form with four handlers puts the detail into its normal mode; the overload with a
    // single handler, used further down, puts it into selection mode.
    detail->SetInvokeAction([] {}, [] {}, [](std::int32_t) {}, [](std::int32_t) {});

    // The worn item has nothing to be compared with: the column of the current item stays empty
    // while the selected one is filled.
    detail->ShowItemAbility(worn, 1);
    EXPECT_EQ(Text(detail->NowPairs()[0].first), "");
    EXPECT_TRUE(detail->ButtonShown(UIItemDetail::Remove));
    EXPECT_FALSE(detail->ButtonShown(UIItemDetail::Equip));
    EXPECT_NE(Text(detail->SelectPairs()[0].first), "");
    EXPECT_EQ(Text(detail->SelectPairs()[1].first), ""); // one ability: pairs 2 to 6 stay empty
    // The tail follows the second argument, the position of the cell in its row: shown for 1 here
    // and hidden again when the next item is shown at 2.
    EXPECT_TRUE(detail->Tail(1)->gameObject()->activeSelf());

    detail->ShowItemAbility(other, 2);
    // The first label of a pair names the ability and the second gives its value, so equal names
    // with unequal values mean quality 2 is set against quality 3.
    EXPECT_EQ(Text(detail->NowPairs()[0].first), Text(detail->SelectPairs()[0].first));
    EXPECT_NE(Text(detail->NowPairs()[0].second), Text(detail->SelectPairs()[0].second));
    EXPECT_FALSE(detail->ButtonShown(UIItemDetail::Remove));
    EXPECT_TRUE(detail->ButtonShown(UIItemDetail::Equip));
    EXPECT_FALSE(detail->Tail(1)->gameObject()->activeSelf());

    // Selection mode: only the select button, no comparison.
    detail->SetInvokeAction([](std::int32_t) {});
    detail->ShowItemAbility(other, 0);
    for (int b : {UIItemDetail::Enchant, UIItemDetail::Remove, UIItemDetail::Equip})
        EXPECT_FALSE(detail->ButtonShown(b)) << b;
    EXPECT_TRUE(detail->ButtonShown(UIItemDetail::Select));
    EXPECT_FALSE(detail->WearContent()->gameObject()->activeSelf());
}

TEST_F(ForgeScreensTest, AnEmptySlotCellShowsItsSlotPictureAndASlotCellKeepsItsHighlightOnTaps) {
    // A cell on a screen's canvas, so that it takes taps.
    Motor::GameObject* host = Load("UI_Prefabs/Forge/Popup_Equip_Complete");
    ASSERT_NE(host, nullptr);
    auto* cell = AssetAssist::Instantiate<UIEquipItem>("UI_Prefabs/Forge/Equip_Item", host->transform());
    ASSERT_NE(cell, nullptr);
    // With no item the slot alone decides the picture, and the parts that describe an item, level
    // and quality, must be off.
    cell->SetEquipItem(nullptr, EquipmentSlot::Cape, false);
    EXPECT_EQ(cell->IconName(), "01_SlotCape");
    EXPECT_FALSE(cell->LevelLabel()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(cell->Quality()->gameObject()->activeSelf());

    int taps = 0;
    // The data goes to the cell by address, so it has to stay in scope while the cell is used. The
    // second cell is set up from the same data, which is why the counter reaches 2 at the end.
    EquipItem data(Own(3, WeaponL5, 4), [&](UIEquipItem*) { ++taps; });
    cell->SetEquipItem(&data, EquipmentSlot::Weapon, true);
    // In the slot form the tap action is handed over separately, while the list cell below gets it
    // from its data through Setup.
    cell->SetInvokeElement(data.OnClickItem);
    EXPECT_EQ(cell->IconName(), "Equip_2610204_0");
    EXPECT_EQ(Text(cell->LevelLabel()), "Lv.5");
    EXPECT_EQ(cell->Quality()->MGUIImage()->color, ForgeItem::GetQualityColor(4));
    Frame();
    TapOn(cell, "Btn");
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(cell->Selected());
    // A cell only ever bound by a list (no slot look) toggles its highlight before its action.
    auto* listCell = AssetAssist::Instantiate<UIEquipItem>("UI_Prefabs/Forge/Equip_Item", host->transform());
    ASSERT_NE(listCell, nullptr);
    listCell->Setup(data);
    Frame();
    TapOn(listCell, "Btn");
    EXPECT_TRUE(listCell->Selected());
    EXPECT_EQ(taps, 2);
}

// A tap on a cell shows the shared item tooltip with the recipe (equipment) or the item (material); a
// cell whose tooltip is switched off, as in the inventories, shows none.
TEST_F(ForgeScreensTest, ACellsTapShowsItsTooltipUnlessSwitchedOff) {
    // The tooltip's template is written out here with only the parts it needs, and is registered
    // before the tooltip type is set, so that the prefab exists when the tooltip is made.
    AddTemplate(
        "UI_Prefabs/Common/Tooltip_Icon",
        R"({"name": "Tooltip_Icon", "ui": true, "components": [{"type": "Canvas"}], "children": [)" +
            ItemScreens::At("Group_bg", 0.5f, 0.5f, 400, 200, 0, 0, "",
                            ItemScreens::TextAt("IconName", 40) + "," + ItemScreens::TextAt("Text", -40)) +
            "," + ItemScreens::At("Bg", 0.5f, 0.5f, 400, 200, 0, 0, R"({"type": "Image"})") + "]}");
    UI().SetItemTooltipType<UIItemTooltip>();
    Motor::GameObject* host = Load("UI_Prefabs/Forge/Popup_Equip_Complete");
    ASSERT_NE(host, nullptr);
    auto* equip = AssetAssist::Instantiate<UIEquipItem>("UI_Prefabs/Forge/Equip_Item", host->transform());
    auto* material =
        AssetAssist::Instantiate<UIEquipmentMaterial>("UI_Prefabs/Forge/Material_Item", host->transform());
    ASSERT_TRUE(equip != nullptr && material != nullptr);
    // A null action leaves the tooltip as the only visible effect of a tap.
    equip->Setup(EquipItem(Own(3, WeaponL5, 2), nullptr));
    Give(WeaponMaterial, 4);
    material->Setup(MaterialItem(Model::Item::Get(WeaponMaterial), false, nullptr, 4, WeaponL5));
    Frame();
    auto* tooltip = dynamic_cast<UIItemTooltip*>(UI().ItemTooltip());
    ASSERT_NE(tooltip, nullptr);
    // The title counts only while the tooltip is active; a hidden tooltip could still carry the
    // text of the tap before.
    auto shownTitle = [&]() -> std::string {
        return tooltip->gameObject()->activeSelf() ? Text(tooltip->TitleLabel()) : "<hidden>";
    };

    // One cell at a time on the canvas (the two overlap).
    auto tap = [&](Client::UIMonoObject* cell, std::string_view button) {
        equip->gameObject()->SetActive(cell == equip);
        material->gameObject()->SetActive(cell == material);
        Frame();
        TapOn(cell, button);
        return shownTitle();
    };
    EXPECT_EQ(tap(equip, "Btn"), Model::EquipmentRecipe::Get(WeaponL5)->Name());
    // The tooltip is put away between taps, so the next title can only come from the next tap. The
    // same call before the switched-off cells makes "<hidden>" mean that nothing was opened.
    tooltip->Detach();
    EXPECT_EQ(tap(material, "Content/Btn"), Model::Item::Get(WeaponMaterial)->Name());
    tooltip->Detach();

    equip->EnableTooltip(false);
    material->EnableTooltip(false);
    EXPECT_EQ(tap(equip, "Btn"), "<hidden>");
    EXPECT_EQ(tap(material, "Content/Btn"), "<hidden>");
}

// ---- the material slot and the craft preview ----

TEST_F(ForgeScreensTest, MaterialSlotLooks) {
    // One slot goes through all its looks in turn, so each setter is also checked for clearing
    // what the one before it left, for example an item after a lock.
    auto* slot = AssetAssist::Instantiate<UIMaterialSlot>(UIMaterialSlot::AssetPath, Layer());
    ASSERT_NE(slot, nullptr);
    slot->SetLock(15);
    EXPECT_EQ(Text(slot->LockText()), "Lv. 15");
    EXPECT_TRUE(slot->Locked());
    // A slot no recipe opens names no level at all (never a placeholder such as "Lv. -").
    slot->SetLock(0);
    EXPECT_EQ(Text(slot->LockText()), "");
    EXPECT_TRUE(slot->Locked());
    // The last slot names the membership level that opens it, and none when no level does.
    slot->SetVipLock();
    const int32_t vip = Model::VipLevelData::GetRequiredLevel(Model::ModifierTrait::UnlockFinalEquipmentSlot);
    EXPECT_EQ(Text(slot->LockText()), vip > 0 ? "VIP " + std::to_string(vip) : std::string());
    slot->SetEquipItem(Own(4, WeaponL1, 3));
    EXPECT_EQ(slot->IconName(), "Equip_2610200_0");
    EXPECT_TRUE(slot->QualityShown());
    EXPECT_EQ(slot->QualityBackdrop()->MGUIImage()->color, ForgeItem::GetQualityColor(3));
    // ItemAdd speaks of craft materials only: a slot showing a piece of equipment answers false,
    // and the material set next turns it true.
    EXPECT_FALSE(slot->ItemAdd());
    slot->SetMaterialItem(Model::Item::Get(WeaponMaterial), 2);
    EXPECT_TRUE(slot->ItemAdd());
    slot->RemoveItem();
    EXPECT_FALSE(slot->ItemAdd());
    EXPECT_TRUE(slot->PlusShown());
}

TEST_F(ForgeScreensTest, ThePreviewShowsARateButtonPerQualityOfTheMaterialsAndOpensAtTheHighest) {
    auto* screen = Make<UIBlacksmithPopup>(UIBlacksmithPopup::AssetPath);
    ASSERT_NE(screen, nullptr);
    UICraftItem* preview = screen->Shop()->RecipeItem();
    ASSERT_NE(preview, nullptr);
    // A craft material is written as slot, quality, material id, count. Qualities 2 and 4 give
    // odds for 2, 3 and 4 and none for 1 and 5, while two materials of quality 3 give 100% for 3.
    // "<rate>" stands for odds above zero whose exact number is not fixed here.
    const struct {
        std::vector<Model::CraftMaterial> materials;
        std::vector<std::string> texts; // qualities 1 to 5
        std::int32_t tooltip;
    } cases[] = {
        {{{0, 2, WeaponMaterial, 2}, {1, 4, HelmetMaterial, 2}},
         {"0%", "<rate>", "<rate>", "<rate>", "0%"},
         4},
        {{{0, 3, WeaponMaterial, 2}, {1, 3, HelmetMaterial, 2}}, {"0%", "0%", "100.0%", "0%", "0%"}, 3},
    };
    for (const auto& c : cases) {
        // The odds come from the user's own calculation and are only copied into the preview's
        // map, so the test covers the calculation and its display together.
        UICraftItem::Rates rates;
        for (const auto& [q, r] : User().Equipment().CalcCraftRates(WeaponL5, c.materials))
            rates[q] = r;
        preview->ShowCraftItem(WeaponL5, rates, &c.materials);
        // Qualities count from 1 but the expected texts from 0, hence the q - 1 below.
        for (int q = 1; q <= 5; ++q) {
            const std::string text = preview->GradeText(q);
            if (c.texts[q - 1] == "<rate>") {
                EXPECT_NE(text, "0%") << q;
                EXPECT_EQ(text.back(), '%') << q;
                EXPECT_TRUE(preview->GradeEffectShown(q)) << q;
            } else {
                EXPECT_EQ(text, c.texts[q - 1]) << q;
            }
        }
        // The tooltip opens at the highest quality that has a chance at all: 4 in the first case,
        // and 3 in the second although buttons for 4 and 5 exist.
        EXPECT_EQ(preview->TooltipQuality(), c.tooltip);
        EXPECT_TRUE(preview->Tooltip()->Tail(c.tooltip)->gameObject()->activeSelf());
    }
    // An empty rate map shows nothing.
    preview->HideCraftItem();
    // Materials are passed and only the rates are empty, so it is the rates that decide whether
    // the hidden preview comes back.
    const std::vector<Model::CraftMaterial> one = {{0, 1, WeaponMaterial, 2}};
    preview->ShowCraftItem(WeaponL5, {}, &one);
    EXPECT_FALSE(preview->gameObject()->activeSelf());
}

// The controls stand one after another along their row (or column), each clear of the one before: a layout
// group that never ran leaves them on one another.
template <class Control>
void ExpectInARow(const std::vector<Control*>& controls, bool vertical, const char* what) {
    // Each control is held against its neighbour only, starting with the second. A list of none or
    // one passes unchecked, so the count is worth asserting at the caller.
    for (std::size_t i = 1; i < controls.size(); ++i) {
        const auto* before = dynamic_cast<const Motor::RectTransform*>(controls[i - 1]->transform());
        const auto* control = dynamic_cast<const Motor::RectTransform*>(controls[i]->transform());
        ASSERT_NE(before, nullptr) << what;
        ASSERT_NE(control, nullptr) << what;
        // The y axis points up, so a column runs in negative steps: after a control 40 high the
        // next must lie at -40 or lower. In a row, a control 100 wide asks for a step of at least
        // 100.
        const Motor::Vector2 step = control->anchoredPosition() - before->anchoredPosition();
        const Motor::Vector2 size = Motor::RectTransformUtility::Size(*before);
        if (vertical)
            EXPECT_LE(step.y, -size.y) << what << " " << i << " lies over the one before";
        else
            EXPECT_GE(step.x, size.x) << what << " " << i << " lies over the one before";
    }
}

// ---- the result popup ----

class ForgeResultTest : public ForgeScreensTest {
protected:
    // Each test reuses this one popup for several results, so what an earlier result leaves behind
    // shows up in the checks of a later one.
    void SetUp() override {
        ForgeScreensTest::SetUp();
        if (HasFatalFailure()) return;
        popup = Make<UICraftResultPopup>(UICraftResultPopup::AssetPath);
        ASSERT_NE(popup, nullptr);
        // The equip press is recorded here and sends nothing, so a test can read which slot and
        // item the popup chose.
        popup->SetEquipmentAction(
            [this](EquipmentSlot slot, std::int32_t id) { equipped.emplace_back(slot, id); });
    }
    UICraftResultPopup* popup = nullptr;
    std::vector<std::pair<EquipmentSlot, std::int32_t>> equipped;
};

TEST_F(ForgeResultTest, ACraftOffersToEquipAndAnEnchantOnlyOK) {
    // Two materials mean two abilities, which the timing of the rows below needs.
    Own(10, HelmetL5, 1, {WeaponMaterial, HelmetMaterial});
    int closes = 0;
    // The result is given as item id and a craft flag. False stands for a reinforcement, which
    // offers only OK; true for a craft, which offers to equip.
    popup->OpenItemResult({10, false}, [&] { ++closes; });
    EXPECT_TRUE(popup->OkShown());
    EXPECT_FALSE(popup->EquipShown());
    EXPECT_EQ(Text(popup->NameLabel()), "Lv.5 " + User().Equipment().GetEquipmentItem(10)->Name());
    // The bars begin at quality 1 and the item's bar is lit.
    EXPECT_EQ(popup->QualityRateStartQuality(), 1);
    EXPECT_TRUE(popup->Bars()[0].EffectShown());
    EXPECT_EQ(popup->Frame().edgeColor, ForgeItem::ParseQualityColor("#8E8E8EFF"));
    // The abilities appear one by one: the first after 0.1 s, the next 0.3 s later.
    ASSERT_EQ(popup->AbilityRows().size(), 2u);
    EXPECT_FALSE(popup->AbilityRows()[0]->gameObject()->activeSelf());
    Frames(4); // 0.13 s
    EXPECT_TRUE(popup->AbilityRows()[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->AbilityRows()[1]->gameObject()->activeSelf());
    Frames(9); // 0.43 s
    EXPECT_TRUE(popup->AbilityRows()[1]->gameObject()->activeSelf());
    ExpectInARow(popup->AbilityRows(), true, "ability row");

    // A craft result without a close handler keeps the enchant's, and equips without raising it.
    Own(11, WeaponL1, 5);
    popup->OpenItemResult({11, true}, nullptr);
    EXPECT_TRUE(popup->EquipShown());
    EXPECT_FALSE(popup->OkShown());
    EXPECT_TRUE(popup->Bars().back().EffectShown());
    // This item has one material, so the second row of the result before must be gone.
    EXPECT_EQ(popup->AbilityRows().size(), 1u);
    // Equipping hands the slot and the id to the action and closes the popup, but does not count
    // as a close for the handler, so the counter stays at 0.
    popup->OnEquipmentItem();
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped[0], std::make_pair(EquipmentSlot::Weapon, 11));
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(popup->IsOpen);
    popup->OpenItemResult({11, true}, nullptr);
    popup->CloseMenu();
    // The last two openings passed no handler, so the one call comes from the handler given with
    // the first result: a null does not overwrite it.
    EXPECT_EQ(closes, 1);
}

// A reinforcement may lower the quality: its result's title says what became of it; a craft's is the
// template's own.
TEST_F(ForgeResultTest, AReinforcementsTitleSaysWhetherTheQualityRoseStayedOrFell) {
    // The item is of quality 3 throughout and only the quality it started from changes: from 2 it
    // rose, from 3 it stayed, from 4 it fell.
    Own(13, WeaponL1, 3);
    popup->OpenItemResult({13, true}, nullptr);
    // The craft's title is kept as the measure for the others and compared once more after the
    // loop, so a reinforcement's title cannot stick to the reused popup.
    const std::string craft = Text(popup->TitleLabel());
    EXPECT_FALSE(craft.empty());
    struct Case {
        std::int32_t before;
        const char* key;
    };
    for (const Case c :
         {Case{2, UICraftResultPopup::QualityRoseKey}, Case{3, UICraftResultPopup::QualityKeptKey},
          Case{4, UICraftResultPopup::QualityFellKey}}) {
        popup->OpenItemResult({13, false, c.before}, nullptr);
        EXPECT_EQ(Text(popup->TitleLabel()), TextKey::Get(c.key)) << "from quality " << c.before << " to 3";
        EXPECT_NE(Text(popup->TitleLabel()), craft) << c.before;
    }
    popup->OpenItemResult({13, true}, nullptr);
    EXPECT_EQ(Text(popup->TitleLabel()), craft) << "a craft again";
}

TEST_F(ForgeResultTest, AnUnknownItemLeavesThePreviousResultOnScreen) {
    Own(12, WeaponL5, 3, {WeaponMaterial, HelmetMaterial});
    popup->OpenItemResult({12, true}, nullptr);
    const std::string name = Text(popup->NameLabel());
    // The user owns no item 999. The result is dropped as a whole: name, id, rows and buttons must
    // all still belong to item 12, and the popup stays open.
    popup->OpenItemResult({999, true}, nullptr);
    EXPECT_EQ(Text(popup->NameLabel()), name);
    EXPECT_EQ(popup->ItemID(), 12);
    EXPECT_EQ(popup->AbilityRows().size(), 2u);
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_TRUE(popup->EquipShown());
}

// ---- the equipment inventory ----

TEST_F(ForgeScreensTest, TheInventoryShowsRowsOfFourAtLeastSevenAndOneUnfoldedRow) {
    // Loading makes the hub alone; its inventory and its reinforce popup are made when first
    // needed. Refreshes that arrive before then must not bring them into being.
    auto* hub = ForgeUIBind::Load(Layer());
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->InventoryMade());
    hub->OnResultRefreshItemList({1, true}); // closed: nothing made
    hub->UpdateZuvirurir();
    EXPECT_FALSE(hub->InventoryMade());
    EXPECT_FALSE(hub->ReinforceMade());

    hub->OpenPopupMenu();
    UIEquipmentInventory* inventory = hub->EquipmentInventory();
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(inventory->IsOpen);
    EXPECT_EQ(inventory->EquipListHeightOffset(), UIEquipmentInventory::PlainHeightOffset);
    auto& rows = inventory->EquipScroll().ListData();
    // With nothing owned the list is still filled up to seven rows of four, 28 cells without an
    // item, so code reading a cell has to expect an empty one.
    ASSERT_EQ(rows.size(), 7u);
    for (const auto& row : rows)
        for (const auto& cell : row->Equipments)
            EXPECT_FALSE(cell.EquipmentItem);
    // A filler cell shows nothing of an item: no level plate over its empty frame.
    Frame();
    // ListData holds the rows as data, ActiveRows the views that show them, so a check on what is
    // drawn has to go through the views.
    const auto fillers = inventory->EquipScroll().ActiveRows();
    ASSERT_FALSE(fillers.empty());
    for (ForgeInventoryItem* view : fillers)
        for (UIEquipItem* cell : view->Cells())
            EXPECT_FALSE(cell->LevelLabel()->gameObject()->activeInHierarchy());

    // Ids 100 to 128 are 29 weapons: seven full rows of four and an eighth that holds 128 alone.
    // The levels alternate between even and odd ids, yet 100 stays first and 128 last, so items
    // are not grouped by level.
    for (int id = 100; id < 129; ++id)
        Own(id, id % 2 == 0 ? WeaponL1 : WeaponL5, 1);
    // If the helmet slipped into the weapon list it would fill the second cell of the last row,
    // which is checked to be empty.
    Own(200, HelmetL5, 1); // another slot
    inventory->Refresh();
    ASSERT_EQ(inventory->EquipScroll().ListData().size(), 8u);
    const auto& last = inventory->EquipScroll().ListData().back()->Equipments;
    EXPECT_EQ(last[0].EquipmentItem->ID(), 128);
    for (int j = 1; j < 4; ++j)
        EXPECT_FALSE(last[j].EquipmentItem) << j;

    // One row unfolded at a time; the same cell twice folds it; another cell moves the pointer.
    Frame();
    // The scroll may show fewer views than it has rows; the taps below need at least two.
    const auto views = inventory->EquipScroll().ActiveRows();
    ASSERT_GE(views.size(), 2u);
    // A held item's cell shows its picture and its level.
    EXPECT_EQ(views[0]->Cells()[0]->IconName(), "Equip_2610200_0");
    EXPECT_TRUE(views[0]->Cells()[0]->LevelLabel()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Text(views[0]->Cells()[0]->LevelLabel()), "Lv.1");
    // The second cell of the first row, so unfolding it puts the pointer at index 1.
    UIEquipItem* first = views[0]->Cells()[1];
    UIEquipItem* second = views[1]->Cells()[0];
    auto tap = [&](UIEquipItem* cell) { TapOn(cell, "Btn"); };
    tap(first);
    EXPECT_TRUE(views[0]->Data()->Foldout());
    EXPECT_EQ(views[0]->Data()->TailIndex, 1);
    EXPECT_TRUE(views[0]->DetailShown());
    // A tap in another row folds the first one, because the list keeps a single row open.
    tap(second);
    EXPECT_FALSE(views[0]->Data()->Foldout());
    EXPECT_TRUE(views[1]->Data()->Foldout());
    // Another cell of the same row leaves it unfolded and only moves the pointer from 0 to 2. The
    // next tap on that same cell folds the row and sets the index back to -1.
    tap(views[1]->Cells()[2]);
    EXPECT_TRUE(views[1]->Data()->Foldout());
    EXPECT_EQ(views[1]->Data()->TailIndex, 2);
    tap(views[1]->Cells()[2]);
    EXPECT_FALSE(views[1]->Data()->Foldout());
    EXPECT_EQ(views[1]->Data()->TailIndex, -1);
    // An empty filler cell changes nothing.
    TapOn(views.back()->Cells()[3], "Btn");
    EXPECT_FALSE(views.back()->Data()->Foldout());

    // A slot opening shows that slot's items with the shorter list.
    hub->OnEquipInventory(EquipmentSlot::Helmet, 200);
    EXPECT_EQ(inventory->EquipListHeightOffset(), UIEquipmentInventory::SlotHeightOffset);
    EXPECT_EQ(inventory->EquipScroll().ListData()[0]->Equipments[0].EquipmentItem->ID(), 200);
    // There is no list for the slot None, so the call throws; a caller without a slot uses
    // OpenPopupMenu.
    EXPECT_THROW(inventory->OpenEquipmentPopupMenu(EquipmentSlot::None), std::invalid_argument);
}

TEST_F(ForgeScreensTest, TheMaterialListLeavesOutEmptyCountsAndOtherSlots) {
    auto* inventory = Make<UIEquipmentInventory>(UIEquipmentInventory::AssetPath);
    ASSERT_NE(inventory, nullptr);
    Give(WeaponMaterial, 5);
    Give(HelmetMaterial, 5);
    Give(1601003, 1);
    // Given and taken away again, so the item ends at a count of zero after having been held, and
    // the list has to go by the count.
    User().Inventory().RemoveItem(1601003, 1);
    inventory->OpenPopupMenu();
    // Goes through the toggle, as a player would, so its wiring to the category is tested as well.
    inventory->CategoryToggles()[1]->SetIsOn(true);
    ASSERT_EQ(inventory->SelectedCategory(), UIEquipmentInventory::UICategories::Material);
    const auto& rows = inventory->MaterialScroll().ListData();
    // Materials are filled up to seven rows too. The second cell is one of those fillers, which
    // shows that the helmet material was left out although five are held.
    ASSERT_EQ(rows.size(), 7u);
    ASSERT_TRUE(rows[0]->Materials[0].item);
    EXPECT_EQ(rows[0]->Materials[0].item->ID(), WeaponMaterial);
    EXPECT_FALSE(rows[0]->Materials[1].item);
}

// ---- the reinforce popup ----

class ForgeReinforceTest : public ForgeScreensTest {
protected:
    void SetUp() override {
        ForgeScreensTest::SetUp();
        if (HasFatalFailure()) return;
        hub = ForgeUIBind::Load(Layer());
        ASSERT_NE(hub, nullptr);
        // The handler tries both argument types on the same event. A reinforcement's arguments
        // answer to both, so one reinforcement adds an entry to each list; the sender is kept so
        // that the hub can be asked which popup it was.
        hub->SetResultEnchant([this](void* sender, EventArgs<>& e) {
            auto* args = dynamic_cast<EventArgs<std::int32_t, bool>*>(&e);
            if (args != nullptr) results.emplace_back(sender, args->First());
            if (auto* reinforced = dynamic_cast<Client::ReinforceResultArgs*>(&e))
                previousQualities.push_back(reinforced->PreviousQuality);
        });
        popup = hub->ReinforcePopup();
        ASSERT_NE(popup, nullptr);
    }
    std::vector<std::string> Grades() const {
        std::vector<std::string> texts;
        for (const auto& rates : popup->QualityRates())
            texts.push_back(std::to_string(rates.quality) + ":" + Text(rates.rateLabel));
        return texts;
    }
    ForgeUIBind* hub = nullptr;
    UIReinforcePopup* popup = nullptr;
    std::vector<std::pair<void*, std::int32_t>> results;
    std::vector<std::int32_t> previousQualities;
};

TEST_F(ForgeReinforceTest, AQualityOneItemShowsGradesOneToThreeAndReinforcesWithItsMaterials) {
    // Item 20 is the target and 23 is worn, which leaves 21 and 22 as the only materials the
    // picker may offer.
    Own(20, WeaponL1, 1);
    Own(21, WeaponL1, 2);
    Own(22, WeaponL1, 1);
    Own(23, WeaponL1, 1);
    User().Equipment().Equip(EquipmentSlot::Weapon, 23);
    // The cost check is read right after the menu opens, so the balance has to be there first.
    Give(Zuvirurir, 1000);
    popup->OpenReinfoceMenu(20);
    ExpectInARow(popup->MaterialSlots(), false, "slot");
    // Three grades are shown from quality 1 upwards. Grades 1 and 2 are lit and 3 is dark,
    // although no material has been put in yet.
    ASSERT_EQ(popup->QualityRates().size(), 3u);
    EXPECT_EQ(popup->QualityRateStartQuality(), 1);
    EXPECT_TRUE(popup->QualityRates()[0].EffectShown());
    EXPECT_TRUE(popup->QualityRates()[1].EffectShown());
    EXPECT_EQ(popup->QualityRates()[2].quality, 3);
    EXPECT_FALSE(popup->QualityRates()[2].EffectShown());
    EXPECT_TRUE(popup->Checker().enough);
    EXPECT_FALSE(popup->ReinforceGreyed());

    // The picker lists neither the target nor the worn item; a picked item leaves the list.
    popup->OnClickMaterial(popup->MaterialSlots()[0]);
    UIReinforceInventory* picker = popup->Inventory();
    ASSERT_TRUE(picker->IsOpen);
    // The first row has four cells, here 21, 22 and two fillers; the fillers hold a null item and
    // are skipped.
    std::vector<std::int32_t> listed;
    for (const auto& cell : picker->EquipScroll().ListData()[0]->Equipments)
        if (cell.EquipmentItem) listed.push_back(cell.EquipmentItem->ID());
    EXPECT_EQ(listed, (std::vector<std::int32_t>{21, 22}));
    EXPECT_EQ(picker->EquipScroll().ListData().size(), 7u);
    // The choice goes into the slot tapped last, so Materials() is keyed by slot, 0 here, and the
    // picker closes by itself.
    picker->OnSelection(21);
    EXPECT_FALSE(picker->IsOpen);
    EXPECT_EQ(popup->Materials().at(0), 21);
    popup->OnClickMaterial(popup->MaterialSlots()[1]);
    for (const auto& cell : picker->EquipScroll().ListData()[0]->Equipments)
        if (cell.EquipmentItem) {
            EXPECT_NE(cell.EquipmentItem->ID(), 21);
        }
    picker->OnSelection(21); // twice: ignored
    EXPECT_EQ(popup->Materials().size(), 1u);
    // The refused choice leaves the picker open. It is closed by hand so that the check after the
    // next tap can show that emptying a slot does not open it.
    picker->ClosePopupMenu();
    // Tapping a filled slot empties it without opening the picker; filled again for the press.
    popup->OnClickMaterial(popup->MaterialSlots()[0]);
    EXPECT_TRUE(popup->Materials().empty());
    EXPECT_FALSE(picker->IsOpen);
    popup->OnClickMaterial(popup->MaterialSlots()[0]);
    picker->OnSelection(22);

    popup->OnClickReinfoce();
    // The request carries the target's id first and the list of material ids second. Only 22 may
    // be in it, since 21 was taken out again.
    const auto sent = Requests().To(Routes::Equipment::Reinforce);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<std::int32_t>(0), 20);
    EXPECT_EQ(sent[0].Arg<std::vector<std::int32_t>>(1), (std::vector<std::int32_t>{22}));
    // The reply is a new object with the target's id and quality 2, which has to take the place of
    // the old item.
    auto better = std::make_shared<EquipmentItem>(
        20, WeaponL1, 2,
        std::make_shared<EquipmentItem::MaterialList>(std::vector<std::int32_t>{WeaponMaterial}), 0);
    // A std::any gives its value back only as the exact type it was made with, so the reply must
    // hold this shared pointer and not, say, one to a const item.
    Requests().Reply(sent[0], std::any(better));
    Frame();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, popup);
    EXPECT_TRUE(hub->IsReinforcePopup(results[0].first));
    EXPECT_EQ(results[0].second, 20);
    // By now the target already has quality 2, so the popup must have noted the 1 before the reply
    // replaced the item.
    EXPECT_EQ(previousQualities, std::vector<std::int32_t>{1})
        << "the result knows the quality it started from";
    EXPECT_EQ(popup->TargetItem()->Quality(), 2);
    EXPECT_TRUE(popup->Materials().empty());
    // Quality 2 still shows grades 1 to 3, the same three as quality 1 did, so the first grade is
    // not simply the item's own.
    EXPECT_EQ(popup->QualityRates()[0].quality, 1);
    EXPECT_EQ(popup->QualityRates()[2].quality, 3);
}

TEST_F(ForgeReinforceTest, TheTopQualityOrAShortCostSendsNothing) {
    // Two reasons for a refusal, one item each: 30 is at the top quality, and 31 could be improved
    // but nothing is held to pay for it.
    Own(30, WeaponL1, Model::EquipmentItem::MaxQuality());
    Own(31, WeaponL1, 1);
    popup->OpenReinfoceMenu(31);
    EXPECT_FALSE(popup->Checker().enough);
    EXPECT_EQ(Text(popup->Checker().countLabel), "0/" + std::to_string(popup->Checker().needCost));
    EXPECT_TRUE(popup->ReinforceGreyed());
    int bought = 0;
    popup->SetBuyZuvirurirAction([&](std::int32_t count) { bought = count; });
    popup->Checker().buyButton->OnClick();
    // With a balance of 0 the shortage and the whole cost are the same number here; the crafting
    // screen's test, which holds 1,200 of 1,500, tells them apart.
    EXPECT_EQ(bought, popup->Checker().needCost);
    popup->OnClickReinfoce();
    EXPECT_EQ(Toasts(), (std::vector<Model::ToastTrait>{Model::ToastTrait::NoResource}));

    // Now the cost is covered, so only the top quality can be the reason for the grey button and
    // for the popup that appears in place of a toast.
    Give(Zuvirurir, 5000);
    popup->OpenReinfoceMenu(30);
    const int top = Model::EquipmentItem::MaxQuality();
    EXPECT_EQ(popup->QualityRates().back().quality, top);
    // At the top there is no grade above to show, so the three grades are the last ones, top - 2
    // to top, and none of them is lit.
    EXPECT_EQ(popup->QualityRates().front().quality, top - 2);
    for (const auto& rates : popup->QualityRates())
        EXPECT_FALSE(rates.EffectShown());
    EXPECT_TRUE(popup->ReinforceGreyed());
    popup->OnClickReinfoce();
    Frame();
    EXPECT_NE(UI().GetPopup("EquipmentMaxQuality"), nullptr);
    // Read once at the end, so it covers both presses: the one that was too poor and the one at
    // the top quality.
    EXPECT_TRUE(Requests().To(Routes::Equipment::Reinforce).empty());
}

// ---- the material choice ----

TEST_F(ForgeScreensTest, TheRadioButtonsAskTheMinimumTimesEachQualitysMultiplier) {
    auto* popup = Make<UIMaterialSelectorPopup>(UIMaterialSelectorPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    // The recipe asks at least 50, and the qualities multiply that by 1, 2 and 4. Of 120 held, 50
    // and 100 can be paid and 200 cannot, so only the third button is grey and its count red.
    Give(WeaponMaterial, 120);
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> confirmed;
    auto confirm = [&](const std::shared_ptr<const Model::Item>& item, std::int32_t q, std::int32_t count) {
        confirmed.emplace_back(item->ID(), q, count);
    };
    popup->ShowMenu(Model::Item::Get(WeaponMaterial), Model::EquipmentRecipe::Get(WeaponL5), confirm);
    const auto& selectors = popup->Selectors();
    ASSERT_EQ(selectors.size(), 3u);
    const char* texts[] = {"X 50", "X 100", "X 200"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(selectors[i], nullptr);
        EXPECT_EQ(Text(selectors[i]->CountLabel()), texts[i]);
        EXPECT_EQ(selectors[i]->Greyed(), i == 2) << i;
    }
    EXPECT_TRUE(selectors[0]->IsOn());
    EXPECT_EQ(selectors[2]->CountLabel()->GetColor(), Motor::Color(1, 0, 0, 1));
    // Choosing the second button must also release the first, or the confirmed quality and count
    // would still be 1 and 50.
    selectors[1]->SetDefault();
    popup->OnConfirm();
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0], std::make_tuple(WeaponMaterial, 2, 100));
    // Reopened: back to quality 1.
    popup->ShowMenu(Model::Item::Get(WeaponMaterial), Model::EquipmentRecipe::Get(WeaponL5), confirm);
    EXPECT_TRUE(selectors[0]->IsOn());
    EXPECT_FALSE(selectors[1]->IsOn());
    // Fewer than the minimum: refused with a toast.
    popup->ShowMenu(Model::Item::Get(HelmetMaterial), Model::EquipmentRecipe::Get(WeaponL5), confirm);
    // No helmet material was given, so 0 is held against 50. The confirm handler is not called,
    // which is why the list keeps its one entry.
    popup->OnConfirm();
    EXPECT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(Toasts(), (std::vector<Model::ToastTrait>{Model::ToastTrait::InsufficientMaterials}));
}

// ---- the crafting screen ----

class ForgeBlacksmithTest : public ForgeScreensTest {
protected:
    void SetUp() override {
        ForgeScreensTest::SetUp();
        if (HasFatalFailure()) return;
        screen = Make<UIBlacksmithPopup>(UIBlacksmithPopup::AssetPath);
        ASSERT_NE(screen, nullptr);
    }
    // The level is written before Install, because the screen picks its first recipe by it. Each
    // call hands over a new building on the same record, so a test can close the screen and open
    // it again.
    void Open(std::int32_t level) {
        forge.level = level;
        screen->Install(std::make_unique<StandInForge>(forge));
        Frame();
        ASSERT_TRUE(screen->IsOpen);
    }
    Craftshop& Shop() { return *screen->Shop(); }
    // An unlocked slot reads "open" and a locked one gives its lock's text, so an empty string
    // means a lock that names no level.
    std::vector<std::string> SlotTexts() {
        std::vector<std::string> texts;
        for (UIMaterialSlot* slot : Shop().MaterialSlots())
            texts.push_back(slot->Locked() ? Text(slot->LockText()) : "open");
        return texts;
    }
    UIBlacksmithPopup* screen = nullptr;
    StandInForgeRecord forge;
};

TEST_F(ForgeBlacksmithTest, ARecipeOfTwoMaterialsOpensTwoSlotsAndTheLastSlotWaitsForTheVipBuff) {
    Open(5);
    // The screen opens at the highest recipe the forge can make: level 5 gives the level 5 weapon,
    // not the first in the list.
    ASSERT_EQ(Shop().CurrentRecipe()->ID(), WeaponL5);
    EXPECT_EQ(Text(Shop().RecipeLevelLabel()), "Lv.5");
    EXPECT_EQ(SlotTexts()[0], "open");
    EXPECT_EQ(SlotTexts()[1], "open");
    // The weapon of level 10 is the first one that takes three materials, so the third slot names
    // that level.
    EXPECT_EQ(SlotTexts()[2], "Lv. 10");
    // No weapon recipe opens a fourth or a fifth material: those locks name no level.
    EXPECT_EQ(SlotTexts()[3], "");
    EXPECT_EQ(SlotTexts()[4], "");
    // The text of this lock depends on the membership data, so only the fact that it is locked is
    // checked.
    EXPECT_NE(SlotTexts()[5], "open");
    Shop().OnNextRecipe(); // level 10 is above the forge
    Shop().OnClickMaterialSlot(Shop().MaterialSlots()[3]);
    // The last slot asks for the membership level that opens it; with none that does, it is locked as any.
    Shop().OnClickMaterialSlot(Shop().MaterialSlots()[5]);
    const bool vipOpens =
        Model::VipLevelData::GetRequiredLevel(Model::ModifierTrait::UnlockFinalEquipmentSlot) > 0;
    // The toasts stand in the order of the three presses: the next recipe, the fourth slot, the
    // last slot.
    EXPECT_EQ(Toasts(), (std::vector<Model::ToastTrait>{
                            Model::ToastTrait::LockedRecipe, Model::ToastTrait::LockedSocket,
                            vipOpens ? Model::ToastTrait::ToastInsufficientVIPLevel
                                     : Model::ToastTrait::LockedSocket}));
}

// The six slots stand side by side in their row, and the quantity popup's radio buttons in theirs: left
// unplaced they lay on one another in the row's middle, and only the last slot's membership lock was drawn.
TEST_F(ForgeBlacksmithTest, TheMaterialSlotsAndTheQuantityChoicesStandSideBySide) {
    Open(10);
    ASSERT_EQ(Shop().MaterialSlots().size(), static_cast<std::size_t>(Craftshop::MaxMaterialSlot));
    ExpectInARow(Shop().MaterialSlots(), false, "slot");
    std::vector<UIMaterialSelectorPopup::Selector*> radios;
    // A selector may be null, so only the buttons that exist are collected, and the count is
    // asserted before the row is measured.
    for (auto* radio : screen->MaterialSelectorPopup()->Selectors())
        if (radio != nullptr) radios.push_back(radio);
    ASSERT_GE(radios.size(), 2u);
    ExpectInARow(radios, false, "quantity choice");
}

TEST_F(ForgeBlacksmithTest, ShortZuvirurirShowsRedAndRefusesTheCraftWhileBuyingAsksTheWholeCost) {
    // There is plenty of both materials, so the 1,200 held against a cost of 1,500 are the only
    // thing in the craft's way.
    Give(Zuvirurir, 1200);
    Give(WeaponMaterial, 300);
    Give(HelmetMaterial, 300);
    Open(5);
    int asked = 0;
    screen->ClickedBuyZuvirurir.Add([&](void*, EventArgs<std::int32_t>& e) { asked = e.Value(); });
    // A slot's tap opens the list; a row's tap the quality popup; confirming fills the slot.
    Shop().OnClickMaterialSlot(Shop().MaterialSlots()[0]);
    ASSERT_TRUE(screen->Selector()->IsOpen);
    const auto& rows = screen->Selector()->Scroll().ListData();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->item->ID(), WeaponMaterial);
    screen->Selector()->Scroll().ActiveRows()[0]->OnClickAction();
    ASSERT_TRUE(screen->MaterialSelectorPopup()->IsOpen);
    // Nothing is chosen before confirming, so the first button counts: quality 1 with 50 pieces,
    // which is the count found in the recorded craft.
    screen->MaterialSelectorPopup()->OnConfirm();
    EXPECT_FALSE(screen->Selector()->IsOpen);
    EXPECT_TRUE(Shop().MaterialSlots()[0]->ItemAdd());
    // The second slot is filled directly, without the list, as slot 1, quality 1, 50 pieces. Both
    // materials are now in place, so the refusal below is about the cost.
    screen->AddCraftMaterial({1, 1, HelmetMaterial, 50});

    EXPECT_EQ(Text(Shop().ZuvirurirCountLabel()), "1,200/1,500");
    EXPECT_EQ(Shop().ZuvirurirCountLabel()->GetColor(), Motor::Color(1, 0, 0, 1));
    EXPECT_TRUE(Shop().PlusShown());
    EXPECT_FALSE(Shop().CheckShown());
    Shop().OnClickCraft();
    EXPECT_EQ(Toasts(), (std::vector<Model::ToastTrait>{Model::ToastTrait::NoResource}));
    EXPECT_TRUE(forge.crafts.empty());
    Shop().OnClickBuyZuvirurir();
    // The whole cost is asked for, not the 300 that are missing.
    EXPECT_EQ(asked, 1500);

    // This brings the balance to exactly 1,500; an amount equal to the cost is enough.
    Give(Zuvirurir, 300);
    // The balance was changed behind the screen's back, so the screen is told to read it again
    // before the check mark is looked at.
    screen->UpdateZuvirurir();
    EXPECT_TRUE(Shop().CheckShown());
    Shop().OnClickCraft();
    ASSERT_EQ(forge.crafts.size(), 1u);
    EXPECT_EQ(forge.crafts[0].first, WeaponL5);
    ASSERT_EQ(forge.crafts[0].second.size(), 2u);
    EXPECT_EQ(forge.crafts[0].second[0].MaterialCount(), 50);
    EXPECT_FALSE(screen->IsOpen);
}

TEST_F(ForgeBlacksmithTest, ATabChangeKeepsTheRecipePositionWithinTheNewSlot) {
    Open(10);
    EXPECT_EQ(Shop().RecipeIndex(), 2); // the weapon of level 10
    Shop().Tabs()[1]->SetIsOn(true);
    EXPECT_EQ(Shop().CurrentSlot(), EquipmentSlot::Helmet);
    // Position 2 does not exist in a list of one recipe and is brought down to 0.
    EXPECT_EQ(Shop().RecipeIndex(), 0); // one helmet recipe: the position is kept inside it
    ASSERT_TRUE(Shop().CurrentRecipe());
    EXPECT_EQ(Shop().CurrentRecipe()->ID(), HelmetL5);
    Shop().Tabs()[0]->SetIsOn(true);
    // The lowered position was kept and the earlier 2 is not remembered, so the weapons now come
    // back at the first recipe.
    EXPECT_EQ(Shop().RecipeIndex(), 0);
    EXPECT_EQ(Shop().CurrentRecipe()->ID(), WeaponL1);
    // The forge building goes away under the open screen: it closes.
    forge.alive = false;
    // The screen learns of the loss by asking the building during a frame, not through a call from
    // it.
    Frame();
    EXPECT_FALSE(screen->IsOpen);
}

TEST_F(ForgeBlacksmithTest, ARunningCraftCountsDownAndTheFinishedOneIsTaken) {
    auto cost = Model::EquipmentRecipe::Get(WeaponL1)->CreatingCost();
    // The queue starts at the user's current time and runs for the recipe's own creating time. It
    // is set before the screen opens, so that the screen finds a craft already under way.
    auto queue = std::make_shared<Model::CityQueue>(1, WeaponL1, 1, User().Time(), cost, 0, false);
    User().Equipment().SetCraft(queue, nullptr);
    Open(1);
    EXPECT_EQ(screen->State, UIBlacksmithPopup::States::Crafting);
    Frame();
    EXPECT_TRUE(Shop().CraftingShown());
    EXPECT_EQ(Text(Shop().CraftingDescLabel()), "Forging Lv.1 Weapon");
    EXPECT_FALSE(Text(Shop().InstantlyLabel()).empty());
    int taken = 0;
    screen->SetCompleteCraftState([&] { ++taken; });
    // One second past the end. The queue was started on the user's time, so moving the fixture's
    // clock is not enough: the new time is also handed to the user.
    Advance(cost->Time() + 1);
    User().SetNow(Clock());
    Frame();
    EXPECT_FALSE(Shop().CraftingShown());
    EXPECT_TRUE(Shop().CraftShown());
    Shop().MaterialSlots(); // the take button is the craft button
    TapOn(screen, "Group_1/Group_Bottom/Group_case1/Btn");
    // The tap reaches the handler once and the screen itself sends nothing, as the empty list of
    // requests below confirms.
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(screen->State, UIBlacksmithPopup::States::Ready);
    EXPECT_TRUE(Requests().Calls().empty());
}

// The first opening explains the screen with a sample material in the first slot; the guide's end takes it
// away, and a guide already seen never shows again.
TEST_F(ForgeBlacksmithTest, TheFirstOpeningsGuideShowsASampleMaterialUntilItEnds) {
    std::vector<std::string> opened;
    // The guide's completion is kept, so the test decides when the guide ends and can look at the
    // screen while it runs.
    std::function<void()> complete;
    bool seen = false;
    // The flag is captured by reference: setting it later changes the answer without installing
    // the hook again.
    ContentGuides::Current().Due = [&](std::string_view name) { return name == "Forge_Equipment" && !seen; };
    ContentGuides::Current().Open = [&](std::string_view name, std::function<void()> done) {
        opened.emplace_back(name);
        complete = std::move(done);
    };
    Open(5);
    ASSERT_EQ(opened, std::vector<std::string>{"Forge_Equipment"});
    ASSERT_EQ(screen->CraftMaterials().size(), 1u);
    // Refers into the screen's own materials, which the guide's end empties, so it must not be
    // read after complete() has run.
    const Model::CraftMaterial& sample = screen->CraftMaterials().at(0);
    EXPECT_EQ(sample.MaterialID(), UIBlacksmithPopup::GuideMaterialID);
    EXPECT_EQ(sample.QualityID(), 1);
    EXPECT_FALSE(Shop().ReadyMessageShown()) << "the sample shows the odds";

    // Marked as seen before the completion runs, so nothing that follows from it finds the guide
    // still due.
    seen = true;
    ASSERT_TRUE(complete);
    complete();
    EXPECT_TRUE(screen->CraftMaterials().empty());
    EXPECT_TRUE(Shop().ReadyMessageShown());
    EXPECT_TRUE(Requests().Calls().empty()) << "the guide sends nothing";

    screen->ClosePopupMenu();
    Open(5);
    EXPECT_EQ(opened.size(), 1u) << "seen once";
    // The hooks are shared by the whole process and refer to locals of this test. They are cleared
    // here, before those go out of scope, so that a later opening does not call into them.
    ContentGuides::Current() = ContentGuides{};
}

// The forge character stands in the skeleton panel from the first showing, fitted into it (clear of the
// slot tabs above) in the still picture's place; without its art the panel keeps its still picture.
TEST_F(ForgeBlacksmithTest, TheForgeCharacterIsLoadedIntoItsPanelOnce) {
    // Registered in this test alone and before the screen opens; the other tests run without the
    // figure's art.
    AddSampleTemplate("Skeleton_Prefab/Forge");
    Open(5);
    Motor::GameObject* figure = Shop().Character();
    ASSERT_NE(figure, nullptr);
    auto* panel = dynamic_cast<Motor::RectTransform*>(Shop().transform()->Find("NPC_Node"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(figure->transform()->parent(), panel);
    auto* body = dynamic_cast<Motor::RectTransform*>(figure->transform());
    ASSERT_NE(body, nullptr);
    // Both rectangles are taken in world space, because the figure's own position and scale are
    // relative to the panel. The half unit of tolerance below allows for rounding.
    const Motor::Rect inside = Motor::RectTransformUtility::WorldRect(*panel);
    const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(*body);
    EXPECT_GE(drawn.xMin(), inside.xMin() - 0.5f);
    EXPECT_LE(drawn.xMax(), inside.xMax() + 0.5f);
    EXPECT_GE(drawn.yMin(), inside.yMin() - 0.5f);
    EXPECT_LE(drawn.yMax(), inside.yMax() + 0.5f) << "the figure stands out of its panel, over the tabs";
    EXPECT_FALSE(panel->GetComponent<Motor::Image>()->enabled())
        << "the still picture shows beside the figure";
    // Closing and opening again must find the same figure: an equal pointer and a single child
    // show that no second one was made.
    screen->ClosePopupMenu();
    Open(5);
    EXPECT_EQ(Shop().Character(), figure);
    EXPECT_EQ(Shop().transform()->Find("NPC_Node")->childCount(), 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
