/*
 * Opens and closes a full-screen popup by adding two effects to the base menu's own steps: the
 * sound manager is told of the state, and the scene's main layer is turned off and on again. Awake
 * looks up the title and the back button once, and both are used only when found. The back button
 * and every other close meet in ClosePopupMenu, so the effects are undone in one place.
 */
#include "ui/popups/FullPopupBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/sound/SoundManager.h"
#include "core/LogAssist.h"
#include "ui/controls/UISound.h"

namespace Tarnwick::Skarvo::Client {

namespace {

void SetFullPopup(bool open) {
    if (SoundManager::Verify()) SoundManager::Instance()->SetFullPopup(open);
}

// The simple name of an object's run-time class.
std::string RuntimeTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. When it
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // Keeps what follows the last "::", so "A::B::Shop" gives "Shop".
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

} // namespace

void FullPopupBase::Awake() {
    PopupMenuBase::Awake();
    if (Motor::Transform* top = FindChild("Group_Top")) {
        title = FindLabel("Text", top);
        backButton = FindButton("Btn", top);
        if (Button* back = backButton.Get())
            back->SetAction([this](void*, EventArgs<>&) { ClickBackButton(); });
    }
}

void FullPopupBase::OpenPopup(std::string_view text) {
    if (Label* label = title.Get()) label->SetLabel(text);
    OpenPopupMenu();
}

void FullPopupBase::OpenPopupMenu() {
    if (IsOpen) {
        LogAssist::Warning("OpenPopupMenu( " + RuntimeTypeName(typeid(*this)) + " ) is aready requested.");
        return;
    }
    PopupMenuBase::OpenPopupMenu();
    SetFullPopup(true);
    DisableMainLayer();
}

void FullPopupBase::ClosePopupMenu() {
    PopupMenuBase::ClosePopupMenu();
    // The main layer is requested back before Closed is raised, so handlers run after that
    // request.
    EnableMainLayer();
    EventArgs<> args;
    Closed.Invoke(this, args);
    SetFullPopup(false);
}

void FullPopupBase::ClickBackButton() {
    ClosePopupMenu();
    UISound::PlayPopEffect("UI_Cancel", 1.0f);
}

} // namespace Tarnwick::Skarvo::Client
