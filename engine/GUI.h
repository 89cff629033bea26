#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Texture2D.h"
#include "engine/Vector2.h"
#include "engine/graphics/RenderBackend.h"

namespace Motor {

// The look of one kind of control: a font size in pixels (0: the default) and a fixed width (0: none; the
// vertical scrollbar and its thumb use it).
struct GUIStyle {
    int fontSize = 0;
    float fixedWidth = 0.0f;
};

struct GUISkin {
    GUIStyle box, button, label, toggle, verticalScrollbar, verticalScrollbarThumb;
};

// A small immediate-mode GUI drawn above every canvas, for developer overlays. A pass runs once a frame after
// LateUpdate: each registered drawer calls the controls below, which draw at once and answer this frame's
// click. Positions are screen pixels with the origin at the top left, relative to the innermost group or
// scroll view. A click is the frame's release of the left mouse button or of a touch; the first control under
// it (inside every enclosing group's clip) takes it. Main thread only.
class GUI {
public:
    static inline Color color = Color::white;
    static GUISkin& skin();

    static void Box(Rect position);
    static void Label(Rect position, std::string_view text);
    // True when this frame's click fell on it.
    static bool Button(Rect position, std::string_view text);
    // The value, flipped when clicked.
    static bool Toggle(Rect position, bool value, std::string_view text);
    // One cell per image across the rectangle (a null image leaves its cell plain); the selected index, or
    // the clicked cell's.
    static int Toolbar(Rect position, int selected,
                       const std::vector<std::shared_ptr<const Texture2D>>& images);
    // A box group: drawn as a box; what follows is relative to it and clipped to it until EndGroup.
    static void BeginGroup(Rect position);
    static void EndGroup();
    // A scroll view showing `viewRect` (content coordinates) through `position`, scrolled by the returned
    // position (the mouse wheel over it moves it; kept within the content). A vertical scrollbar of the
    // skin's width is drawn at the right when the content is taller than the view.
    static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect);
    static void EndScrollView();

    // A drawer of the pass, removed when its handle goes.
    class Pass {
    public:
        Pass() = default;
        Pass(Pass&& other) noexcept : id(other.id) { other.id = 0; }
        Pass& operator=(Pass&& other) noexcept;
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();
        bool Active() const { return id != 0; }

    private:
        friend class GUI;
        explicit Pass(long id) : id(id) {}
        long id = 0;
    };
    static Pass AddPass(std::function<void()> draw);

    // Runs every drawer once (the runtime calls it after LateUpdate; tests may call it between frames). The
    // commands of the last pass stay until the next.
    static void RunPass();
    // The drawing commands of the last pass, in screen pixels (origin bottom left), above the canvases.
    static const std::vector<DrawCommand>& Commands();

    // What the last pass drew, one entry per control, in order: kind, rectangle on the screen (origin top
    // left, before clipping), caption, and whether any of it was inside the clip.
    struct Control {
        enum class Kind { Box, Label, Button, Toggle, ToolbarCell };
        Kind kind = Kind::Box;
        Rect rect{};
        std::string text;
        bool visible = true;
        int fontSize = 0;
        Color color = Color::white;
    };
    static const std::vector<Control>& Controls();

    // Drawers, commands, colour and skin back to the start.
    static void Reset();
};

} // namespace Motor
