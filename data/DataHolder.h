#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Dictionary.h"
#include "data/ApplicationException.h"
#include "data/DataLoader.h"
#include "data/InvalidDataException.h"

namespace Tarnwick::Skarvo::Model {

// The id index of one design table: every row in file order, and a lookup by id - one slot per id when the
// ids lie within a span of 100,000 (dense), a hash lookup otherwise (sparse); both give the row's place. Rows
// are shared and read-only once indexed. T names itself through `static constexpr TypeName` (for the
// duplicate message).
template <class T> class DataHolder {
public:
    using Row = std::shared_ptr<const T>;
    // The largest id span still indexed densely; 100,000 itself is dense.
    static constexpr int64_t MaxDenseSpan = 100000;

    DataHolder() = default;

    template <class GetId>
    static std::shared_ptr<DataHolder> Create(std::vector<std::shared_ptr<T>> rows, GetId&& getId) {
        auto holder = std::make_shared<DataHolder>();
        holder->Set(std::move(rows), std::forward<GetId>(getId));
        return holder;
    }
    template <class GetId>
    static std::shared_ptr<DataHolder> Create(std::string_view fileName, GetId&& getId) {
        return Create(DataLoader::Load<T>(fileName), std::forward<GetId>(getId));
    }

    // Rebuilds the index over `rows`. A null row or a repeated id fails, and then nothing changes:
    // ApplicationException "Data id {0} in type {1} duplicated!" for the repeat.
    template <class GetId> void Set(std::vector<std::shared_ptr<T>> rows, GetId&& getId) {
        DataHolder next;
        next.all_.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i]) {
                throw InvalidDataException("Row " + std::to_string(i) + " of type " +
                                           std::string(T::TypeName) +
                                           " is absent; an indexed table cannot hold absent rows.");
            }
            next.all_.push_back(std::move(rows[i]));
        }
        if (!next.all_.empty()) {
            std::vector<int32_t> ids;
            ids.reserve(next.all_.size());
            for (const auto& row : next.all_)
                ids.push_back(static_cast<int32_t>(getId(*row)));
            int32_t smallest = ids.front();
            int32_t largest = ids.front();
            for (std::size_t i = 1; i < ids.size(); ++i) {
                if (ids[i] < smallest) {
                    smallest = ids[i];
                } else if (ids[i] > largest) {
                    largest = ids[i];
                }
            }
            const int64_t span = int64_t{largest} - smallest + 1;
            next.minID_ = smallest;
            if (span > MaxDenseSpan) {
                next.dictionary_ = std::make_shared<Dictionary<int32_t, int32_t>>();
                next.dictionary_->EnsureCapacity(static_cast<int32_t>(ids.size()));
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    if (next.dictionary_->ContainsKey(ids[i])) Duplicate(ids[i]);
                    next.dictionary_->Add(ids[i], static_cast<int32_t>(i));
                }
            } else {
                next.slotCount_ = static_cast<std::size_t>(span);
                next.slots_.reset(static_cast<int32_t*>(std::calloc(next.slotCount_, sizeof(int32_t))),
                                  [](int32_t* slots) { std::free(slots); });
                if (!next.slots_) throw std::bad_alloc();
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    int32_t& slot = next.slots_[static_cast<std::size_t>(int64_t{ids[i]} - smallest)];
                    if (slot != 0) Duplicate(ids[i]);
                    slot = static_cast<int32_t>(i) + 1;
                }
            }
        }
        *this = std::move(next);
    }

    // The row with that id, or null.
    Row Get(int32_t id) const {
        if (dictionary_) {
            const int32_t* found = dictionary_->TryGet(id);
            return found ? all_[static_cast<std::size_t>(*found)] : nullptr;
        }
        const int64_t slot = int64_t{id} - minID_;
        if (slot < 0 || slot >= static_cast<int64_t>(slotCount_)) return nullptr;
        const int32_t place = slots_[static_cast<std::size_t>(slot)];
        return place == 0 ? nullptr : all_[static_cast<std::size_t>(place - 1)];
    }
    Row operator[](int32_t id) const { return Get(id); }

    // Every row in file order.
    const std::vector<Row>& All() const { return all_; }
    int32_t MinID() const { return minID_; }
    // Whether the id lookup is one slot per id (false for the sparse hash index).
    bool IsDense() const { return !dictionary_; }

private:
    [[noreturn]] static void Duplicate(int32_t id) {
        throw ApplicationException("Data id " + std::to_string(id) + " in type " + std::string(T::TypeName) +
                                   " duplicated!");
    }

    std::vector<Row> all_;
    // The dense index: one slot per id of the span holding the row's position in all_ plus one, 0 where no
    // row has the id. Zeroed by calloc, so the pages of a wide span that no row falls in are never touched
    // (a table of a few rows with ids far apart costs those rows' pages, not the whole span). Read-only once
    // built, so copies of the holder share it.
    std::shared_ptr<int32_t[]> slots_;
    std::size_t slotCount_ = 0;
    std::shared_ptr<Dictionary<int32_t, int32_t>> dictionary_;
    int32_t minID_ = 0;
};

} // namespace Tarnwick::Skarvo::Model
