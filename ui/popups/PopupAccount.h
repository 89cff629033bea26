/*
 * Looks up three buttons in Awake through one shared helper and caches them for the getters, while
 * SetUp only opens the popup through the base class.
 */
#pragma once

#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Client {

// The account popup: three sign-in buttons under "Group_Toast" whose clicks do nothing yet.
class PopupAccount : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Setting/Popup_Account";

    PopupAccount() = default;
    // Only the base is copied. The button caches start out default-constructed and are filled by
    // the copy's own Awake, so they are not taken from the other popup.
    PopupAccount(const PopupAccount& other) : SemiPopupBase(other) {}

    void Awake() override {
        SemiPopupBase::Awake();
        Motor::Transform* group = FindChild("Group_Toast");
        // Gives null when the group, the item or its button is missing, so each lookup runs only
        // with a parent that was found.
        auto wire = [&](const char* item) -> Button* {
            Motor::Transform* holder = group != nullptr ? FindChild(item, group) : nullptr;
            Button* button = holder != nullptr ? FindButton("Btn", holder) : nullptr;
            if (button != nullptr) button->SetAction([](void*, EventArgs<>&) {});
            return button;
        };
        facebookButton = wire("Facebook_Item");
        googleButton = wire("Google_Item");
        twitterButton = wire("Twitter_Item");
    }
    void SetUp() { OpenPopupMenu(); }
    Button* FacebookButton() const { return facebookButton.Get(); }
    Button* GoogleButton() const { return googleButton.Get(); }
    Button* TwitterButton() const { return twitterButton.Get(); }

private:
    UICache<Button> facebookButton;
    UICache<Button> googleButton;
    UICache<Button> twitterButton;
};

} // namespace Tarnwick::Skarvo::Client
