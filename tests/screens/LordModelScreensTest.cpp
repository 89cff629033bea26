// The lord's model and the lord information screen's remaining parts on the screen fixture with their
// sample templates: the model viewer and its choice popup (stored on confirm only, restored on every other
// way out, turned within its angles), the experience and stamina item buttons, the equipment slots and
// presets, the ability details, the level-up popup's model, and the settings' version and block list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/PrefsAssistor.h"
#include "data/CharacterModelData.h"
#include "data/EquipmentSlot.h"
#include "data/ToastTrait.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/forge/UIForgeWidgets.h"
#include "heroes/lord/LordModelScreens.h"
#include "heroes/lord/LordScreens.h"
#include "heroes/lord/LordSettingScreens.h"
#include "heroes/lord/LordStatusPopups.h"
#include "heroes/lord/UserModelPreferences.h"
#include "hud/AppVersion.h"
#include "hud/GuidanceTracker.h"
#include "hud/ScreenOpeners.h"
#include "hud/widgets/CommonIcon.h"
#include "hud/widgets/ItemSliderPopup.h"
#include "hud/widgets/UIAbilityDetailPopup.h"
#include "model/user/EquipmentItem.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/Routes.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/Toggle.h"
#include "ui/popups/UIClickTrigger.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The object exists for its initialiser alone: it registers the environment during static
// initialisation, before any test runs, and googletest then owns and deletes it. The unnamed
// namespace keeps the name local to this translation unit.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::LordInfoPopupMenu;
using Client::LordModelUpdater;
using Client::LordUIBind;
using Client::PopupChangeLordModel;
using Client::Prefs;
using Client::PrefsAssistor;
using Client::UserModelPreferences;
using Model::EquipmentSlot;

// The sample lord potions and a sample weapon recipe.
constexpr int32_t ExpPotion = 1600010;
constexpr int32_t StaminaPotion = 1600011;
// The slot widget reports this recipe id from GetID once the weapon is worn, not the item's own
// number 7.
constexpr int32_t WeaponRecipe = 2610200;
constexpr int32_t WeaponMaterial = 1601001;

// Starts each test with the hub loaded and the lord information screen already open for a player
// with no stored model. The tests then drive that screen through taps or direct calls and compare
// the viewer, the stored text, the toasts and the recorded requests.
class LordModelScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the code below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        // The templates are registered before the hub is loaded and asked for its screen, because
        // the screens built below come from them.
        for (const char* path : {LordInfoPopupMenu::AssetPath, PopupChangeLordModel::AssetPath,
                                 PopupChangeLordModel::ItemPath, "UI_Prefabs/Forge/Equip_Item",
                                 "UI_Prefabs/Common/Popup_ItemMultiSlide", "UI_Prefabs/Common/Slot_Item_160",
                                 "UI_Prefabs/Common/AmountSlider", Client::UILordLevelUpPopup::AssetPath,
                                 Client::CommonIcon::Asset160Path, Client::LordSettingPopup::AssetPath,
                                 Client::LordSettingPopup::ItemPath, "UI_Prefabs/Chatting/Popup_Chat_Block"})
            AddSampleTemplate(path);
        // One template is added per row of the model table, under the folder plus the row's own
        // model name, so a new row needs no change here.
        for (const auto& row : Model::CharacterModelData::All())
            AddSampleTemplate(std::string(Model::CharacterModelData::ModelFolder) + row->Modeling());
        PrefsAssistor::Clear();
        hub = LordUIBind::Load(CurrentScene().PopupLayer()->transform());
        ASSERT_NE(hub, nullptr);
        // The information screen is read after this request, since the request is what opens it.
        hub->RequestUI();
        info = hub->LordInfoPopup();
        ASSERT_NE(info, nullptr);
        Frame();
    }
    void TearDown() override {
        PrefsAssistor::Clear();
        // The settings test installs its own version reader in this global slot. Emptying it here
        // keeps that reader out of the tests that follow.
        Client::AppVersion::Reader() = nullptr;
        ScreenFixture::TearDown();
    }
    Model::User& User() { return *Hub().CurrentUser(); }
    std::string Stored() {
        return PrefsAssistor::Read(Prefs::UserModel, FormatArg(User().ID()), std::string("<none>"));
    }
    // The 1-based order of the model the viewer shows; 0 for none.
    static int ShownOrder(const LordModelUpdater& viewer) {
        // Models are matched by pointer: if the second entry is the shown one, i is 1 and the
        // result is 2, the same number as its character ID in the sample table.
        for (std::size_t i = 0; i < viewer.Models().size(); ++i)
            if (viewer.Models()[i].Get() == viewer.ShownModel()) return static_cast<int>(i) + 1;
        return 0;
    }
    // Looks the node up below the given screen and taps the centre of its world rectangle. A
    // missing path and a node without a RectTransform both end as null and fail the same
    // assertion. That assertion leaves this helper only, so the calling test goes on without the
    // tap.
    void TapIn(Motor::Component* screen, std::string_view path) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(screen->transform()->Find(path));
        ASSERT_NE(rect, nullptr) << path;
        TapAt(Motor::RectTransformUtility::WorldRect(*rect).center());
    }
    // Keeps the order of the toasts and drops their targets. Comparing the result with a
    // one-element list therefore also proves that no second toast was shown.
    std::vector<Model::ToastTrait> Toasts() const {
        std::vector<Model::ToastTrait> traits;
        for (const auto& [trait, target] : Presented().toasts)
            traits.push_back(trait);
        return traits;
    }

    LordUIBind* hub = nullptr;
    // Belongs to the hub and is set after its request in SetUp, so it is valid in each test body
    // that runs.
    LordInfoPopupMenu* info = nullptr;
};

