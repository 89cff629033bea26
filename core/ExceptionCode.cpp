/*
 * Looks up error codes by number and by name through bisection. A number lookup runs directly on
 * the listed table, whose ascending order is proved while compiling. A name lookup runs on a
 * second copy sorted by name, which is built on the first parse and kept from then on. Neither
 * table changes once it exists, so lookups share them without a lock. A number or name with no
 * match is an ordinary result here: the number helper returns null, and the public functions turn
 * a miss into false, digits, an empty optional or Unknown.
 */
#include "core/ExceptionCode.h"

#include <algorithm>
#include <array>

namespace Tarnwick::Skarvo {

namespace {

using Entry = EnumMember<ExceptionCode>;
// Refers to the std::array itself rather than to the span from EnumMembers, so that copying it
// below yields an array of its own that can be sorted without touching the listed order.
constexpr auto& kEntries = ExceptionCodeMembers;

// Compares each entry with its predecessor, starting at index 1, so a list of one entry passes.
// The comparison is strict: two entries numbered 100 in a row fail just as 101 followed by 100
// does. Being constexpr, it costs nothing at run time.
constexpr bool IsAscending() {
    for (std::size_t i = 1; i < kEntries.size(); ++i) {
        if (!(kEntries[i - 1].value < kEntries[i].value)) return false;
    }
    return true;
}

// Numbers are looked up by bisection and names must be unique.
static_assert(IsAscending(), "ExceptionCode members must be listed in ascending number");
// The ascending check already rules out equal numbers, so what this adds is that no two names are
// equal. With a repeated name, a name lookup could reach only one of the two codes.
static_assert(HasDistinctMembers(EnumMembers(ExceptionCode{})));

// Name lookup: the entries sorted by name once, searched by bisection.
const auto& EntriesByName() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together. The copy duplicates numbers and string views, not the text, which lives in
    // string literals.
    static const auto sorted = [] {
        auto copy = kEntries;
        // This must stay the same ordering that the name search uses, or the bisection would miss
        // names that are present. It is a plain character comparison in which a prefix sorts
        // first: City comes before CityBuff.
        std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
        return copy;
    }();
    return sorted;
}

// Finds the first entry whose number is not below the value, then accepts it only on an exact
// match. For 101 that is NetTimeSync; for 105, which lies in a gap, the search stops at
// TroopFormation (200) and the result is null. The pointer leads into the static table, so it
// stays valid and must not be deleted.
const Entry* FindByNumber(int32_t value) {
    const auto it =
        std::lower_bound(kEntries.begin(), kEntries.end(), value,
                         [](const auto& entry, int32_t v) { return static_cast<int32_t>(entry.value) < v; });
    // The end test has to come first: for a value above the last number, such as 8000, there is no
    // entry to read.
    return it != kEntries.end() && static_cast<int32_t>(it->value) == value ? &*it : nullptr;
}

} // namespace

// Zero counts as defined, because Unknown is a listed member with that number.
bool IsDefined(int32_t value) {
    return FindByNumber(value) != nullptr;
}

// The argument may hold a number that is not a member, for instance one cast from an integer, so
// it is looked up instead of assumed to be listed. ExceptionCode(101) gives "NetTimeSync" and
// ExceptionCode(105) gives "105". The result owns its text.
std::string ToString(ExceptionCode code) {
    const Entry* entry = FindByNumber(static_cast<int32_t>(code));
    return entry ? std::string(entry->name) : std::to_string(static_cast<int32_t>(code));
}

// The match is case-sensitive and takes names only, so the digits that ToString gives for a
// non-member do not parse back: "105" yields nothing.
std::optional<ExceptionCode> TryParseExceptionCode(std::string_view name) {
    const auto& sorted = EntriesByName();
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                                     [](const auto& entry, std::string_view n) { return entry.name < n; });
    // The search returns the position where the name would belong, which can be the end or a
    // different, later name; both mean that the name is unknown.
    if (it == sorted.end() || it->name != name) return std::nullopt;
    return it->value;
}

// The result Unknown is ambiguous, since the text "Unknown" parses to the same member. A caller
// that has to tell a bad name from that code needs TryParseExceptionCode.
ExceptionCode ParseExceptionCode(std::string_view name) {
    return TryParseExceptionCode(name).value_or(ExceptionCode::Unknown);
}

} // namespace Tarnwick::Skarvo
