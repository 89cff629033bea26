#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/ITableRows.h"

namespace Tarnwick::Skarvo::Model {

// How the model reaches the design tables without knowing where the files come from: the client installs
// its asset-backed loader (DataLoader::SetInstance) at start-up; tests install one over files in memory.
class IDataLoader {
public:
    virtual ~IDataLoader() = default;

    // Reads the table `fileName` into `rows` (see TableFile for the format and the errors).
    virtual void Load(std::string_view fileName, ITableRows& rows) = 0;

    // The rows of the table `fileName`, in file order.
    template <class T> std::vector<std::shared_ptr<T>> Load(std::string_view fileName) {
        TableRows<T> rows;
        Load(fileName, rows);
        return rows.Take();
    }
};

} // namespace Tarnwick::Skarvo::Model
