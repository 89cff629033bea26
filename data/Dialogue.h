#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// One line of a dialogue: the speaker's character art, name and the line, the texts localised when read
// (their keys trimmed of surrounding blanks first).
class DialogueStep {
public:
    static constexpr std::string_view TypeName = "DialogueStep";

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Step", self.step);
        v("Character", self.character);
        v("Blur", self.blur);
        v("Name", self.name);
        v("Desc", self.desc);
    }
    void AfterRead();

    int32_t Step() const { return step; }
    const TableText& Character() const { return character; }
    bool Blur() const { return blur; }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }

    int32_t step = 0;
    TableText character;
    bool blur = false;
    TranslatedText name;
    TranslatedText desc;
};

// A scripted conversation ("Dialogue" table, indexed by Id): its lines in showing order.
class Dialogue : public GameData<Dialogue> {
public:
    static constexpr std::string_view TypeName = "Dialogue";

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<Dialogue> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Id", self.id);
        v("Text", self.text);
    }

    int32_t Id() const { return id; }
    // The lines; none when the row has no list.
    const std::optional<std::vector<std::shared_ptr<DialogueStep>>>& Text() const { return text; }
    std::size_t LineCount() const { return text ? text->size() : 0; }
    // Line `index`; null past the end or for an absent line.
    std::shared_ptr<const DialogueStep> Line(std::size_t index) const {
        return text && index < text->size() ? (*text)[index] : nullptr;
    }

    int32_t id = 0;
    std::optional<std::vector<std::shared_ptr<DialogueStep>>> text;
};

} // namespace Tarnwick::Skarvo::Model
