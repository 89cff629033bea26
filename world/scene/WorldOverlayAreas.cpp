/*
 * Measures, in screen pixels, what the world HUD covers, so that menus and labels on the map can
 * keep clear of it. The three functions walk the HUD's graphics and share one test of what counts
 * as drawn: active and enabled, an alpha of at least 0.05 and a rectangle with a size. They keep
 * no state, so a result describes the layout of the moment and has to be asked for again once the
 * HUD changes.
 */
#include "world/scene/WorldOverlayAreas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/UIBaseHUD.h"

namespace Tarnwick::Skarvo::Client {

// Starts from the whole screen and lets each band push one edge inward, so a null HUD or a hidden
// group leaves that edge at the screen's border. On a screen 1000 high, a top graphic with yMin
// 880 and a bottom one with yMax 120 leave 120 to 880.
Motor::Rect HudFreeArea(UIBaseHUD* hud) {
    const float width = static_cast<float>(Motor::Screen::width());
    const float height = static_cast<float>(Motor::Screen::height());
    float top = height, bottom = 0.0f;
    // A band is what the HUD draws in its top or bottom group within the outer two fifths of the screen.
    auto band = [&](const char* group, bool upper) {
        Motor::Transform* node = hud != nullptr ? hud->transform()->Find(group) : nullptr;
        if (node == nullptr || !node->gameObject()->activeInHierarchy()) return;
        for (Motor::Graphic* graphic : node->GetComponentsInChildren<Motor::Graphic>()) {
            if (!graphic->isActiveAndEnabled() || graphic->color.a < 0.05f ||
                graphic->rectTransform() == nullptr)
                continue;
            const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*graphic->rectTransform());
            if (r.width <= 0 || r.height <= 0 || r.xMax() <= 0 || r.xMin() >= width) continue;
            // Y grows upward, so the lowest yMin in the top group wins. At height 1000, a top
            // graphic reaching down to 550 is left out, as it passes the limit of 600.
            if (upper && r.yMin() > height * 0.6f && r.yMin() < height) top = std::min(top, r.yMin());
            if (!upper && r.yMax() < height * 0.4f && r.yMax() > 0) bottom = std::max(bottom, r.yMax());
        }
    };
    band("Group_Top", true);
    band("Group_Bottom", false);
    return Motor::Rect::MinMaxRect(0.0f, bottom, width, top);
}

std::vector<Motor::Rect> HudButtonAreas(UIBaseHUD* hud) {
    std::vector<Motor::Rect> areas;
    if (hud == nullptr || !hud->gameObject()->activeInHierarchy()) return areas;
    const float width = static_cast<float>(Motor::Screen::width());
    const float height = static_cast<float>(Motor::Screen::height());
    for (Motor::Button* button : hud->GetComponentsInChildren<Motor::Button>()) {
        if (!button->isActiveAndEnabled()) continue;
        bool drawn = false;
        Motor::Rect area;
        for (Motor::Graphic* graphic : button->GetComponentsInChildren<Motor::Graphic>()) {
            if (!graphic->isActiveAndEnabled() || graphic->color.a < 0.05f ||
                graphic->rectTransform() == nullptr)
                continue;
            const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*graphic->rectTransform());
            if (r.width <= 0 || r.height <= 0) continue;
            // The first drawn graphic sets the box and later ones widen it; the flag keeps the
            // default Rect out of the union.
            area = drawn ? Motor::Rect::MinMaxRect(
                               std::min(area.xMin(), r.xMin()), std::min(area.yMin(), r.yMin()),
                               std::max(area.xMax(), r.xMax()), std::max(area.yMax(), r.yMax()))
                         : r;
            drawn = true;
        }
        // A backdrop that takes taps over the whole screen is no button drawn over the map. A button's art
        // keeps a margin inside its box: what it covers is the box less an eighth on each side.
        if (!drawn || (area.width >= width * 0.5f && area.height >= height * 0.5f)) continue;
        // An 80 by 80 box at the origin becomes 10 to 70 on both axes.
        areas.push_back(Motor::Rect::MinMaxRect(area.xMin() + area.width / 8, area.yMin() + area.height / 8,
                                                area.xMax() - area.width / 8, area.yMax() - area.height / 8));
    }
    return areas;
}

std::vector<Motor::Rect> HudDrawnAreas(UIBaseHUD* hud) {
    std::vector<Motor::Rect> areas;
    if (hud == nullptr || !hud->gameObject()->activeInHierarchy()) return areas;
    const float width = static_cast<float>(Motor::Screen::width());
    const float height = static_cast<float>(Motor::Screen::height());
    for (Motor::Graphic* graphic : hud->GetComponentsInChildren<Motor::Graphic>()) {
        if (!graphic->isActiveAndEnabled() || graphic->color.a < 0.05f || graphic->rectTransform() == nullptr)
            continue;
        // A text without characters still has a rectangle, which would hide labels under nothing.
        if (auto* text = dynamic_cast<Motor::Text*>(graphic); text != nullptr && text->text().empty())
            continue;
        const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*graphic->rectTransform());
        if (r.width <= 0 || r.height <= 0 || r.xMax() <= 0 || r.xMin() >= width || r.yMax() <= 0 ||
            r.yMin() >= height)
            continue;
        // Both sides must reach half the screen: a low bar across the full width stays in the
        // list.
        if (r.width >= width * 0.5f && r.height >= height * 0.5f) continue;
        areas.push_back(r);
    }
    return areas;
}

} // namespace Tarnwick::Skarvo::Client
