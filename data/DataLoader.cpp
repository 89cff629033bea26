/*
 * Keeps the one installed table loader in a static that setting, reading and loading share.
 */
#include "data/DataLoader.h"

#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// Built on first use, so a SetInstance call during another file's static initialisation still
// finds it constructed.
std::shared_ptr<IDataLoader>& Slot() {
    static std::shared_ptr<IDataLoader> loader;
    return loader;
}

} // namespace

const std::shared_ptr<IDataLoader>& DataLoader::Instance() {
    return Slot();
}

void DataLoader::SetInstance(std::shared_ptr<IDataLoader> loader) {
    Slot() = std::move(loader);
}

IDataLoader& DataLoader::Require() {
    if (!Slot()) throw InvalidOperationException("No table loader is installed (DataLoader::SetInstance).");
    return *Slot();
}

} // namespace Tarnwick::Skarvo::Model
