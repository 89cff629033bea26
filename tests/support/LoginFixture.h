/*
 * Builds a repeatable random login reply in two passes. MakeLoginFixture sends LoginFixtureFiller
 * through the reply's field lists, then KeepPositionsInRange overwrites or renumbers the parts of
 * the player that random numbers would put out of range. The filler passes itself to each contract
 * as the visitor, and a field that is itself a record leads back into FillRecord, so the walk
 * recurses through the whole reply. One random generator and one depth counter serve the entire
 * walk: the order of the fields decides which values they draw, and the depth decides how large
 * collections are and where shared records stop nesting.
 */
#pragma once

// A login reply of a whole account, filled from the contracts' own field lists: every component of the
// player, the alliance, alerts, payment, the world's state with the throne, competitions and missions. The
// size grows with `scale` (entries per map or list at the top of each component); values are varied but
// deterministic for a seed, and the server's positions and slots stay within their ranges. Codec tests,
// fuzz seeds and benchmarks share it.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>

#include "model/records/LoginResult.h"
#include "net/codec/AlertPaymentContracts.h"
#include "net/codec/AllianceAggregateContracts.h"
#include "net/codec/AllianceContracts.h"
#include "net/codec/AllianceMemberContracts.h"
#include "net/codec/AllianceParameterContracts.h"
#include "net/codec/AppearanceContracts.h"
#include "net/codec/AuctionBookmarkContracts.h"
#include "net/codec/BattleLogContracts.h"
#include "net/codec/CardContracts.h"
#include "net/codec/CityQueueContracts.h"
#include "net/codec/HeroContracts.h"
#include "net/codec/LoginContracts.h"
#include "net/codec/MailContracts.h"
#include "net/codec/ReportContracts.h"
#include "net/codec/ScoutContracts.h"
#include "net/codec/SharedMessageContracts.h"
#include "net/codec/UserComponentContracts.h"
#include "net/codec/WorldMarchContracts.h"
#include "net/codec/WorldTileContracts.h"

namespace Tarnwick::Skarvo::Testing {

// The type of a field alone selects its Fill overload, so a contract that gains a field of a new
// kind needs an overload here. An added or moved field also shifts the draws of the fields after
// it, which changes their values for the same seed.
class LoginFixtureFiller {
public:
    LoginFixtureFiller(uint64_t seed, int32_t scale) : random(seed), scale(scale) {}

    // Depth counts the records currently open. The outermost record is at 1, a record it holds at
    // 2 and one inside that at 3, where Count still returns the scale; from 4 on a collection gets
    // one to three entries. The increment and decrement must stay paired, or later siblings would
    // be sized as if they were nested deeper.
    template <class T> void FillRecord(T& record) {
        ++depth;
        Net::Contract<T>::Fields(record, *this);
        --depth;
    }

    // The field number is ignored: only the type and the place in the list matter. The two
    // overloads below unwrap their wrappers, so the map or list inside is filled like a plain one.
    template <int32_t N, class M> void operator()(Net::F<N>, M& member) { Fill(member); }
    template <int32_t N, class M> void operator()(Net::F<N>, Net::NullableValues<M> member) {
        Fill(member.map);
    }
    template <int32_t N, class L> void operator()(Net::F<N>, Net::Replacing<L> member) { Fill(member.list); }

private:
    int64_t Pick(int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(random);
    }
    // Top-level collections of a component are large, nested ones small.
    int32_t Count() { return depth <= 3 ? scale : static_cast<int32_t>(Pick(1, 3)); }

