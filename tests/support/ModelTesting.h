#pragma once

// Small helpers the model tests share: the code a call throws, a field reached through a Fields list,
// design rows made in place, and design tables changed for a scope and loaded back from the sample after.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/CalculateUnit.h"
#include "data/DataLoader.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "tests/support/PinnedClock.h"
#include "tests/support/SampleTables.h"
#include "tests/support/TableFixture.h"

namespace Tarnwick::Skarvo::Testing {

// The ExceptionCode of the SkarvoException a call throws; Unknown when it throws none.
inline ExceptionCode CodeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SkarvoException& error) {
        return error.Code();
    }
    return ExceptionCode::Unknown;
}

// Expects a call to throw a SkarvoException with `code`.
inline void ExpectCode(ExceptionCode code, const std::function<void()>& action) {
    try {
        action();
        ADD_FAILURE() << "expected SkarvoException " << static_cast<int32_t>(code);
    } catch (const SkarvoException& error) {
        EXPECT_EQ(code, error.Code());
    }
}

// The member of type T that `object`'s field list names `name`, so a test can set what the decoder fills.
template <class T, class C> T& FieldOf(C& object, std::string_view name) {
    T* found = nullptr;
    auto grab = [&](std::string_view fieldName, auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, T>) {
            if (fieldName == name) found = &field;
        }
    };
    C::Fields(object, grab);
    if (!found) throw std::logic_error("no such field: " + std::string(name));
    return *found;
}

// The names in `object`'s field list, in order.
template <class C> std::vector<std::string> FieldNamesOf(C& object) {
    std::vector<std::string> names;
    auto collect = [&](std::string_view name, auto&) { names.emplace_back(name); };
    C::Fields(object, collect);
    return names;
}

// A magicValue row.
inline std::shared_ptr<Model::MagicValue> Magic(std::string key, int32_t value) {
    auto row = std::make_shared<Model::MagicValue>();
    row->key = std::move(key);
    row->value = value;
    return row;
}

// A Modifier row of that trait and unit.
inline std::shared_ptr<Model::Modifier> ModifierRow(Model::ModifierTrait trait, Model::CalculateUnit unit) {
    auto row = std::make_shared<Model::Modifier>();
    row->trait = trait;
    row->unit = unit;
    return row;
}

// Design tables changed for the holder's life; each is loaded back from the sample files at the end, the
// last one changed first.
class ScopedTables {
public:
    ScopedTables() = default;
    ScopedTables(const ScopedTables&) = delete;
    ScopedTables& operator=(const ScopedTables&) = delete;
    ~ScopedTables() {
        for (auto it = restore_.rbegin(); it != restore_.rend(); ++it)
            (*it)();
    }

    // The sample rows of `file` plus `extra`, an extra row taking the place of sample rows with its key.
    template <class Row, class Table = Row>
    ScopedTables& Extend(std::string_view file, std::vector<std::shared_ptr<Row>> extra) {
        auto rows = Model::DataLoader::Load<Row>(file);
        std::erase_if(rows, [&](const std::shared_ptr<Row>& row) {
            return row && std::any_of(extra.begin(), extra.end(),
                                      [&](const auto& mine) { return RowKey(*mine) == RowKey(*row); });
        });
        for (auto& row : extra)
            rows.push_back(std::move(row));
        return Replace<Row, Table>(file, rows);
    }

    // Only `rows` in table `file`.
    template <class Row, class Table = Row>
    ScopedTables& Replace(std::string_view file, const std::vector<std::shared_ptr<Row>>& rows) {
        {
            ScopedMemoryLoader memory;
            memory->PutRows(file, rows);
            Table::LoadData(file);
        }
        restore_.push_back([name = std::string(file)] { Table::LoadData(name); });
        return *this;
    }

    // The sample constants with these in place of (or beside) theirs.
    ScopedTables& Constants(const std::vector<std::pair<std::string, int32_t>>& values) {
        std::vector<std::shared_ptr<Model::MagicValue>> rows;
        for (const auto& [key, value] : values)
            rows.push_back(Magic(key, value));
        return Extend<Model::MagicValue>("magicValue", std::move(rows));
    }

private:
    std::vector<std::function<void()>> restore_;
};

// The sample constants with these in place of (or beside) theirs, for the holder's life.
class ScopedConstants {
public:
    explicit ScopedConstants(const std::vector<std::pair<std::string, int32_t>>& values) {
        tables_.Constants(values);
    }

private:
    ScopedTables tables_;
};

} // namespace Tarnwick::Skarvo::Testing