// Covers both ways to end at model 1: nothing stored, and a stored text that names no row. In the
// first case the viewer falls back, in the second the store is corrected as well.
TEST_F(LordModelScreensTest, TheViewerShowsTheChosenModelUnderItsOwnCamera) {
    LordModelUpdater* viewer = info->ModelUpdater();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->ModelCount(), 3);
    EXPECT_EQ(viewer->CurrentCharacterID(), 1) << "a player who never chose sees model 1";
    EXPECT_EQ(ShownOrder(*viewer), 1);
    // The camera is the first child of "Img_Lord" and holds the models, far from every scene.
    Motor::Camera* camera = info->LordCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->name(), "LordCamera");
    EXPECT_EQ(camera->transform()->parent()->gameObject()->name(), "Img_Lord");
    EXPECT_EQ(camera->transform()->GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 10.0f);
    // The background test below expects its canvas at plane distance 49. That lies between the
    // near plane at 10 and this far plane at 50, so bringing the far plane nearer than 49 would
    // cut the background off.
    EXPECT_FLOAT_EQ(camera->farClipPlane, 50.0f);
    EXPECT_EQ(viewer->ShownModel()->transform()->parent(), camera->transform());

    // A stored text naming no model row reads as model 1 and is written back.
    PrefsAssistor::Write(Prefs::UserModel, FormatArg(User().ID()), std::string("9"));
    // The text above was written straight to the store, so the screen has to be told to read it
    // again.
    info->UpdateLordModel();
    EXPECT_EQ(ShownOrder(*viewer), 1);
    EXPECT_EQ(Stored(), "1");
}

