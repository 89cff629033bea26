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

// One ready-made message to a captive's owner; the table holds its text key, the row the translation.
class ExecutionMessage {
public:
    static constexpr std::string_view TypeName = "ExecutionMessage";

    template <class Self, class V> static void Fields(Self& self, V& v) { v("Desc", self.desc); }

    TextView Desc() const { return desc.Text(); }

    TranslatedText desc;
};

// The ready-made messages of the jail's release or execution dialog ("PresetText" table, indexed by ID).
class ExecutionMessagePreset : public GameData<ExecutionMessagePreset> {
public:
    static constexpr std::string_view TypeName = "ExecutionMessagePreset";
    static constexpr int32_t ReleaseID = 5000001;
    static constexpr int32_t ExecutionID = 5000002;

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const ExecutionMessagePreset> Get(int32_t id) {
        return GameData<ExecutionMessagePreset>::Get(id);
    }
    static std::shared_ptr<ExecutionMessagePreset> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("MessageList", self.messageList);
    }

    int32_t ID() const { return id; }
    // The messages in list order; none when the row has no list, null for an empty entry.
    const std::optional<std::vector<std::shared_ptr<ExecutionMessage>>>& MessageList() const {
        return messageList;
    }
    // The texts of the row's messages in list order; none for a missing row, a row without a list or one
    // with an empty entry.
    static std::vector<std::string> Texts(int32_t id);

    int32_t id = 0;
    std::optional<std::vector<std::shared_ptr<ExecutionMessage>>> messageList;
};

} // namespace Tarnwick::Skarvo::Model
