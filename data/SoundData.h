#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/SoundTrait.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// A sound and how it plays ("Sound" table, indexed by Order).
class SoundData : public GameData<SoundData> {
public:
    static constexpr std::string_view TypeName = "SoundData";

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const SoundData> Get(int32_t order) { return GameData<SoundData>::Get(order); }
    // The first row in file order whose FileName equals the name exactly, looked up again by its Order;
    // null when none matches.
    static std::shared_ptr<const SoundData> Get(std::string_view fileName);

    static std::shared_ptr<SoundData> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Order", self.order);
        v("FileName", self.fileName);
        v("SoundTrait", self.soundTrait);
        v("Loop", self.loop);
        v("Sound3D", self.sound3D);
        v("Volume", self.volume);
        v("PlayCycle", self.playCycle);
        v("PlayRate", self.playRate);
    }

    int32_t Order() const { return order; }
    TextView FileName() const { return TextOrEmpty(fileName); }
    Model::SoundTrait SoundTrait() const { return soundTrait; }
    bool Loop() const { return loop; }
    bool Sound3D() const { return sound3D; }
    // Percent.
    int32_t Volume() const { return volume; }
    // Seconds between the retrigger chances of a cycle.
    int32_t PlayCycle() const { return playCycle; }
    // Percent chance per retrigger.
    int32_t PlayRate() const { return playRate; }

    int32_t order = 0;
    TableText fileName;
    Model::SoundTrait soundTrait = Model::SoundTrait::BGM;
    bool loop = false;
    bool sound3D = false;
    int32_t volume = 0;
    int32_t playCycle = 0;
    int32_t playRate = 0;
};

} // namespace Tarnwick::Skarvo::Model
