#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// A design-table row naming a game server by id. The data manager does not load this table; it is read
// only by an explicit LoadData.
class ServerList : public GameData<ServerList> {
public:
    static constexpr std::string_view TypeName = "ServerList";
    static constexpr std::string_view FileName = "ServerList";

    // Loads the rows keyed by ID; a failure keeps the previous table.
    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const ServerList> Get(int32_t id) { return GameData<ServerList>::Get(id); }

    static std::shared_ptr<ServerList> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("ServerName", self.serverName);
    }

    int32_t ID() const { return id; }
    TextView ServerName() const { return TextOrEmpty(serverName); }

    int32_t id = 0;
    TableText serverName;
};

} // namespace Tarnwick::Skarvo::Model
