#pragma once

// A two-way table between the constants of an enumeration and indexes, one per pair of types for the whole
// process. C++ cannot list an enumeration's constants by itself: GetValues reads them from a specialisation
//     template <> struct Tarnwick::Skarvo::EnumValueList<MyEnum> {
//         static constexpr std::array Values{MyEnum::A, MyEnum::B};
//     };

#include <iterator>
#include <vector>

#include "core/PairList.h"

namespace Tarnwick::Skarvo {

template <class TEnum>
struct EnumValueList; // specialise with `static constexpr ... Values` (any range of TEnum)

template <class TEnum, class TIndex> class Enumeration {
public:
    Enumeration() = delete;

    // Every constant of TEnum, in the listed order.
    static std::vector<TEnum> GetValues() {
        const auto& values = EnumValueList<TEnum>::Values;
        return std::vector<TEnum>(std::begin(values), std::end(values));
    }

    // False when `type` is already present; otherwise stores the pair.
    static bool Add(TEnum type, TIndex index) { return Table().Add(type, index); }
    static TIndex GetIndex(TEnum type) { return Table().GetValue(type); }
    static TEnum GetType(TIndex index) { return Table().GetKey(index); }
    static bool ContainsType(TEnum type) { return Table().ContainsKey(type); }
    static bool ContainsIndex(TIndex index) { return Table().ContainsValue(index); }

private:
    static PairList<TEnum, TIndex>& Table() {
        static PairList<TEnum, TIndex> table;
        return table;
    }
};

} // namespace Tarnwick::Skarvo
