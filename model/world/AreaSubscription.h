#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Skarvo::Model::World {

// One area the client subscribes to ("world/joinArea"), with the versions of its tiles and marches the
// client already holds (0 for none).
class AreaSubscription {
public:
    static constexpr std::string_view TypeName = "AreaSubscription";

    AreaSubscription() = default;

    int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }
    int32_t TileVersion() const { return tileVersion; }
    void SetTileVersion(int32_t value) { tileVersion = value; }
    int32_t MarchVersion() const { return marchVersion; }
    void SetMarchVersion(int32_t value) { marchVersion = value; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("TileVersion", self.tileVersion);
        v("MarchVersion", self.marchVersion);
    }

    int32_t id = 0;
    int32_t tileVersion = 0;
    int32_t marchVersion = 0;
};

} // namespace Tarnwick::Skarvo::Model::World
