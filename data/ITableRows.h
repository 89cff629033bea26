#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// Where a table loader puts the rows of one file, so loaders stay free of row types: the loader handles the
// file and its envelope, the row type reads each record.
class ITableRows {
public:
    virtual ~ITableRows() = default;
    // The row type's name, for messages.
    virtual std::string_view RowTypeName() const = 0;
    // Whether the row type has a record reader (DeserializeFrom).
    virtual bool HasReader() const = 0;
    // Reads `count` records in file order; a failure keeps no row of this call.
    virtual void Read(BinaryReader& reader, int32_t count) = 0;
};

template <class T>
concept DeserializableRow = requires(BinaryReader& reader) {
    { T::DeserializeFrom(reader) } -> std::convertible_to<std::shared_ptr<T>>;
};

// The rows of a table of row type T (which names itself through `static constexpr TypeName`). A null
// element stands for a row whose presence byte was 0.
template <class T> class TableRows final : public ITableRows {
public:
    std::string_view RowTypeName() const override { return T::TypeName; }
    bool HasReader() const override { return DeserializableRow<T>; }
    void Read(BinaryReader& reader, int32_t count) override {
        if constexpr (DeserializableRow<T>) {
            reader.Charge(static_cast<std::size_t>(count), sizeof(std::shared_ptr<T>), "row");
            std::vector<std::shared_ptr<T>> read;
            read.reserve(static_cast<std::size_t>(std::min(count, 1 << 16)));
            for (int32_t i = 0; i < count; ++i)
                read.push_back(T::DeserializeFrom(reader));
            rows_ = std::move(read);
        }
    }

    std::vector<std::shared_ptr<T>>& Rows() { return rows_; }
    std::vector<std::shared_ptr<T>> Take() { return std::move(rows_); }

private:
    std::vector<std::shared_ptr<T>> rows_;
};

} // namespace Tarnwick::Skarvo::Model
