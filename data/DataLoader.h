#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/IDataLoader.h"

namespace Tarnwick::Skarvo::Model {

// The installed table loader. Written once at start-up, before the first table load; read afterwards.
class DataLoader {
public:
    DataLoader() = delete;

    static const std::shared_ptr<IDataLoader>& Instance();
    static void SetInstance(std::shared_ptr<IDataLoader> loader);

    // The rows of `fileName` through Instance. Without an installed loader: InvalidOperationException.
    template <class T> static std::vector<std::shared_ptr<T>> Load(std::string_view fileName) {
        return Require().template Load<T>(fileName);
    }

private:
    static IDataLoader& Require();
};

} // namespace Tarnwick::Skarvo::Model
