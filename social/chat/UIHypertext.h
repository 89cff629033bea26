#pragma once

// A label whose pieces of text can be made clickable: every occurrence of a given text is drawn in a
// colour and a tap on it calls a handler with that text. The label's own text is set as plain text; the
// links are the only markup this label adds. The hit test reads the monospaced stand-in font (each
// character half the font size wide, each line a font size high) from the label's upper left corner.
// Main thread only.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "engine/Color.h"
#include "engine/ui/EventInterfaces.h"

namespace Motor {
class Text;
}

namespace Tarnwick::Skarvo::Client {

class UIHypertext : public UIMonoObject, public Motor::IPointerClickHandler {
public:
    using Handler = std::function<void(const std::string& matched)>;
    struct Link {
        std::string Text;
        std::size_t First = 0; // the link's first and one-past-last character (code points of the plain text)
        std::size_t End = 0;
        Motor::Color Color;
        Handler OnClick;
    };

    UIHypertext() = default;
    UIHypertext(const UIHypertext& other) : UIMonoObject(other) {}

    Motor::Text* TextComponent();
    // The plain text; every link is dropped.
    void SetText(std::string_view text);
    const std::string& PlainText() const { return plain; }
    // Every occurrence of `matched` in the plain text becomes a link of that colour (an empty text or one
    // that does not occur changes nothing).
    void SetClickableText(std::string_view matched, Motor::Color color, Handler onClick);
    void ClearLinks();
    const std::vector<Link>& Links() const { return links; }

    // The link under a character of the plain text, or null.
    const Link* LinkAt(std::size_t character) const;
    // The character under a screen point, or npos.
    std::size_t CharacterAt(Motor::Vector2 screenPoint);
    void OnPointerClick(Motor::PointerEventData& eventData) override;

private:
    void Render();

    UICache<Motor::Text> text;
    std::string plain;
    std::vector<Link> links;
};

} // namespace Tarnwick::Skarvo::Client