TEST_F(LordModelScreensTest, TheChoiceIsStoredOnConfirmOnlyAndEveryOtherWayOutRestoresTheViewer) {
    LordModelUpdater* viewer = info->ModelUpdater();
    PopupChangeLordModel* popup = info->ModelChangePopup();
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(popup, nullptr);
    TapIn(info, "Hero_Contents/Btn_1");
    ASSERT_TRUE(popup->IsOpen);
    ASSERT_EQ(popup->Toggles().size(), 3u);
    EXPECT_TRUE(popup->Toggles()[0]->IsOn());
    // The items lie side by side.
    const auto centreX = [&](int i) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(popup->Toggles()[i]->transform());
        return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center().x : 0.0f;
    };
    // The centres must be more than 100 units apart. Items stacked on one spot, or laid out from
    // right to left, fail here.
    EXPECT_LT(centreX(0) + 100, centreX(1));
    EXPECT_LT(centreX(1) + 100, centreX(2));

    // Close button, then background: the viewer goes back to model 1 and nothing is stored.
    for (const bool background : {false, true}) {
        // The first round uses the popup opened by the tap above; the second finds it closed and
        // opens it again with the same viewer.
        if (!popup->IsOpen) popup->OpenPopupMenu(viewer);
        // Toggles count from 0 and models from 1, so index 1 is model 2. Switching it on must also
        // switch the first toggle off.
        popup->Toggles()[1]->SetIsOn(true);
        EXPECT_EQ(viewer->CurrentCharacterID(), 2) << "a tapped model shows at once";
        EXPECT_EQ(ShownOrder(*viewer), 2);
        EXPECT_FALSE(popup->Toggles()[0]->IsOn());
        if (background)
            popup->OnBackgroundClick();
        else
            TapIn(popup, "Group/btn_Close");
        EXPECT_FALSE(popup->IsOpen);
        EXPECT_EQ(viewer->CurrentCharacterID(), 1) << (background ? "background" : "close button");
        EXPECT_EQ(Stored(), "<none>");
    }

    int redraws = 0;
    // Subscribed after the two cancelled rounds, so the single redraw expected below belongs to
    // the confirm.
    popup->UpdateInfoPopup += [&](void*, EventArgs<>&) { ++redraws; };
    popup->OpenPopupMenu(viewer);
    popup->Toggles()[2]->SetIsOn(true);
    TapIn(popup, "Group/Btn/Group_Btn/01_Confirm");
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(Stored(), "3");
    // The preference object and the stored text are checked apart, since the one holds the number
    // 3 and the other the text "3".
    EXPECT_EQ(UserModelPreferences::Instance()->ModelID(), 3);
    EXPECT_EQ(redraws, 1);
    // The toast list is not cleared in this test, so one entry also means that the two cancelled
    // rounds showed none.
    EXPECT_EQ(Toasts(), std::vector<Model::ToastTrait>{Model::ToastTrait::LordModelChanged});
    // Reopening the screen shows the stored model.
    info->ClosePopupMenu();
    hub->RequestUI();
    EXPECT_EQ(ShownOrder(*viewer), 3);
}

TEST_F(LordModelScreensTest, ADragTurnsTheModelOnlyWithinFiftyDegreesOfFacingTheCamera) {
    LordModelUpdater* viewer = info->ModelUpdater();
    ASSERT_NE(viewer, nullptr);
    // At 180 degrees the model faces the camera, which makes the allowed range 130 to 230.
    EXPECT_NEAR(viewer->ShownAngle(), 180.0f, 0.01f);
    // A drag turns the model by half its length in the opposite sense, and a turn that would leave
    // the range is dropped whole, not cut at the limit. From 180, -60 gives 210; another -60 would
    // give 240 and is dropped. Then 100 gives 160, another 100 would give 110 and is dropped, and
    // 40 gives 140.
    const struct {
        float drag;
        float angle;
    } steps[] = {{-60, 210}, {-60, 210}, {100, 160}, {100, 160}, {40, 140}};
    for (const auto& step : steps) {
        // The angle carries over from step to step, so the rows of the table hold in this order
        // only.
        viewer->Turn(step.drag);
        EXPECT_NEAR(viewer->ShownAngle(), step.angle, 0.01f) << step.drag;
    }
}

// Runs each button twice, first without its potion and then with two of them, so the same tap
// shows the toast in one case and the slider in the other.
TEST_F(LordModelScreensTest, TheItemButtonsOpenTheSliderOnOwnedPotionsAndUseThePick) {
    const struct {
        const char* button;
        int32_t potion;
    } cases[] = {{"Group_Bottom/Exp_Gauge/Btn", ExpPotion}, {"Group_Bottom/Stam_Gauge/Btn", StaminaPotion}};
    // Room for both potions: level 1 without experience, half the stamina.
    User().General().SetLevel(1);
    User().General().SetExp(0);
    User().General().SetLastUpdatedStamina(50);
    // Stamina is worked out from the last value and its time. Setting the time to now keeps
    // recovery from adding to the 50.
    User().General().SetStaminaUpdateTime(User().Now());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Without this the second button's list would still hold the first button's toast.
        shown.toasts.clear();
        TapIn(info, c.button);
        EXPECT_EQ(Toasts(), std::vector<Model::ToastTrait>{Model::ToastTrait::NoItem});
        EXPECT_EQ(Motor::Object::FindObjectOfType<Client::UIItemSliderPopup>(), nullptr);

        User().Inventory().AddItem(c.potion, 2);
        TapIn(info, c.button);
        auto* slider = Motor::Object::FindObjectOfType<Client::UIItemSliderPopup>();
        ASSERT_NE(slider, nullptr);
        Frame();
        EXPECT_EQ(slider->TargetID(), c.potion);
        EXPECT_EQ(slider->Amount(), 2) << "both held potions fit";
        // Drops what was sent up to here, so the one use request counted below comes from the OK
        // callback.
        Requests().Clear();
        slider->InvokeOkCallback();
        const auto used = Requests().To(Routes::Item::UseItem);
        ASSERT_EQ(used.size(), 1u);
        EXPECT_EQ(used[0].Arg<int32_t>(0), c.potion);
        // The next round expects to find no slider before the potions are added, so this one has
        // to be gone at once.
        Motor::Object::DestroyImmediate(slider->gameObject());
    }
    // The experience button carries the guidance marker of its trait and value.
    Motor::Transform* marker = info->transform()->Find("Group_Bottom/Exp_Gauge/Btn/GuidanceTracker");
    ASSERT_NE(marker, nullptr);
    auto* tracker = marker->gameObject()->GetComponent<Client::GuidanceTracker>();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->TargetName, "ButtonExp");
    EXPECT_TRUE(tracker->IsUI);
}

