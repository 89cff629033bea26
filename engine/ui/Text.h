#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace Motor {

// A text graphic. The stand-in font is monospaced: every character is fontSize / 2 wide and a line is
// fontSize high; rich-text tags ("<color=...>", "</color>", "<b>" and the like) take no room when
// supportRichText is on. The mesh holds one quad per visible character, in text order.
class Text : public Graphic {
public:
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;

    const std::string& text() const noexcept { return text_; }
    void SetText(std::string value);

    // The characters that take room (tags removed, line breaks kept), as code points.
    std::u32string VisibleCharacters() const;
    // The colour of each visible character: `color`, or that of the "<color=...>" tags around it
    // ("#RRGGBB", "#RRGGBBAA" or a colour name; nested tags stack, the graphic's alpha applies to all).
    std::vector<Color> VisibleColors() const;
    float preferredWidth() const;
    float preferredHeight() const;

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;

private:
    std::string text_;
};

} // namespace Motor
