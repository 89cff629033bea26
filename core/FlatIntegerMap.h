#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace Tarnwick::Skarvo {

// An open-addressing hash map from an integer key to an unsigned integer value, for indexes that are
// looked up on hot paths: one array, no allocation per entry, linear probing with backward-shift erase.
// The largest value of V marks an empty cell and cannot be stored. Every key value is allowed.
// Keys are scattered by a multiplicative hash, so runs of consecutive keys do not form long clusters.
template <class K, class V = uint32_t> class FlatIntegerMap {
    static_assert(std::is_integral_v<K> && std::is_unsigned_v<V>);

public:
    static constexpr V Empty = std::numeric_limits<V>::max();

    std::size_t Size() const { return count; }
    bool Contains(K key) const { return Find(key) != Empty; }

    // The value under `key`, or Empty.
    V Find(K key) const {
        if (count == 0) return Empty;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            const Cell& cell = cells[i];
            if (cell.value == Empty) return Empty;
            if (cell.key == key) return cell.value;
        }
    }

    // Asks the processor to fetch the cell where `key` would be, ahead of a lookup.
    void Prefetch(K key) const {
        if (count != 0) __builtin_prefetch(&cells[Home(key)]);
    }

    // Inserts or replaces.
    void Set(K key, V value) {
        if ((count + 1) * 2 > cells.size()) Grow();
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            Cell& cell = cells[i];
            if (cell.value == Empty) {
                cell = {key, value};
                ++count;
                return;
            }
            if (cell.key == key) {
                cell.value = value;
                return;
            }
        }
    }

    // Removes `key` when present; true when it was.
    bool Erase(K key) {
        return EraseWhen(key, [](V) { return true; });
    }
    // Removes `key` only while it maps to `value`; true when it did.
    bool EraseIf(K key, V value) {
        return EraseWhen(key, [value](V found) { return found == value; });
    }

    void Clear() {
        cells.clear();
        cells.shrink_to_fit();
        count = 0;
        mask = 0;
        shift = 64;
    }

private:
    struct Cell {
        K key;
        V value;
    };

    template <class Match> bool EraseWhen(K key, Match match) {
        if (count == 0) return false;
        std::size_t hole = Home(key);
        while (cells[hole].key != key || cells[hole].value == Empty) {
            if (cells[hole].value == Empty) return false;
            hole = (hole + 1) & mask;
        }
        if (!match(cells[hole].value)) return false;
        // Shift back every following entry of the cluster whose home is not between the hole and itself.
        for (std::size_t next = (hole + 1) & mask; cells[next].value != Empty; next = (next + 1) & mask) {
            const std::size_t home = Home(cells[next].key);
            const bool stays = hole < next ? (home > hole && home <= next) : (home > hole || home <= next);
            if (stays) continue;
            cells[hole] = cells[next];
            hole = next;
        }
        cells[hole].value = Empty;
        --count;
        return true;
    }

    std::size_t Home(K key) const {
        return static_cast<std::size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> shift);
    }

    void Grow() {
        const std::size_t capacity = cells.empty() ? 16 : cells.size() * 2;
        std::vector<Cell> old(capacity, Cell{K{}, Empty});
        old.swap(cells);
        mask = capacity - 1;
        shift = 64 - static_cast<unsigned>(std::countr_zero(capacity));
        count = 0;
        for (const Cell& cell : old)
            if (cell.value != Empty) Set(cell.key, cell.value);
    }

    std::vector<Cell> cells;
    std::size_t count = 0;
    std::size_t mask = 0;
    unsigned shift = 64;
};

} // namespace Tarnwick::Skarvo