TEST_F(LordModelScreensTest, SlotsShowTheCurrentPresetAndATapAsksForTheSlotsEquipmentScreen) {
    // The item is added and later equipped under its own number 7, while the slot shows it by its
    // recipe.
    auto weapon = std::make_shared<Model::EquipmentItem>(
        7, WeaponRecipe, 2,
        std::make_shared<Model::EquipmentItem::MaterialList>(std::vector<int32_t>{WeaponMaterial}), 0);
    User().Equipment().equipments->Add(7, weapon);
    // The item went straight into the component, so the screen is laid out again by hand before
    // its slots are read.
    info->UpdateLayout();
    // The slot values run from 0 to 5, with the weapon at 0. The sample item fits that slot alone,
    // so the other five must show no tag.
    for (int i = 0; i < 6; ++i) {
        Client::UIEquipItem* slot = info->EquipmentSlotWidget(static_cast<EquipmentSlot>(i));
        ASSERT_NE(slot, nullptr) << i;
        EXPECT_FALSE(slot->TooltipEnabled());
        ASSERT_NE(slot->HaswearableTag(), nullptr);
        EXPECT_EQ(slot->HaswearableTag()->activeSelf(), i == 0)
            << "only the weapon could be worn, slot " << i;
    }
    // The item is still owned after this. The tag must go because it is worn, not because it is
    // missing.
    User().Equipment().Equip(EquipmentSlot::Weapon, 7);
    info->UpdateLayout();
    Client::UIEquipItem* weaponSlot = info->EquipmentSlotWidget(EquipmentSlot::Weapon);
    EXPECT_EQ(weaponSlot->GetID(), WeaponRecipe);
    EXPECT_FALSE(weaponSlot->HaswearableTag()->activeSelf()) << "worn now";

    std::vector<EquipmentSlot> asked;
    // Collects the slots in the order they are asked for. A click with a widget passes that
    // widget's slot, and a click with null passes None.
    hub->InventoryPopupOpen += [&](void*, EventArgs<EquipmentSlot>& args) { asked.push_back(args.Value()); };
    info->OnEquipmentClicked(info->EquipmentSlotWidget(EquipmentSlot::Cape));
    info->OnEquipmentClicked(nullptr);
    EXPECT_EQ(asked, (std::vector<EquipmentSlot>{EquipmentSlot::Cape, EquipmentSlot::None}));

    // Preset 2 (index 1): sent, painted yellow, the others beige; the buttons stay hidden.
    shown.toasts.clear();
    // Presets are numbered from 0 in the call, in the request and in PresetButton. The test hands
    // in no reply, so the toast, the colours and the emptied slot are expected without one.
    info->OnPresetClicked(1);
    const auto sent = Requests().To(Routes::Equipment::SetPreset);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<int32_t>(0), 1);
    EXPECT_EQ(Toasts(), std::vector<Model::ToastTrait>{Model::ToastTrait::EquipmentSetChanged});
    ASSERT_NE(info->PresetButton(2), nullptr);
    // The hidden button still carries its painted text, which is why the colours can be read
    // below.
    EXPECT_FALSE(info->PresetButton(0)->gameObject()->activeSelf());
    const auto text = [&](int order) { return info->PresetButton(order)->ButtonText()->Text().value_or(""); };
    EXPECT_NE(text(1).find("FFCC00"), std::string::npos) << text(1);
    EXPECT_NE(text(0).find("D1C9BB"), std::string::npos) << text(0);
    EXPECT_EQ(info->EquipmentSlotWidget(EquipmentSlot::Weapon)->GetID(), -1) << "preset 2 wears nothing";
}

