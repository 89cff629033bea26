#pragma once

// The factories of the screens the HUD scenes create on first use. The screens themselves belong to the
// feature libraries above the HUD, which the HUD may not include: the composition root (or a feature, through
// it) registers one factory per popup type here, and a scene's lazy slot asks for its type when it is first
// read. A type without a factory gives no screen; that is logged once per type. The same table answers the
// scene manager's loads of the popups every scene defines (SceneServices::LoadPopupUI). Main thread only.

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "ui/popups/UIManager.h"

namespace Motor {
class Component;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

class HudScene;

// What a factory is asked to make.
struct HudScreenLoad {
    std::string_view popupType;
    std::string_view path; // empty for Bind and Own
    Motor::Transform* parent = nullptr;
    HudScreenLoadKind kind = HudScreenLoadKind::Popup;
    // The HUD scene whose slot is read; null for the popups every scene defines, and for the factories
    // that all HUD scenes share (they keep no reference to a scene).
    HudScene* scene = nullptr;
};

class HudScreenFactories {
public:
    // Makes the screen (and does its wiring to the scene); null when it cannot be made.
    using Factory = std::function<Motor::Component*(const HudScreenLoad& load)>;

    static HudScreenFactories& Current();

    // A type registered twice is a wiring fault: std::logic_error. An empty factory: std::invalid_argument.
    void Register(std::string_view popupType, Factory factory);
    // The plain factory of a screen class T: its template loaded by the slot's kind, no wiring.
    template <class T> void Register(std::string_view popupType) {
        Register(popupType, [](const HudScreenLoad& load) -> Motor::Component* { return Load<T>(load); });
    }
    // A declared screen and its factory; `Plain<T>()` for a class whose template is all it needs.
    struct DeclaredFactory {
        const ScreenDeclaration* screen;
        Factory make;
    };
    // Registers the factory of each declared screen whose type has none yet (one installed before, as a
    // test's stand-in, stays) and keeps the declaration for Declarations(). Two declarations of one type
    // are a wiring fault: std::logic_error.
    void Register(std::initializer_list<DeclaredFactory> screens);
    // The plain factory of T, declared by its `Screen`: its template loaded by the declaration's kind.
    template <class T> static DeclaredFactory Plain() { return Declared<T>(T::Screen); }
    // The plain factory of T for a screen declared elsewhere (a class made for another's declaration).
    template <class T> static DeclaredFactory Declared(const ScreenDeclaration& screen) {
        return {&screen, [declared = &screen](const HudScreenLoad& load) -> Motor::Component* {
                    return Load<T>(AsDeclared(load, *declared));
                }};
    }
    // The load with the declaration's own template and kind (the asking scene's parent and scene kept).
    static HudScreenLoad AsDeclared(const HudScreenLoad& load, const ScreenDeclaration& screen) {
        HudScreenLoad own = load;
        own.path = screen.path;
        own.kind = screen.kind;
        return own;
    }

    // Every declared screen registered, in the order of registration: what the screen checks walk.
    const std::vector<const ScreenDeclaration*>& Declarations() const { return declarations; }
    // The declaration registered for the type; null for none.
    const ScreenDeclaration* DeclarationOf(std::string_view popupType) const;

    void Unregister(std::string_view popupType);
    bool Has(std::string_view popupType) const;
    void Clear();

    // The factory's screen for the load; null (logged the first time for that type) without a factory.
    Motor::Component* Create(const HudScreenLoad& load);

    // The template of the load with T on its root, by the load's kind (Popup or UI; the other kinds make
    // nothing here): what a plain factory does.
    template <class T> static T* Load(const HudScreenLoad& load) {
        if (!UIManager::Verify()) return nullptr;
        switch (load.kind) {
        case HudScreenLoadKind::Popup:
            return UIManager::Instance()->LoadPopupUI<T>(load.path, load.parent, true);
        case HudScreenLoadKind::UI:
            return UIManager::Instance()->LoadUI<T>(load.path, load.parent);
        default:
            return nullptr;
        }
    }

    // Installs SceneServices::LoadPopupUI: the popups every scene defines come from this table, as popups.
    static void ConnectSceneServices();

private:
    std::map<std::string, Factory, std::less<>> factories;
    std::set<std::string, std::less<>> reportedMissing;
    std::vector<const ScreenDeclaration*> declarations;
};

} // namespace Tarnwick::Skarvo::Client