    // About one value in four comes from the edge list, which includes a negative number and the
    // largest int32; the rest lie between 1 and 5,000,000. Zero is never drawn.
    void Fill(int32_t& value) {
        static constexpr int32_t Edges[] = {1, -1, 127, 128, 300, 65535, std::numeric_limits<int32_t>::max()};
        value = Pick(0, 3) == 0 ? Edges[Pick(0, 6)] : static_cast<int32_t>(Pick(1, 5'000'000));
    }
    void Fill(int64_t& value) { value = Pick(1, std::numeric_limits<int64_t>::max()); }
    void Fill(uint32_t& value) {
        value = static_cast<uint32_t>(Pick(1, std::numeric_limits<uint32_t>::max()));
    }
    void Fill(bool& value) { value = Pick(0, 1) == 1; }
    // Dividing by a power of two keeps the value exact in binary, so 3 becomes 0.375 and equality
    // holds after an exact round trip. The double below does the same with 1024.
    void Fill(float& value) { value = static_cast<float>(Pick(1, 100'000)) / 8.0f; }
    void Fill(double& value) { value = static_cast<double>(Pick(1, 1'000'000)) / 1024.0; }
    void Fill(std::string& value) { value = Text(); }
    void Fill(std::optional<std::string>& value) { value = Text(); }
    void Fill(DateTime& value) {
        value = Pick(0, 5) == 0 ? DateTime::MinValue : DateTime(2017, 1, 1).AddSeconds(Pick(0, 300'000'000));
    }
    void Fill(TimeSpan& value) { value = TimeSpan(Pick(1, 36'000'000'000LL)); }
    template <class E>
    requires std::is_enum_v<E>
    void Fill(E& value) {
        // Draws numbers from 1 to 300 until the enum's wire check accepts one. If a hundred draws
        // all miss, the value stays as it was.
        for (int tries = 0; tries < 100; ++tries) {
            const auto number = Pick(1, 300);
            if (Net::EnumWire<E>::Accepts(number)) {
                value = static_cast<E>(number);
                return;
            }
        }
    }
    template <class K, class V> void Fill(std::pair<K, V>& value) {
        Fill(value.first);
        Fill(value.second);
    }
    // A value contract is reset first, then its fields are visited without raising the depth, so a
    // collection inside it is sized as if it belonged to the enclosing record.
    template <Net::ValueContract V> void Fill(V& value) {
        value = V{};
        Net::Contract<V>::Fields(value, *this);
    }
    template <class R> void Fill(std::shared_ptr<R>& value) {
        if constexpr (Net::Codec::ListTraits<R>::IsList || Net::Codec::MapTraits<R>::IsMap) {
            if (!value) value = std::make_shared<R>();
            Fill(*value);
        } else {
            using Plain = std::remove_const_t<R>;
            // Ends the recursion for records that can contain each other: at depth 6 a pointer is
            // still followed, giving a record at depth 7, whose own record pointers are left as
            // they are. Lists and maps are handled above and are still created.
            if (depth > 6) return;
            if constexpr (std::is_const_v<R>) {
                // A shared read-only row: filled as a copy of its own.
                auto filled = value ? std::make_shared<Plain>(*value) : std::make_shared<Plain>();
                FillRecord(*filled);
                value = filled;
            } else {
                if (!value) value = std::make_shared<Plain>();
                FillRecord(*value);
            }
        }
    }
    template <class R> void Fill(Net::InlineRecord<R>& member) { FillRecord(member.record); }
    template <class P> void Fill(Net::InlineRecordList<P>& member) {
        using List = typename P::element_type;
        if (!member.list) member.list = std::make_shared<List>();
        // The count is taken before FillRecord raises the depth, so the size follows the record
        // that owns the list, not its elements.
        const int32_t count = Count();
        for (int32_t i = 0; i < count; ++i) {
            typename Net::Codec::ListTraits<List>::Element element;
            FillRecord(element);
            Net::Codec::ListTraits<List>::Append(*member.list, std::move(element));
        }
    }
    template <class L>
    requires Net::Codec::ListTraits<L>::IsList void Fill(L& list) {
        const int32_t count = Count();
        for (int32_t i = 0; i < count; ++i) {
            typename Net::Codec::ListTraits<L>::Element element{};
            Fill(element);
            if constexpr (Net::Codec::IsSharedPtr<decltype(element)>::value) {
                // Past the depth limit Fill leaves a fresh pointer null; a default record takes
                // its place so that the list holds no null entries.
                if (!element) element = std::make_shared<typename decltype(element)::element_type>();
            }
            Net::Codec::ListTraits<L>::Append(list, std::move(element));
        }
    }
    template <class M>
    requires Net::Codec::MapTraits<M>::IsMap void Fill(M& map) {
        const int32_t count = Count();
        // Only a new key advances i, while each attempt advances tries, so a key type with few
        // values cannot loop forever. A map keyed by bool with a count of 40 stops after 160
        // attempts with at most two entries.
        for (int32_t i = 0, tries = 0; i < count && tries < 4 * count; ++tries) {
            typename Net::Codec::MapTraits<M>::Key key{};
            Fill(key);
            if (map.ContainsKey(key)) continue;
            typename Net::Codec::MapTraits<M>::Value value{};
            Fill(value);
            if constexpr (Net::Codec::IsSharedPtr<decltype(value)>::value) {
                if (!value) value = std::make_shared<typename decltype(value)::element_type>();
            }
            map.Add(key, std::move(value));
            ++i;
        }
    }

    std::string Text() {
        static constexpr const char* Words[] = {"Skarvo", "lord", "Harbour", "iron gate", "", "북쪽", "mage"};
        // A number always follows the word, so the text is never empty, and one of the words
        // brings in multi-byte characters.
        return std::string(Words[Pick(0, 6)]) + std::to_string(Pick(0, 999));
    }

    std::mt19937_64 random;
    int32_t scale;
    int32_t depth = 0;
};

// Brings the server's positions and slots of a filled player into the ranges the readers check.
inline void KeepPositionsInRange(Model::User& user) {
    auto& world = user.World();
    world.subscribedAreaID = 1234;
    world.cityLocation = {517, 333};
    auto& hero = user.Hero();
    Model::UserComponents::UserHeroComponent::IdMap nominated;
    int32_t slot = 0;
    // The filled keys are random numbers, so the entries are kept but renumbered 0, 1, 2 and so on
    // in iteration order.
    for (const auto& [key, heroID] : *hero.nominatedHeroes)
        nominated.Add(slot++, heroID);
    *hero.nominatedHeroes = std::move(nominated);
    auto& equipment = user.Equipment();
    equipment.presetNumber = 1;
    Model::UserComponents::UserEquipmentComponent::PresetMap presets;
    int32_t number = 0;
    // The bound is inclusive: presets get the numbers 0 to MaxPreset, and the entries beyond that
    // are dropped.
    for (const auto& [key, set] : *equipment.presets)
        if (number <= equipment.MaxPreset) presets.Add(number++, set);
    *equipment.presets = std::move(presets);
    auto& formation = user.Formation();
    Model::UserComponents::UserTroopFormationComponent::FormationMap formations;
    int32_t formationSlot = 1;
    // Formation slots start at 1, so at most five entries survive, in slots 1 to 5.
    for (const auto& [key, value] : *formation.formations)
        if (formationSlot <= 5) formations.Add(formationSlot++, value);
    *formation.formations = std::move(formations);
    auto& divinePower = user.DivinePower();
    Model::UserComponents::UserDivinePowerComponent::EquipTableMap tables;
    int32_t table = 0;
    for (const auto& [key, slots] : *divinePower.equippedSkills) {
        auto kept = std::make_shared<Model::UserComponents::UserDivinePowerComponent::EquipTable>();
        // Each table is cut to its first EquipSlotCount entries, since a large scale or a nested
        // draw may have given it more.
        for (int32_t i = 0; i < slots->Count() && i < divinePower.EquipSlotCount; ++i)
            kept->Add((*slots)[i]);
        tables.Add(table++, kept);
    }
    *divinePower.equippedSkills = std::move(tables);
}

// A whole login reply; `scale` 1 is a small account, some 40 a large one (about 200 KB).
inline std::shared_ptr<Model::LoginResult> MakeLoginFixture(int32_t scale, uint64_t seed = 22) {
    auto result = std::make_shared<Model::LoginResult>();
    LoginFixtureFiller filler(seed, scale);
    filler.FillRecord(*result);
    // Must run after the fill, because it renumbers the entries the filler created and
    // dereferences the collections it allocated.
    KeepPositionsInRange(*result->User);
    return result;
}

} // namespace Tarnwick::Skarvo::Testing