TEST_F(LordModelScreensTest, TheLevelUpPopupShowsTheChosenModel) {
    // The popup is given no model by its caller. It has to read the choice from the preferences,
    // so the choice is made before it is opened and bound.
    UserModelPreferences::Instance()->Set(2);
    auto* popup = Open<Client::UILordLevelUpPopup>(Client::UILordLevelUpPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->Bind({});
    ASSERT_NE(popup->ModelUpdater(), nullptr);
    EXPECT_EQ(popup->ModelUpdater()->CurrentCharacterID(), 2);
    EXPECT_EQ(ShownOrder(*popup->ModelUpdater()), 2);
    ASSERT_NE(popup->LordCamera(), nullptr);
    EXPECT_EQ(popup->LordCamera()->transform()->parent()->gameObject()->name(), "Load_Img");
}

// Runs one set of checks on two screens, then follows the level-up popup's background through hit
// testing, a closing tap and the destruction of its screen.
TEST_F(LordModelScreensTest, BothModelViewsDrawTheirScreensBackgroundBehindTheModelWhileShown) {
    struct View {
        Client::UIMonoObject* screen;
        Motor::Canvas* background;
        Motor::Camera* camera;
    };
    const auto check = [&](const View& view) {
        SCOPED_TRACE(view.screen->gameObject()->name());
        ASSERT_NE(view.background, nullptr);
        Motor::Transform* canvas = view.background->transform();
        EXPECT_EQ(view.background->gameObject()->name(), "LordBackground");
        EXPECT_EQ(canvas->parent(), view.screen->transform()->parent());
        // Siblings are drawn in order, so the place directly before the screen puts the background
        // under it with nothing in between.
        EXPECT_EQ(canvas->GetSiblingIndex() + 1, view.screen->transform()->GetSiblingIndex())
            << "just before its screen, so drawn under it";
        EXPECT_EQ(view.background->renderMode, Motor::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(view.background->worldCamera(), view.camera);
        EXPECT_FLOAT_EQ(view.background->planeDistance, 49.0f);
        auto* scaler = view.background->GetComponent<Motor::CanvasScaler>();
        ASSERT_NE(scaler, nullptr);
        EXPECT_EQ(scaler->uiScaleMode, Motor::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        EXPECT_EQ(scaler->referenceResolution, Motor::Vector2(1080, 1920));
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.0f);
        // The screen's "Bg" moved in with its layout: it still fills its parent, now the camera's view.
        EXPECT_EQ(view.screen->transform()->Find("Bg"), nullptr);
        // The node is moved and not copied: it is gone from the screen and found under the canvas.
        auto* bg = dynamic_cast<Motor::RectTransform*>(canvas->Find("Bg"));
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->anchorMin(), Motor::Vector2(0, 0));
        EXPECT_EQ(bg->anchorMax(), Motor::Vector2(1, 1));
        EXPECT_EQ(bg->sizeDelta(), Motor::Vector2(0, 0));
        Motor::RenderFrame frame;
        Motor::CanvasRendering::Build(frame);
        // Gives the index of the first draw command that comes from the node, or -1 if the node
        // draws nothing. Commands run from back to front, so a smaller index lies further behind.
        const auto drawn = [&](const Motor::Transform* node) {
            for (std::size_t i = 0; i < frame.commands.size(); ++i)
                if (static_cast<const Motor::Component*>(frame.commands[i].source)->transform() == node)
                    return static_cast<int>(i);
            return -1;
        };
        const int at = drawn(bg);
        ASSERT_GE(at, 0);
        // The bounds start inverted, so the first vertex sets all four of them.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const Motor::DrawVertex& v : frame.commands[static_cast<std::size_t>(at)].vertices)
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x), y0 = std::min(y0, v.position.y),
            y1 = std::max(y1, v.position.y);
        // The vertices are compared with the camera's rectangle to within half a pixel, which
        // shows that the stretched anchors reach the edges of the view.
        const Motor::Rect sight = view.camera->pixelRect();
        EXPECT_NEAR(x0, sight.xMin(), 0.5f);
        EXPECT_NEAR(x1, sight.xMax(), 0.5f);
        EXPECT_NEAR(y0, sight.yMin(), 0.5f);
        EXPECT_NEAR(y1, sight.yMax(), 0.5f);
        // Graphics that draw nothing give -1 and are skipped; those that do draw must come after
        // the background.
        for (const auto* graphic : view.screen->GetComponentsInChildren<Motor::Graphic>())
            if (const int other = drawn(graphic->transform()); other >= 0) {
                EXPECT_LT(at, other);
            }
    };
    check({info, info->LordBackground(), info->LordCamera()});
    info->ClosePopupMenu();
    EXPECT_FALSE(info->LordBackground()->inView()) << "hidden with its screen";
    auto* levelUp = Open<Client::UILordLevelUpPopup>(Client::UILordLevelUpPopup::AssetPath);
    ASSERT_NE(levelUp, nullptr);
    // Binding comes before the first opening on purpose, as the closing tap checked below has to
    // work in this order.
    levelUp->Bind({});
    levelUp->OpenPopupMenu();
    ASSERT_TRUE(levelUp->IsOpen);
    check({levelUp, levelUp->LordBackground(), levelUp->LordCamera()});

    // The level-up popup's moved background is hit where it is drawn.
    const Motor::Rect sight = levelUp->LordCamera()->pixelRect();
    // The point lies on the view's centre line, 10 above its lower edge. Other objects may be hit
    // there too, so the whole result is searched and not just its first entry.
    bool hit = false;
    for (const Motor::RaycastResult& each :
         Motor::EventSystem::RaycastAll(Motor::Vector2(sight.center().x, sight.yMin() + 10)))
        hit = hit || each.gameObject == levelUp->LordBackground()->transform()->Find("Bg")->gameObject();
    EXPECT_TRUE(hit);
    // And a tap on it closes the popup, though it was bound (as the HUD binds it) before it was first shown.
    ASSERT_EQ(levelUp->Background(), levelUp->LordBackground()->transform()->Find("Bg")->gameObject());
    auto* tap = levelUp->Background()->GetComponent<Client::UIClickTrigger>();
    ASSERT_NE(tap, nullptr);
    Motor::PointerEventData pointer;
    tap->OnPointerClick(pointer);
    EXPECT_FALSE(levelUp->IsOpen);
    EXPECT_FALSE(levelUp->LordBackground()->inView()) << "hidden with its screen";
    // It goes with its screen.
    const Motor::Ref<Motor::GameObject> left(levelUp->LordBackground()->gameObject());
    // The reference was taken before this line because the popup cannot be asked for its
    // background afterwards. A Ref reads null once its object is destroyed.
    Motor::Object::DestroyImmediate(levelUp->gameObject());
    Frame();
    EXPECT_EQ(left.Get(), nullptr);
}

