/*
 * Keeps an immediate-mode overlay in one static state: drawers run once per pass, and their calls
 * append draw commands and control records while using up the pass's click and wheel. RunPass
 * clears the last results, reads the input, then calls the drawers in the order they were added.
 * Controls move their rectangle to screen space through the innermost frame, record it, draw it
 * clipped to that frame and, if clickable, test the click. Layout is worked out with the origin at
 * the top left and flipped when a command is built.
 */
#include "engine/GUI.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/FontMetrics.h"

namespace Motor {

namespace {

// Above every canvas order.
constexpr int kSortingOrder = 1 << 20;
constexpr int kDefaultFontSize = 14;
constexpr float kWheelStep = 40.0f; // per notch

struct Frame {
    Vector2 origin{}; // top left of the frame's content on the screen
    Rect clip{};      // on the screen, origin top left
    bool box = true;  // a group (false: a scroll view)
};

struct GuiState {
    GUISkin skin;
    // Starts at 1 because id 0 marks a handle without a drawer. Ids only count up, so the map's
    // key order is the order of adding.
    long nextPass = 1;
    std::map<long, std::function<void()>> passes;
    std::vector<DrawCommand> commands;
    std::vector<GUI::Control> controls;
    std::vector<Frame> frames;
    std::optional<Vector2> click; // this pass's, on the screen (origin top left); taken by one control
    Vector2 mouse{};
    float wheel = 0.0f;
    bool inPass = false;
};

GuiState& S() {
    static GuiState state;
    return state;
}

std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow, -1 if it cannot start a
        // sequence. For the bytes C3 A9, extra is 1, the lead keeps 3, and (3 << 6) | 0x29 gives
        // U+00E9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) bad = true;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(bad ? U'?' : cp);
        // After a broken sequence only the lead byte is skipped, so a valid character right behind
        // it is still decoded.
        i += bad ? 1 : static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give a size of zero, never a negative one; callers test the size
    // for emptiness.
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

const Frame& Top() {
    auto& s = S();
    // The root frame is made on demand, covering the whole screen, so a control also works right
    // after the frames were cleared. The returned reference does not outlast a push onto the
    // frames.
    if (s.frames.empty()) {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        s.frames.push_back(Frame{{0.0f, 0.0f}, Rect(0.0f, 0.0f, w, h), true});
    }
    return s.frames.back();
}

Rect OnScreen(Rect position) {
    const Frame& top = Top();
    return Rect(position.x + top.origin.x, position.y + top.origin.y, position.width, position.height);
}

// A screen rectangle (origin top left) in the frame's pixels (origin bottom left).
Rect Flip(Rect r) {
    // On a screen 1920 high, y 100 with height 50 becomes 1920 - 100 - 50 = 1770, the rectangle's
    // bottom edge measured from below.
    return Rect(r.x, static_cast<float>(Screen::height()) - r.y - r.height, r.width, r.height);
}

Color Tint(Color c) {
    const Color g = GUI::color;
    return Color(c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a);
}

void Quad(Rect screen, Color color, std::shared_ptr<const Texture2D> texture = nullptr) {
    const Rect clip = Top().clip;
    // Nothing of it would show, so no command is added. This also drops rectangles of no size.
    if (Intersect(screen, clip).width <= 0.0f || Intersect(screen, clip).height <= 0.0f) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.sortingOrder = kSortingOrder;
    cmd.clipped = true;
    cmd.clip = Flip(clip);
    cmd.texture = std::move(texture);
    const Rect r = Flip(screen);
    const Color c = Tint(color);
    // The texture's v runs from 0 at the top edge to 1 at the bottom, against the flipped y, so
    // images stand upright.
    const DrawVertex bl{{r.xMin(), r.yMin()}, c, {0.0f, 1.0f}}, tl{{r.xMin(), r.yMax()}, c, {0.0f, 0.0f}},
        tr{{r.xMax(), r.yMax()}, c, {1.0f, 0.0f}}, br{{r.xMax(), r.yMin()}, c, {1.0f, 1.0f}};
    cmd.vertices = {bl, tl, tr, bl, tr, br};
    S().commands.push_back(std::move(cmd));
}

void Text(Rect screen, std::string_view text, int fontSize, TextAnchor alignment) {
    if (text.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.sortingOrder = kSortingOrder;
    cmd.clipped = true;
    cmd.clip = Flip(Top().clip);
    cmd.text = Decode(text);
    cmd.fontSize = static_cast<float>(fontSize > 0 ? fontSize : kDefaultFontSize);
    cmd.alignment = alignment;
    cmd.rect = Flip(screen);
    cmd.color = Tint(Color::white);
    S().commands.push_back(std::move(cmd));
}

// The size a caption is drawn at: the style's, or smaller where the caption would run past its control's
// sides, so that a long caption stays whole.
int Fitted(std::string_view text, int fontSize, float width) {
    const int size = fontSize > 0 ? fontSize : kDefaultFontSize;
    // When nothing has to shrink, the caller's size is returned as it came, even 0; Text puts in
    // the default later.
    if (text.empty() || width <= 0.0f) return fontSize;
    float wide = 0.0f;
    for (const char32_t c : Decode(text))
        wide += FontMetrics::Current().Advance(c, static_cast<float>(size));
    const float room = width - 8.0f;
    if (wide <= room || room <= 0.0f) return fontSize;
    // A caption 200 wide at size 14 in a control 108 wide has room for 100, so it gets 14 * 100 /
    // 200 = 7. The result is rounded down and is at least 1.
    return std::max(1, static_cast<int>(static_cast<float>(size) * room / wide));
}

void Record(GUI::Control::Kind kind, Rect screen, std::string_view text, int fontSize) {
    // A control scrolled or clipped out of sight is still recorded, with its visible flag false.
    const Rect seen = Intersect(screen, Top().clip);
    S().controls.push_back(GUI::Control{kind, screen, std::string(text),
                                        seen.width > 0.0f && seen.height > 0.0f, fontSize, GUI::color});
}

// Whether this pass's click fell on the rectangle (inside the clip); the click is then used up.
bool Clicked(Rect screen) {
    auto& s = S();
    if (!s.click) return false;
    if (!screen.Contains(*s.click) || !Top().clip.Contains(*s.click)) return false;
    // Using the click up here makes call order decide between overlapping controls: the first one
    // called gets it.
    s.click.reset();
    return true;
}

const Color kBox{0.0f, 0.0f, 0.0f, 0.6f};
const Color kButton{0.3f, 0.3f, 0.3f, 0.95f};
const Color kSelected{0.55f, 0.55f, 0.55f, 0.95f};
const Color kTrack{0.15f, 0.15f, 0.15f, 0.8f};

} // namespace

GUISkin& GUI::skin() {
    return S().skin;
}

void GUI::Box(Rect position) {
    const Rect r = OnScreen(position);
    Record(Control::Kind::Box, r, {}, 0);
    Quad(r, kBox);
}

void GUI::Label(Rect position, std::string_view text) {
    const Rect r = OnScreen(position);
    const int size = Fitted(text, S().skin.label.fontSize, r.width);
    Record(Control::Kind::Label, r, text, size);
    Text(r, text, size, TextAnchor::MiddleLeft);
}

bool GUI::Button(Rect position, std::string_view text) {
    const Rect r = OnScreen(position);
    const int size = Fitted(text, S().skin.button.fontSize, r.width);
    Record(Control::Kind::Button, r, text, size);
    Quad(r, kButton);
    Text(r, text, size, TextAnchor::MiddleCenter);
    return Clicked(r);
}

bool GUI::Toggle(Rect position, bool value, std::string_view text) {
    const Rect r = OnScreen(position);
    Record(Control::Kind::Toggle, r, text, S().skin.toggle.fontSize);
    // The mark is a square as high as the control, or as wide if that is less; the caption takes
    // what remains. A click anywhere on the control flips the value.
    const float side = std::min(r.height, r.width);
    Quad(Rect(r.x, r.y, side, side), value ? kSelected : kButton);
    Text(Rect(r.x + side + 4.0f, r.y, std::max(0.0f, r.width - side - 4.0f), r.height), text,
         S().skin.toggle.fontSize, TextAnchor::MiddleLeft);
    return Clicked(r) ? !value : value;
}

int GUI::Toolbar(Rect position, int selected, const std::vector<std::shared_ptr<const Texture2D>>& images) {
    if (images.empty()) return selected;
    const Rect r = OnScreen(position);
    const float cell = r.width / static_cast<float>(images.size());
    int result = selected;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Rect c(r.x + cell * static_cast<float>(i), r.y, cell, r.height);
        Record(Control::Kind::ToolbarCell, c, std::to_string(i), 0);
        // The highlight follows the index passed in, so a cell clicked now is lit once the caller
        // passes the returned index back.
        Quad(c, static_cast<int>(i) == selected ? kSelected : kButton);
        if (images[i]) {
            // The image fits the cell's height, centred, its aspect kept.
            const float w = images[i]->width(), h = images[i]->height();
            // A 50 x 100 image in a 100 x 40 cell gets min(2, 0.4) = 0.4 and is drawn 20 x 40, 40
            // from the cell's left. An image without size gets scale 0 and is not drawn.
            const float scale = h > 0.0f && w > 0.0f ? std::min(c.width / w, c.height / h) : 0.0f;
            const Rect pic(c.x + (c.width - w * scale) * 0.5f, c.y + (c.height - h * scale) * 0.5f, w * scale,
                           h * scale);
            Quad(pic, Color::white, images[i]);
        }
        if (Clicked(c)) result = static_cast<int>(i);
    }
    return result;
}

void GUI::BeginGroup(Rect position) {
    const Rect r = OnScreen(position);
    Record(Control::Kind::Box, r, {}, 0);
    Quad(r, kBox);
    // Cutting with the enclosing clip keeps nested groups from drawing or taking clicks outside
    // their parents.
    const Rect clip = Intersect(r, Top().clip);
    S().frames.push_back(Frame{{r.x, r.y}, clip, true});
}

void GUI::EndGroup() {
    auto& frames = S().frames;
    // The root frame stays, so a surplus EndGroup does nothing.
    if (frames.size() > 1) frames.pop_back();
}

Vector2 GUI::BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect) {
    auto& s = S();
    const Rect r = OnScreen(position);
    const float bar =
        s.skin.verticalScrollbar.fixedWidth > 0.0f ? s.skin.verticalScrollbar.fixedWidth : 16.0f;
    const float maxY = std::max(0.0f, viewRect.height - r.height);
    const float maxX = std::max(0.0f, viewRect.width - r.width);
    Vector2 scroll = scrollPosition;
    if (s.wheel != 0.0f && r.Contains(s.mouse) && Top().clip.Contains(s.mouse)) {
        scroll.y -= s.wheel / Input::kWheelNotch * kWheelStep;
        // The wheel is used up by the first view under the mouse. With nested views that is the
        // outer one, since it begins first.
        s.wheel = 0.0f;
    }
    scroll.x = std::clamp(scroll.x, 0.0f, maxX);
    // Clamping on every call also pulls the position back when the content has become shorter
    // since the last pass.
    scroll.y = std::clamp(scroll.y, 0.0f, maxY);
    if (maxY > 0.0f) {
        const Rect track(r.xMax() - bar, r.y, bar, r.height);
        Quad(track, kTrack);
        const float thumbWidth =
            s.skin.verticalScrollbarThumb.fixedWidth > 0.0f ? s.skin.verticalScrollbarThumb.fixedWidth : bar;
        // The thumb's share of the track is the view's share of the content, but at least the
        // bar's width. With a view 200 high, content 800 and scroll 300, the thumb is 50 high and
        // starts at 150 * 300 / 600 = 75. A click above it pages to 300 - 200 = 100.
        const float thumbHeight = std::max(bar, r.height * r.height / viewRect.height);
        const float thumbY = r.y + (r.height - thumbHeight) * (scroll.y / maxY);
        Quad(Rect(r.xMax() - bar + (bar - thumbWidth) * 0.5f, thumbY, thumbWidth, thumbHeight), kSelected);
        // A click on the track pages towards it.
        if (s.click && track.Contains(*s.click) && Top().clip.Contains(*s.click)) {
            scroll.y = std::clamp(scroll.y + (s.click->y < thumbY ? -r.height : r.height), 0.0f, maxY);
            s.click.reset();
        }
    }
    const Rect clip = Intersect(r, Top().clip);
    // Places the content point viewRect + scroll at the view's top left corner. With r.y 100,
    // viewRect.y 0 and scroll 300 the origin is -200, so content at y 320 shows at 120.
    s.frames.push_back(Frame{{r.x - viewRect.x - scroll.x, r.y - viewRect.y - scroll.y}, clip, false});
    return scroll;
}

