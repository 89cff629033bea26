#pragma once

// The developer test panel: an overlay drawn with the engine's immediate-mode GUI above everything, with one
// page per ContentTrait shown as icons in a toolbar; each page is a vertical list of rows (labels and
// buttons). Only developer builds compile it. The pages and the test requests they send are in
// DoodlePages.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/MonoObject.h"
#include "engine/GUI.h"
#include "engine/Rect.h"
#include "engine/Texture2D.h"
#include "engine/Vector2.h"

namespace Tarnwick::Skarvo::Model {
class User;
namespace UserComponents {
class UserInventoryComponent;
}
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client::DevPanel {

class DoodleUI : public MonoObject {
public:
    enum class ContentTrait { Cash = 0, Resource = 1, Buff = 2, Building = 3, Item = 4, Alliance = 5 };
    static constexpr const char* ObjectName = "DoodleUI";

    DoodleUI() = default;
    // A copy (the engine's clone) starts without pages.
    DoodleUI(const DoodleUI& other) : MonoObject(other) {}

    // ---- Rows ----

    // A label with its caption. The caption is asked for at every draw, so that it shows live values.
    class ContentItemBase {
    public:
        using NameFunction = std::function<std::string()>;
        explicit ContentItemBase(NameFunction name) : actionName(std::move(name)) {}
        explicit ContentItemBase(std::string name);
        virtual ~ContentItemBase() = default;
        std::string GetActionName() const { return actionName ? actionName() : std::string(); }
        virtual void DrawControl(Motor::Rect rect);

    protected:
        NameFunction actionName;
    };

    // A button over the whole width; pressed while a player is logged in, it runs its handler.
    class ActionContentItem : public ContentItemBase {
    public:
        ActionContentItem(NameFunction name, std::function<void()> handler)
            : ContentItemBase(std::move(name)), Handler(std::move(handler)) {}
        ActionContentItem(std::string name, std::function<void()> handler)
            : ContentItemBase(std::move(name)), Handler(std::move(handler)) {}
        void DrawControl(Motor::Rect rect) override;
        std::function<void()> Handler;
    };

    // The same with an argument handed to the handler.
    template <class T> class ActionContentItemOf : public ContentItemBase {
    public:
        ActionContentItemOf(NameFunction name, std::function<void(T)> handler, T arg)
            : ContentItemBase(std::move(name)), Handler(std::move(handler)), arg(std::move(arg)) {}
        void DrawControl(Motor::Rect rect) override {
            if (Pressed(rect, GetActionName())) Run(Handler, arg);
        }
        std::function<void(T)> Handler;
        const T& Arg() const { return arg; }

    private:
        T arg;
    };

    // A button over the left 70 % and a second one over the right 25 %, each with its handler and argument.
    template <class T> class TwoActionContentItemOf : public ContentItemBase {
    public:
        TwoActionContentItemOf(NameFunction name, std::function<void(T)> handler, T arg,
                               std::string actionName2, std::function<void(T)> handler2, T arg2)
            : ContentItemBase(std::move(name)), Handler(std::move(handler)), Handler2(std::move(handler2)),
              actionName2(std::move(actionName2)), arg(std::move(arg)), arg2(std::move(arg2)) {}
        void DrawControl(Motor::Rect rect) override {
            const auto [first, second] = Split(rect);
            const bool one = Pressed(first, GetActionName());
            const bool two = Pressed(second, actionName2);
            if (one)
                Run(Handler, arg);
            else if (two)
                Run(Handler2, arg2);
        }
        std::function<void(T)> Handler;
        std::function<void(T)> Handler2;

    private:
        std::string actionName2;
        T arg;
        T arg2;
    };

    // Two buttons with plain handlers.
    class TwoActionContentItem : public ContentItemBase {
    public:
        TwoActionContentItem(NameFunction name, std::function<void()> handler, std::string actionName2,
                             std::function<void()> handler2);
        TwoActionContentItem(std::string name, std::function<void()> handler, std::string actionName2,
                             std::function<void()> handler2);
        void DrawControl(Motor::Rect rect) override { two.DrawControl(rect); }

    private:
        TwoActionContentItemOf<int> two;
    };

    // The two buttons' rectangles of a two-action row.
    static std::pair<Motor::Rect, Motor::Rect> Split(Motor::Rect rect);
    // A button that was pressed while a player is logged in.
    static bool Pressed(Motor::Rect rect, const std::string& caption);
    // Runs a handler from copies: an action may rebuild its page's rows, this one among them.
    template <class T> static void Run(std::function<void(T)> handler, T arg) {
        if (handler) handler(std::move(arg));
    }
    static void Run(std::function<void()> handler) {
        if (handler) handler();
    }
    // GameController.CurrentUser, or null before the first login.
    static std::shared_ptr<Model::User> CurrentUserOrNull();

    // ---- Pages ----

    class Content {
    public:
        explicit Content(ContentTrait trait) : Trait(trait) {}
        virtual ~Content() = default;
        const ContentTrait Trait;
        std::vector<std::unique_ptr<ContentItemBase>> ContentItems;
        // When the page's tab is selected.
        virtual void Activate() {}

        void SetOwner(DoodleUI* value) { owner = value; }

    protected:
        static Controller::GameController& Game();
        // The logged-in player, or null.
        static std::shared_ptr<Model::User> CurrentUser();
        static Model::UserComponents::UserInventoryComponent* Inventory();
        void AddContent(std::unique_ptr<ContentItemBase> item) { ContentItems.push_back(std::move(item)); }
        // Minimises the panel (its input block goes), then restarts the client.
        void RequestRestartApp();

    private:
        DoodleUI* owner = nullptr;
    };

    // ---- The panel ----

    // The start-up's panel: a scene object named "DoodleUI" under `parent` with the pages Cash, Resource and
    // Buff, reached by the scenes and the lord settings through DeveloperPanel (hud/DeveloperPanel.h).
    static DoodleUI* Create(Motor::Transform* parent);

    // Adds the page of that trait unless one is there.
    void Add(ContentTrait trait);
    // Removes every page of that trait; the first page is shown.
    void Remove(ContentTrait trait);
    // Lays the panel out and opens it maximised (the game's screens ignore touches meanwhile).
    void Show();
    void Minimize();
    bool Minimized() const { return minimized; }

    // The layout of the current screen and UI camera (Show does it).
    void Layout();
    // One immediate-mode GUI pass.
    void OnGUI();

    const std::vector<std::unique_ptr<Content>>& Contents() const { return contents; }
    int TabIndex() const { return tabIndex; }
    float LineHeight() const { return lineHeight; }
    float UnitWidth() const { return unitWidth; }
    Motor::Rect ScreenSize() const { return screenSize; }
    Motor::Rect IconSize() const { return iconSize; }
    Motor::Rect ToolbarSize() const { return toolbarSize; }
    Motor::Rect UiSize() const { return uiSize; }
    Motor::Rect ContentSize() const { return contentSize; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release();

    std::vector<std::unique_ptr<Content>> contents;
    bool minimized = true;
    bool blocking = false; // holds one UI input block while maximised
    float doodleSize = 0.7f;
    Motor::Rect screenSize{};
    float lineHeight = 0.0f;
    float unitWidth = 0.0f;
    Motor::Rect iconSize{};
    Motor::Rect toolbarSize{};
    Motor::Rect uiSize{};
    Motor::Rect contentSize{};
    std::vector<std::shared_ptr<const Motor::Texture2D>> icons;
    Motor::Vector2 scrollPos{};
    int tabIndex = 0;
    std::unique_ptr<Motor::GUI::Pass> pass;
};

} // namespace Tarnwick::Skarvo::Client::DevPanel
