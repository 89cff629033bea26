#pragma once

// A small screen built in code for the drawing tests and the drawing benchmark: an overlay canvas over
// the whole screen (world units = screen pixels, origin at the bottom left) and helpers that place
// images and labels on it by their centre in screen pixels.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace MotorTest {

class SampleScreen {
public:
    explicit SampleScreen(int sortingOrder = 0, const char* name = "Canvas") {
        Motor::GameObject* g = Motor::GameObject::CreateUI(name);
        auto* rt = static_cast<Motor::RectTransform*>(g->transform());
        const float w = static_cast<float>(Motor::Screen::width()),
                    h = static_cast<float>(Motor::Screen::height());
        rt->SetSizeDelta(Motor::Vector2(w, h));
        rt->SetPosition(Motor::Vector3(w / 2, h / 2, 0));
        canvas = g->AddComponent<Motor::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
    }

    // A rectangle of `size` centred at `centre` (screen pixels) under `parent` (the canvas by default).
    Motor::GameObject* Place(const std::string& name, Motor::Vector2 centre, Motor::Vector2 size,
                             Motor::Transform* parent = nullptr) const {
        Motor::GameObject* g = Motor::GameObject::CreateUI(name);
        auto* rt = static_cast<Motor::RectTransform*>(g->transform());
        g->transform()->SetParent(parent != nullptr ? parent : canvas->transform(), false);
        // Anchored at the parent's bottom left, so positions are offsets from there.
        rt->SetAnchorMin(Motor::Vector2(0, 0));
        rt->SetAnchorMax(Motor::Vector2(0, 0));
        rt->SetSizeDelta(size);
        Motor::Vector2 origin{};
        if (parent != nullptr) {
            const auto* prt = static_cast<const Motor::RectTransform*>(parent);
            origin = AbsoluteBottomLeft(prt);
        }
        rt->SetAnchoredPosition(centre - origin);
        return g;
    }

    Motor::Image* AddImage(const std::string& name, Motor::Vector2 centre, Motor::Vector2 size,
                           Motor::Color color, Motor::Transform* parent = nullptr) const {
        auto* image = Place(name, centre, size, parent)->AddComponent<Motor::Image>();
        image->color = color;
        return image;
    }

    Motor::Text* AddLabel(const std::string& name, Motor::Vector2 centre, Motor::Vector2 size,
                          std::string text, int fontSize, Motor::Color color,
                          Motor::Transform* parent = nullptr) const {
        auto* label = Place(name, centre, size, parent)->AddComponent<Motor::Text>();
        label->SetText(std::move(text));
        label->fontSize = fontSize;
        label->color = color;
        label->alignment = Motor::TextAnchor::MiddleCenter;
        return label;
    }

    // A texture of solid cells side by side and a sprite per cell.
    static std::vector<std::shared_ptr<const Motor::Sprite>> Atlas(const std::vector<Motor::Color>& cells,
                                                                   int cell = 8) {
        const int w = cell * static_cast<int>(cells.size());
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(cell) * 4);
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < w; ++x) {
                const Motor::Color c = cells[static_cast<std::size_t>(x / cell)];
                std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                         static_cast<std::size_t>(x)) *
                                        4];
                p[0] = static_cast<std::uint8_t>(c.r * 255), p[1] = static_cast<std::uint8_t>(c.g * 255);
                p[2] = static_cast<std::uint8_t>(c.b * 255), p[3] = static_cast<std::uint8_t>(c.a * 255);
            }
        auto texture = std::make_shared<const Motor::Texture2D>("SampleAtlas", w, cell, std::move(rgba));
        std::vector<std::shared_ptr<const Motor::Sprite>> sprites;
        for (std::size_t i = 0; i < cells.size(); ++i)
            sprites.push_back(std::make_shared<const Motor::Sprite>(
                "Cell" + std::to_string(i), texture,
                Motor::Rect(static_cast<float>(static_cast<int>(i) * cell), 0, static_cast<float>(cell),
                            static_cast<float>(cell))));
        return sprites;
    }

    Motor::Canvas* canvas = nullptr;

private:
    // The bottom left of a rectangle placed by Place, in screen pixels.
    Motor::Vector2 AbsoluteBottomLeft(const Motor::RectTransform* rt) const {
        const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*rt);
        return Motor::Vector2(r.xMin(), r.yMin());
    }
};

} // namespace MotorTest
