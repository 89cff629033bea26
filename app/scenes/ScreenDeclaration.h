#pragma once

// What a screen is, said once, beside its class: its popup type (the key of its factory, of the scene's
// lazy slot and of the scene's table of lazy popups), its template, how the template loads, the scenes that
// hold it and how they place it. The scenes' slot tables, the screen factories and the code that opens a
// screen by its type all read these; none writes a screen's type or template again.
//
// A screen whose class sits in a feature declares itself in the class's header. A screen that a scene or a
// feature below its own feature places or opens (the city holds the hero hall's screens, the HUD the shop's)
// is declared in `hud/SceneScreens.h`, where both sides see it; the popups every scene defines, in
// `app/scenes/BaseScreens.h`. docs/architecture.md has the recipe.

#include <cstdint>
#include <string_view>

namespace Tarnwick::Skarvo::Client {

// How a screen is made from its template.
enum class HudScreenLoadKind {
    Popup, // the template under the parent, deactivated at once: the popup exists closed
    UI,    // the template under the parent, left as the template has it
    Bind,  // the screen binder's own loading under the parent (no template path of the slot's own)
    Own,   // the screen's own creation (no template path, no parent)
};

// The scenes whose slot tables hold a screen (a set: a screen may be held by several).
enum class ScreenScene : std::uint8_t {
    None = 0,
    Hud = 1 << 0,   // every HUD scene's slots (the city's and the world's)
    City = 1 << 1,  // the city scene's own screens
    World = 1 << 2, // the world scene's own screens
};

constexpr ScreenScene operator|(ScreenScene a, ScreenScene b) {
    return static_cast<ScreenScene>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

struct ScreenDeclaration {
    std::string_view popupType;
    // Empty for the binders and the screens that make themselves (Bind, Own).
    std::string_view path = {};
    HudScreenLoadKind kind = HudScreenLoadKind::Popup;
    ScreenScene scenes = ScreenScene::None;
    // Entered in the scene's table of lazy popups (SceneServices' popup look-up by type).
    bool inTable = false;
    // Under the scene's main layer (else its popup layer).
    bool mainLayer = false;
    // Under the popup layer of the scene current when it is made (a HUD slot shown over any scene).
    bool currentPopupLayer = false;
    // Switched off once made.
    bool deactivate = false;
    // Its factory keeps no reference to the scene that asks: every HUD scene shares the one screen.
    bool shared = false;

    constexpr bool HeldBy(ScreenScene scene) const {
        return (static_cast<std::uint8_t>(scenes) & static_cast<std::uint8_t>(scene)) != 0;
    }
};

} // namespace Tarnwick::Skarvo::Client
