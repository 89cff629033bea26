#pragma once

// The live key or value collection of a map (`Keys`, `Values`): a thin projection over the map's own checked
// iteration, in the map's order. It never copies; a projection handed out by a read-only view also keeps the
// map alive for as long as it is held.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

namespace Tarnwick::Skarvo {

template <class Map, bool ProjectsKeys> class MapProjection {
public:
    using MapIterator = typename Map::const_iterator;
    using value_type = std::conditional_t<ProjectsKeys, typename Map::key_type, typename Map::mapped_type>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = MapProjection::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        explicit const_iterator(MapIterator position) : position_(position) {}

        reference operator*() const {
            if constexpr (ProjectsKeys) {
                return position_->first;
            } else {
                return position_->second;
            }
        }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            ++position_;
            return *this;
        }
        const_iterator operator++(int) {
            auto before = *this;
            ++position_;
            return before;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        MapIterator position_{};
    };
    using iterator = const_iterator;

    // A projection of a map that someone else keeps alive (the owner's own `Keys()`).
    explicit MapProjection(const Map& map) : map_(&map) {}
    // A projection that shares ownership of the map (handed out through a view).
    explicit MapProjection(std::shared_ptr<const Map> map) : map_(map.get()), keepAlive_(std::move(map)) {}

    int32_t Count() const { return map_->Count(); }
    bool Contains(const value_type& item) const {
        if constexpr (ProjectsKeys) {
            return map_->ContainsKey(item);
        } else {
            return map_->ContainsValue(item);
        }
    }

    const_iterator begin() const { return const_iterator(map_->begin()); }
    const_iterator end() const { return const_iterator(map_->end()); }

private:
    const Map* map_;
    std::shared_ptr<const Map> keepAlive_;
};

} // namespace Tarnwick::Skarvo