TEST_F(LordModelScreensTest, TheSettingsShowBothVersionsAndTheBlockedEntryOpensTheChatsList) {
    // The two versions differ, so a text that swapped them would fail. TearDown removes this
    // reader again.
    Client::AppVersion::Reader() = [] { return Client::AppVersion{"1.2.0", "1.3.0"}; };
    EXPECT_EQ(Client::LordSettingPopup::VersionText(), "V.1.2.0  (LT.1.3.0)");

    // Clears an opener that may be registered already, so the test's own handler is the one that
    // answers.
    Client::ScreenOpeners::Current().Unregister(Client::ChatBlockListScreen);
    int opened = 0;
    Client::ScreenOpeners::Current().Register(Client::ChatBlockListScreen,
                                              [&](const std::string&) { ++opened; });
    Client::LordSettingPopup* settings = hub->LordSetting();
    ASSERT_NE(settings, nullptr);
    settings->OnClickSettingItem({Client::LordSettingTrait::BlockedUser, "", "", 5});
    EXPECT_EQ(opened, 1);
    // The handler captures the local counter by reference and must not outlive this test. Removing
    // it also sets up the last check, where no opener is left.
    Client::ScreenOpeners::Current().Unregister(Client::ChatBlockListScreen);
    // Without the chat's opener the entry does nothing.
    EXPECT_NO_THROW(settings->OnClickSettingItem({Client::LordSettingTrait::BlockedUser, "", "", 5}));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
