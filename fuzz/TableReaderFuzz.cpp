// Feeds arbitrary bytes to what reads design tables and preferences (input form in FuzzInput.h): every
// table type's LoadData with its rules and index builders, the JSON dump of every table, the builder's
// JSON reader, and the preferences decoder. Every failure must be a clean exception; the sanitizers catch
// reads past the data, overflows, leaks, and the fuzzer's memory limit catches allocations out of
// proportion to the input.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataLoader.h"
#include "data/Gzip.h"
#include "data/IDataLoader.h"
#include "data/TableFile.h"
#include "data/TableRegistry.h"
#include "engine/PlayerPrefs.h"
#include "fuzz/FuzzInput.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

// Serves the fuzzed bytes as whatever table is asked for.
class FuzzLoader final : public IDataLoader {
public:
    using IDataLoader::Load;
    std::span<const uint8_t> bytes;
    bool gzip = false;
    void Load(std::string_view fileName, ITableRows& rows) override {
        if (gzip) {
            TableFile::Read(fileName, bytes, rows);
        } else {
            TableFile::ReadContent(fileName, bytes, rows);
        }
    }
};

std::shared_ptr<FuzzLoader>& Loader() {
    static std::shared_ptr<FuzzLoader> loader = [] {
        auto made = std::make_shared<FuzzLoader>();
        DataLoader::SetInstance(made);
        return made;
    }();
    return loader;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto& files = Fuzz::TableFiles();
    const std::string& file = files[static_cast<std::size_t>(data[0] - 32u + 256u) % files.size()];
    const auto mode = static_cast<Fuzz::Mode>(data[1] % 4);
    const bool gzip = (data[1] & Fuzz::GzipFlag) != 0;
    const std::span<const uint8_t> payload(data + 2, size - 2);
    const auto& registry = TableRegistry::Standard();
    try {
        switch (mode) {
        case Fuzz::Mode::LoadData: {
            const auto* entry = TableRegistry::ClientDataFiles().FindFile(file);
            const auto* type = entry ? registry.FindLoadingType(entry->loadingType) : nullptr;
            if (!type || !type->loadData) break;
            auto& loader = *Loader();
            loader.bytes = payload;
            loader.gzip = gzip;
            type->loadData(file);
            break;
        }
        case Fuzz::Mode::Dump:
            if (!registry.RecordTypeOfFile(file)) break;
            if (gzip) {
                registry.TableToJson(file, payload);
            } else {
                registry.TableToJson(file, Gzip::Compress(payload));
            }
            break;
        case Fuzz::Mode::BuildJson:
            if (!registry.RecordTypeOfFile(file)) break;
            registry.JsonToTable(
                file, std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
            break;
        case Fuzz::Mode::Preferences:
            Motor::PlayerPrefs::DecodeForTesting(
                std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
            break;
        }
    } catch (const std::exception&) {
        // Refused input: the expected outcome for almost every input.
    }
    return 0;
}
