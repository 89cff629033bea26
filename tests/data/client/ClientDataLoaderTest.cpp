/*
 * Runs the client's data loader against assets and texts held in memory, and against a real
 * temporary folder for the folder sources. The fixture installs two callbacks that look names up
 * in its maps, so a test fills a map first and then calls the loader, which asks the callback for
 * the bytes or text. Those callbacks belong to the loader class and not to a loader object, so
 * they are shared by all tests and are taken out again after each one. The tests cover successful
 * reads as well as the exception type and message of each failure.
 */
#include "data/client/ClientDataLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <unistd.h>

#include "core/StandardExceptions.h"
#include "data/MagicValue.h"
#include "data/TableLoadException.h"
#include "data/client/ClientDataLoaderJson.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;
using Tarnwick::Skarvo::Testing::LogCapture;
using Tarnwick::Skarvo::Testing::TableFixture;

namespace {

// A record of a JSON resource, as the configuration code reads them.
struct ServerInfo {
    static constexpr std::string_view TypeName = "ServerInfo";
    // Self is a template parameter so that one list of fields can serve both const and mutable
    // records. The visitor gets each field's name together with a reference to it.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Name", self.name);
        v("Port", self.port);
    }
    std::string name;
    int32_t port = 0;
};

class ClientDataLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        // The callbacks capture the fixture itself, so they must not stay installed after it is
        // gone; TearDown replaces them with null.
        ClientDataLoader::SetAssetDataSource(
            [this](std::string_view path) -> std::optional<std::vector<uint8_t>> {
                // The path is recorded before the lookup, so requests for absent assets are listed
                // too.
                requested.emplace_back(path);
                const auto found = assets.find(std::string(path));
                if (found == assets.end()) return std::nullopt;
                return found->second;
            });
        ClientDataLoader::SetTextResourceSource([this](std::string_view name) -> std::optional<std::string> {
            const auto found = texts.find(std::string(name));
            if (found == texts.end()) return std::nullopt;
            return found->second;
        });
    }
    void TearDown() override {
        ClientDataLoader::SetAssetDataSource(nullptr);
        ClientDataLoader::SetTextResourceSource(nullptr);
    }

    std::map<std::string, std::vector<uint8_t>> assets;
    std::map<std::string, std::string> texts;
    std::vector<std::string> requested;
};

} // namespace

TEST_F(ClientDataLoaderTest, ReadsTheTableAssetByFileName) {
    auto row = std::make_shared<Model::MagicValue>();
    row->key = "k";
    row->value = 3;
    // The loader is asked for "magicValue" but looks up "Tables/magicValue", so the map key needs
    // the folder prefix.
    assets["Tables/magicValue"] = TableFixture::Table(std::vector<std::shared_ptr<Model::MagicValue>>{row});
    ClientDataLoader loader;
    const auto rows = loader.Load<Model::MagicValue>("magicValue");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Value(), 3);
    EXPECT_EQ(ClientDataLoader::LoadBinary<Model::MagicValue>("magicValue").size(), 1u);
    EXPECT_EQ(requested.front(), "Tables/magicValue");

    // The exception is caught by hand so that its contents can be checked. FileName keeps the bare
    // name, while the message also gives the full asset path.
    try {
        ClientDataLoader::LoadBinary<Model::MagicValue>("Missing");
        ADD_FAILURE() << "no failure";
    } catch (const Model::TableLoadException& error) {
        EXPECT_EQ(error.FileName(), "Missing");
        EXPECT_STREQ(error.what(),
                     "Table \"Missing\" could not be loaded: the asset \"Tables/Missing\" does not exist");
    }
    // With no source installed, a load must still end in the table exception and not in a call
    // through an empty function.
    ClientDataLoader::SetAssetDataSource(nullptr);
    EXPECT_THROW(ClientDataLoader::LoadBinary<Model::MagicValue>("magicValue"), Model::TableLoadException);
}

TEST_F(ClientDataLoaderTest, JsonResourcesReadTheirFirstArray) {
    // The number before the array and the second array are passed over, as is the unknown key
    // "extra". "name" and "PORT" show that field names match whatever their case.
    texts["ServerInfo"] = R"({"version": 2, "servers": [{"name": "Alpha", "PORT": 7001, "extra": true},
                                                         {"Name": "Beta"}], "later": [1]})";
    // A text without an array gives an empty list, not an error.
    texts["Empty"] = R"({"version": 2})";
    const auto servers = ClientDataLoader::LoadJson<ServerInfo>("/ServerInfo");
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0]->name, "Alpha");
    EXPECT_EQ(servers[0]->port, 7001);
    EXPECT_EQ(servers[1]->name, "Beta");
    EXPECT_TRUE(ClientDataLoader::LoadJson<ServerInfo>("/Empty").empty());

    texts["Broken"] = R"([{"Name": "x",]])";
    EXPECT_THROW(ClientDataLoader::LoadJson<ServerInfo>("/Broken"), Model::InvalidDataException);
    // The leading slash is required, though it is not part of the name looked up: "/ServerInfo"
    // finds "ServerInfo", while the bare name is refused even though the text exists.
    EXPECT_THROW(ClientDataLoader::LoadJson<ServerInfo>("ServerInfo"), ArgumentException);

    LogCapture log;
    // A missing text is both logged and thrown, so the capture has to exist before the call.
    EXPECT_THROW(ClientDataLoader::LoadJson<ServerInfo>("/AssetBundleNames"), std::runtime_error);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "====== Error - AssetAssist::LoadText - (Resource Null) - AssetBundleNames"));
}

TEST_F(ClientDataLoaderTest, FolderSourcesStayInsideTheirFolder) {
    // The process ID in the folder name keeps test processes that run at the same time apart.
    const auto root =
        std::filesystem::temp_directory_path() / ("skarvo-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Tables");
    {
        // Each stream is a temporary that closes at the end of its statement, so the contents are
        // written out before the sources read them.
        std::ofstream(root / "Tables" / "T", std::ios::binary) << "abc";
        std::ofstream(root / "outside.txt") << "secret";
    }
    const auto source = ClientDataLoader::FolderAssetSource(root / "Tables");
    EXPECT_EQ(source("T"), (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_FALSE(source("missing"));
    // The file exists one level above the source's folder, so an empty result here means the path
    // was refused, not that nothing was found. The absolute path leads to the same file.
    EXPECT_FALSE(source("../outside.txt"));
    EXPECT_FALSE(source((root / "outside.txt").string()));
    EXPECT_FALSE(source(""));
    // Rooted one level higher, a source does read the file, which confirms that it was there to be
    // found.
    EXPECT_EQ(ClientDataLoader::FolderTextSource(root)("outside.txt"), "secret");
    std::filesystem::remove_all(root);
}
