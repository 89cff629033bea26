/*
 * Parses a text of level and sprite pairs into a sorted table, and picks from it the sprite a
 * renderer should show for a level. The table is rebuilt whole on each assignment, with a
 * normalized copy of the text beside it. Registration exposes that text as a template field, so
 * writing the field runs the parser and reading it gives the normalized form.
 */
#include "engine/graphics/LevelLooks.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Motor {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool LevelLooks::SetEntries(std::string_view authored) {
    entries_.clear();
    authored_.clear();
    // Entries are gathered aside, so a failure midway leaves the component empty rather than
    // partly filled.
    std::vector<Entry> read;
    while (!Trimmed(authored).empty()) {
        const std::size_t comma = authored.find(',');
        const std::string_view entry = Trimmed(authored.substr(0, comma));
        // Text left after the last comma may be blank, so "1:A," is accepted, but "1:A,,2:B" fails
        // on its empty middle entry.
        authored = comma == std::string_view::npos ? std::string_view() : authored.substr(comma + 1);
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) return false;
        const std::string_view level = Trimmed(entry.substr(0, colon));
        const std::string_view sprite = Trimmed(entry.substr(colon + 1));
        Entry made;
        const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), made.fromLevel);
        // The number has to fill the whole field: "2x" is refused.
        if (error != std::errc() || end != level.data() + level.size() || sprite.empty()) return false;
        // Levels must rise strictly, so duplicates fail too; `LookOf` depends on this order.
        if (!read.empty() && made.fromLevel <= read.back().fromLevel) return false;
        made.sprite = std::string(sprite);
        read.push_back(std::move(made));
    }
    entries_ = std::move(read);
    for (const Entry& e : entries_)
        authored_ += (authored_.empty() ? "" : ",") + std::to_string(e.fromLevel) + ":" + e.sprite;
    return true;
}

const std::string& LevelLooks::LookOf(std::int32_t level) const {
    static const std::string none;
    if (entries_.empty()) return none;
    const Entry* shown = &entries_.front();
    // The last entry not above the level wins. With entries at 1 and 5, level 4 gives the first, 7
    // the second, and 0 keeps the initial first.
    for (const Entry& e : entries_)
        if (e.fromLevel <= level) shown = &e;
    return shown->sprite;
}

void LevelLooks::Show(std::int32_t level) {
    auto* renderer = GetComponent<SpriteRenderer>();
    const std::string& look = LookOf(level);
    // A renderer already showing the sprite is left alone, so repeated calls do not set it again.
    if (renderer == nullptr || look.empty() || renderer->spriteName() == look) return;
    renderer->SetSpriteByName(look);
}

void RegisterLevelLooksType() {
    FieldInfo looks;
    looks.name = "looks";
    looks.set = [](Component& c, const FieldValue& value) {
        auto* l = dynamic_cast<LevelLooks*>(&c);
        std::string text;
        return l != nullptr && Internal::AssignField(text, value) && l->SetEntries(text);
    };
    looks.get = [](const Component& c) -> FieldValue {
        auto* l = dynamic_cast<const LevelLooks*>(&c);
        return l != nullptr ? Internal::ReadField(l->authored()) : FieldValue{};
    };
    TypeRegistry::Register<LevelLooks>("LevelLooks", {looks});
}

} // namespace Motor
