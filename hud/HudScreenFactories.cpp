/*
 * Maps popup types to the functions that make their screens, in one table for the whole process.
 * Registration fills that table and, for declared screens, a separate list of declarations. Create
 * later looks up the type a load asks for and runs its factory, or returns null when there is
 * none. ConnectSceneServices routes the scene manager's popup loads into the same Create, so they
 * draw on the same factories.
 */
#include "hud/HudScreenFactories.h"

#include <stdexcept>
#include <utility>

#include "app/scenes/SceneServices.h"
#include "core/LogAssist.h"

namespace Tarnwick::Skarvo::Client {

HudScreenFactories& HudScreenFactories::Current() {
    static HudScreenFactories current;
    return current;
}

void HudScreenFactories::Register(std::string_view popupType, Factory factory) {
    if (!factory)
        throw std::invalid_argument("HudScreenFactories: no factory given for \"" + std::string(popupType) +
                                    "\"");
    auto [it, added] = factories.try_emplace(std::string(popupType), std::move(factory));
    if (!added)
        throw std::logic_error("HudScreenFactories: \"" + std::string(popupType) +
                               "\" is registered already");
    // A type that comes back after it was missing is reported again should it go missing again.
    if (auto missing = reportedMissing.find(popupType); missing != reportedMissing.end())
        reportedMissing.erase(missing);
}

void HudScreenFactories::Register(std::initializer_list<DeclaredFactory> screens) {
    for (const DeclaredFactory& declared : screens) {
        if (declared.screen == nullptr)
            throw std::invalid_argument("HudScreenFactories: a screen without its declaration");
        const ScreenDeclaration& screen = *declared.screen;
        // Declarations are compared by address: the same object registered again is accepted and
        // not listed twice, while a second object with an equal type throws. The list keeps the
        // pointer, so a declaration must outlive its entry.
        if (const ScreenDeclaration* known = DeclarationOf(screen.popupType); known == nullptr)
            declarations.push_back(&screen);
        else if (known != &screen)
            throw std::logic_error("HudScreenFactories: \"" + std::string(screen.popupType) +
                                   "\" is declared twice");
        // Has is asked first because the single-type Register throws on a type that is already
        // present.
        if (!Has(screen.popupType)) Register(screen.popupType, declared.make);
    }
}

const ScreenDeclaration* HudScreenFactories::DeclarationOf(std::string_view popupType) const {
    for (const ScreenDeclaration* screen : declarations)
        if (screen->popupType == popupType) return screen;
    return nullptr;
}

// Only the factory goes; the declaration stays, so DeclarationOf can still find a type for which
// Has is false.
void HudScreenFactories::Unregister(std::string_view popupType) {
    if (auto it = factories.find(popupType); it != factories.end()) factories.erase(it);
}

bool HudScreenFactories::Has(std::string_view popupType) const {
    return factories.find(popupType) != factories.end();
}

void HudScreenFactories::Clear() {
    factories.clear();
    reportedMissing.clear();
    declarations.clear();
}

Motor::Component* HudScreenFactories::Create(const HudScreenLoad& load) {
    auto it = factories.find(load.popupType);
    if (it == factories.end()) {
        // emplace reports true only when the type was not in the set, so later misses stay silent
        // until Register or Clear takes it out.
        if (reportedMissing.emplace(load.popupType).second)
            LogAssist::Warning("No screen factory for {0}: its slot stays empty", {load.popupType});
        return nullptr;
    }
    // The factory may register or unregister others: call a copy.
    const Factory factory = it->second;
    return factory(load);
}

void HudScreenFactories::ConnectSceneServices() {
    // The table is read at each load, so factories registered after this call are found too. These
    // loads carry a null scene.
    SceneServices::Current().LoadPopupUI = [](std::string_view popupType, std::string_view path,
                                              Motor::Transform* popupLayer) -> Motor::Component* {
        return Current().Create(
            HudScreenLoad{popupType, path, popupLayer, HudScreenLoadKind::Popup, nullptr});
    };
}

} // namespace Tarnwick::Skarvo::Client
