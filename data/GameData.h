#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataHolder.h"

namespace Tarnwick::Skarvo::Model {

// The one id index of row type T for the whole process. Table types derive from it (or use it directly);
// before a load it is empty: Get gives null and All nothing.
template <class T> class GameData {
public:
    static std::shared_ptr<const T> Get(int32_t id) { return Slot()->Get(id); }
    static const std::vector<std::shared_ptr<const T>>& All() { return Slot()->All(); }
    static const DataHolder<T>& Data() { return *Slot(); }

    // Replaces the index; a failure keeps the previous one.
    template <class GetId> static void LoadData(std::vector<std::shared_ptr<T>> rows, GetId&& getId) {
        Slot() = DataHolder<T>::Create(std::move(rows), std::forward<GetId>(getId));
    }
    template <class GetId> static void LoadData(std::string_view fileName, GetId&& getId) {
        Slot() = DataHolder<T>::Create(fileName, std::forward<GetId>(getId));
    }
    // Installs an index built elsewhere (a table that derives further indexes from it first).
    static void SetData(std::shared_ptr<DataHolder<T>> holder) {
        Slot() = holder ? std::move(holder) : std::make_shared<DataHolder<T>>();
    }

protected:
    GameData() = default;

private:
    static std::shared_ptr<DataHolder<T>>& Slot() {
        static std::shared_ptr<DataHolder<T>> holder = std::make_shared<DataHolder<T>>();
        return holder;
    }
};

} // namespace Tarnwick::Skarvo::Model
