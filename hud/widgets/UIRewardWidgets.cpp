/*
 * Fills reward icons and treasure boxes through child nodes looked up by name, and passes over a
 * node that is not there. The row turns a reward into a list of sprite and amount pairs, then
 * hands one pair to each icon it shows. The icon and the row look up their nodes on first use, so
 * their Setup works before or after Awake. The box does so only in Awake, which has to run before
 * its Setup can paint anything.
 */
#include "hud/widgets/UIRewardWidgets.h"

#include <algorithm>
#include <array>

#include "app/assets/AssetAssist.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

// ---- one icon ----

void UIRewardIcon::Bind() {
    // Awake and Setup both come through here, whichever is first. The flag goes up before the
    // lookups, so a node that was not found is not searched for again.
    if (isInit) return;
    isInit = true;
    icon = FindImage("Icon");
    amount = FindLabel("Text", nullptr);
}

void UIRewardIcon::Setup(const RewardIconData& data) {
    Bind();
    if (icon != nullptr && icon->MGUIImage() != nullptr) icon->MGUIImage()->SetSprite(data.Icon);
    if (amount != nullptr) amount->SetLabel(UITextExtension::AsOmittedString(data.Amount));
}

// ---- the row ----

void UIRewardIconSet::Bind() {
    if (isInit) return;
    isInit = true;
    icons.clear();
    for (int i = 1; i <= IconLimit; ++i) {
        Motor::Transform* child = FindChild("Icon" + std::to_string(i));
        // A child that is not found keeps its place as null, so "Icon3" is icons[2] whatever the
        // others did.
        icons.push_back(child != nullptr ? child->gameObject()->GetOrAddComponent<UIRewardIcon>() : nullptr);
    }
    cachedSprites["LordXP"] = AssetAssist::LoadIcon("Icon_128_LordHP");
    cachedSprites["Gold"] = AssetAssist::LoadGoldIcon();
    cachedSprites["Zuvirurir"] = AssetAssist::LoadIcon("Zuvirurir_Icon");
    cachedSprites["Spirit"] = AssetAssist::LoadIcon("Spirit_Icon");
}

std::vector<RewardIconData> UIRewardIconSet::CreateData(const Model::Reward& reward) {
    // The cache has to be filled first: the map's operator[] below would quietly add an empty
    // sprite for a key it does not hold.
    Bind();
    std::vector<RewardIconData> data;
    if (reward.LordXP() > 0) data.emplace_back(cachedSprites["LordXP"], reward.LordXP());
    if (reward.Gold() > 0) data.emplace_back(cachedSprites["Gold"], reward.Gold());
    if (const auto resource = reward.Resource()) {
        for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood,
                                Model::ResourceType::Iron, Model::ResourceType::Mana}) {
            const int32_t value = resource->GetValue(type);
            if (value > 0) data.emplace_back(AssetAssist::LoadResourceIcon(type), value);
        }
    }
    const auto items = reward.Items();
    if (!items.Equals(nullptr))
        for (const auto& [itemID, count] : items)
            data.emplace_back(AssetAssist::LoadItemIcon(itemID), count);
    return data;
}

void UIRewardIconSet::Setup(const Model::Reward& reward) {
    Bind();
    const std::vector<RewardIconData> data = CreateData(reward);
    // Seven entries give 5, and the last two are dropped; two entries give 2, and icons 2 to 4 are
    // switched off.
    const std::size_t shown = std::min<std::size_t>(data.size(), IconLimit);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        UIRewardIcon* icon = icons[i];
        if (icon == nullptr) continue;
        icon->gameObject()->SetActive(i < shown);
        if (i < shown) icon->Setup(data[i]);
    }
}

// ---- the box ----

void UIRewardBox::Awake() {
    UIMonoObject::Awake();
    closeImage = FindImage("Box_Close");
    openImage = FindImage("Box_Open");
    if (Motor::Transform* effect = FindChild("Effect")) openEffect = effect->gameObject();
    pointLabel = FindLabel("Text", nullptr);
    if (Button* box = FindButton("Group_Box"))
        box->SetAction([this](void*, EventArgs<>&) {
            // The factor is read at the click, so the action set once in Awake serves whichever
            // factor Setup stored last, and a click before any Setup does nothing.
            if (factor && factor->OnClick) factor->OnClick();
        });
}

void UIRewardBox::Setup(std::unique_ptr<UIRewardBoxFactor> value) {
    factor = std::move(value);
    // A null factor leaves the pictures as they were, but clicks and layout updates then do
    // nothing.
    if (!factor) return;
    if (pointLabel != nullptr) pointLabel->SetLabel(std::to_string(factor->Point));
    if (closeImage != nullptr && closeImage->MGUIImage() != nullptr)
        closeImage->MGUIImage()->SetSprite(AssetAssist::LoadSprite(factor->Icon + "_Closed"));
    if (openImage != nullptr && openImage->MGUIImage() != nullptr)
        openImage->MGUIImage()->SetSprite(AssetAssist::LoadSprite(factor->Icon + "_Opened"));
    UpdateLayout();
}

void UIRewardBox::UpdateLayout() {
    if (!factor) return;
    // A callback that was not given counts as "no". The answers are not kept, so UpdateLayout must
    // be called again when they may have changed.
    const bool opened = factor->CheckOpened && factor->CheckOpened();
    if (closeImage != nullptr) closeImage->gameObject()->SetActive(!opened);
    if (openImage != nullptr) openImage->gameObject()->SetActive(opened);
    if (Motor::GameObject* effect = openEffect.Get())
        effect->SetActive(factor->CheckRewardable && factor->CheckRewardable());
}

} // namespace Tarnwick::Skarvo::Client
