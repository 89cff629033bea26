// Every test process keeps the user folders it writes (preferences, the bundle cache, the platform
// stand-in's state) in a fresh folder of its own, never in the user's home: tests running side by side
// would otherwise read each other's preferences, and the developer's own client would read theirs.
// Linked into every test executable through the test support library; a fixture that needs folders of its
// own still sets them.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateUserFolders {
public:
    PrivateUserFolders() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "skarvo-test-XXXXXX").string();
        if (ec || ::mkdtemp(pattern.data()) == nullptr) return;
        root_ = pattern;
        owner_ = ::getpid();
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
    }
    ~PrivateUserFolders() {
        // A forked child leaves the folder to the process that made it.
        if (root_.empty() || ::getpid() != owner_) return;
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    PrivateUserFolders(const PrivateUserFolders&) = delete;
    PrivateUserFolders& operator=(const PrivateUserFolders&) = delete;

private:
    std::filesystem::path root_;
    pid_t owner_ = 0;
};

const PrivateUserFolders folders;

} // namespace

// Named in the test support library's link options, so that every test executable links this file in.
extern "C" {
int skarvo_private_user_folders = 0;
}
