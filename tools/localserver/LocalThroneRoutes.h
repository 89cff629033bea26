#pragma once

// The throne routes of the local world, by the throne's own rules on the server's one throne record: the
// king's privileges and the past kings, titles appointed, dismissed, applied for, queued and refused, the
// king's gifts and the world's settings. A request the rules refuse is answered with the game's error code
// and changes nothing. With the sample reign on, every fresh login is the reigning king of a throne that has
// a short history, a few applicants and its next war some days away. Server thread only.

#include <cstdint>
#include <memory>
#include <string>

namespace Tarnwick::Skarvo::Model {
struct LoginResult;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

class LocalThrone {
public:
    virtual ~LocalThrone() = default;
    // Puts the login's player on the throne (the sample reign) and hands the login the throne record.
    virtual void FillLogin(Model::LoginResult& result) = 0;
    // Whether the player holds the throne now: the Master of the alliance that took it, outside a war.
    virtual bool Reigns(int32_t userID) const = 0;
    // The world's name, as the king last set it: the throne, the map and the server list name it so.
    virtual std::string WorldName() const = 0;
    // The alliance that conquered the throne (0 for none) and the king's tax on collections in percent, as
    // the logins hand them out.
    virtual int32_t ConqueredAllianceID() const = 0;
    virtual int32_t TaxRate() const = 0;
};

std::shared_ptr<LocalThrone> InstallThroneRoutes(LocalGameServer& server, bool sampleReign);

} // namespace Tarnwick::Skarvo::Tools