void GUI::EndScrollView() {
    EndGroup();
}

GUI::Pass& GUI::Pass::operator=(Pass&& other) noexcept {
    if (this != &other) {
        // The drawer held so far is removed before the other's id is taken over; otherwise it
        // would keep running with no handle to remove it.
        if (id != 0) S().passes.erase(id);
        id = other.id;
        other.id = 0;
    }
    return *this;
}

GUI::Pass::~Pass() {
    if (id != 0) S().passes.erase(id);
}

GUI::Pass GUI::AddPass(std::function<void()> draw) {
    auto& s = S();
    const long id = s.nextPass++;
    s.passes.emplace(id, std::move(draw));
    return Pass(id);
}

void GUI::RunPass() {
    auto& s = S();
    // A drawer that calls RunPass gets an immediate return, so the lists being filled are not
    // cleared under it.
    if (s.inPass) return;
    s.inPass = true;
    s.commands.clear();
    s.controls.clear();
    s.frames.clear();
    const float height = static_cast<float>(Screen::height());
    // Input counts y from the bottom, the controls from the top: 1900 on a screen 1920 high
    // becomes 20.
    s.mouse = Vector2(Input::mousePosition.x, height - Input::mousePosition.y);
    s.wheel = Input::mouseScrollDelta.y;
    s.click.reset();
    // While there are touches the click is a touch's end: the window also gives the mouse's left button as
    // a touch, whose end comes a frame after its button's release when both fell in one frame, and one
    // press must not click twice. The mouse's release counts only without touches.
    if (Input::touchCount() > 0) {
        for (const auto& touch : Input::touches)
            if (touch.phase == TouchPhase::Ended) {
                s.click = Vector2(touch.position.x, height - touch.position.y);
                break;
            }
    } else if (Input::GetMouseButtonUp(0)) {
        s.click = s.mouse;
    }
    // A drawer may add or remove drawers: the ids of this pass are taken first.
    std::vector<long> ids;
    for (const auto& [id, draw] : s.passes)
        ids.push_back(id);
    for (long id : ids) {
        auto found = s.passes.find(id);
        // An earlier drawer of this pass may have removed this one.
        if (found == s.passes.end()) continue;
        // A copy, because a drawer may drop its own handle, which would destroy the stored
        // function while it runs.
        const auto draw = found->second;
        const Color before = color;
        // Groups or scroll views left open by one drawer, for instance through an exception, must
        // not shift or clip the next.
        s.frames.clear();
        // A failing drawer is logged as a behaviour's failure is; the others still draw.
        try {
            draw();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        color = before;
    }
    s.frames.clear();
    // A click that no control took ends with the pass.
    s.click.reset();
    s.inPass = false;
}

const std::vector<DrawCommand>& GUI::Commands() {
    return S().commands;
}

const std::vector<GUI::Control>& GUI::Controls() {
    return S().controls;
}

void GUI::Reset() {
    auto& s = S();
    // The id counter is not set back, so a handle from before the reset erases nothing when it
    // goes, rather than a newer drawer.
    s.passes.clear();
    s.commands.clear();
    s.controls.clear();
    s.frames.clear();
    s.click.reset();
    s.skin = GUISkin{};
    color = Color::white;
}

} // namespace Motor
