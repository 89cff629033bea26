#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// One page of a content guide: the window left open over the screen, the text box and its text.
class ContentGuideDataDetail {
public:
    static constexpr std::string_view TypeName = "ContentGuideDataDetail";

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("UnmaskedAnchor", self.unmaskedAnchor);
        v("UnmaskedRect", self.unmaskedRect);
        v("DialogueAnchor", self.dialogueAnchor);
        v("DialogueRect", self.dialogueRect);
        v("TextKey", self.textKey);
    }

    std::optional<std::vector<float>> unmaskedAnchor;
    std::optional<std::vector<float>> unmaskedRect;
    std::optional<std::vector<float>> dialogueAnchor;
    std::optional<std::vector<float>> dialogueRect;
    TableText textKey;
};

// A first-time explanation of a screen ("ContentGuide" table, keyed by the name of the screen's asset).
class ContentGuideData {
public:
    static constexpr std::string_view TypeName = "ContentGuideData";

    static void LoadData(std::string_view fileName);
    // Installs rows built elsewhere (tests, tools) the same way: a row without an id or pages is left out.
    static void LoadData(std::vector<std::shared_ptr<ContentGuideData>> rows);
    // The guide of that id; none when there is none or the table is not loaded.
    static std::shared_ptr<const ContentGuideData> Get(std::string_view id);

    static std::shared_ptr<ContentGuideData> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("ContentGuideDetail", self.contentGuideDetail);
    }

    TextView ID() const { return id ? *id : TextView(); }
    std::size_t PageCount() const { return contentGuideDetail ? contentGuideDetail->size() : 0; }
    std::shared_ptr<const ContentGuideDataDetail> Page(std::size_t index) const {
        return contentGuideDetail && index < contentGuideDetail->size() ? (*contentGuideDetail)[index]
                                                                        : nullptr;
    }

    TableText id;
    std::optional<std::vector<std::shared_ptr<ContentGuideDataDetail>>> contentGuideDetail;

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
};

} // namespace Tarnwick::Skarvo::Model
