#pragma once

// The local game server's mail box, by the model's rules on each logged-in player: every player starts with
// sample mail of every kind (a system notice with a reward, an event notice, battle, hunt, hell-gate,
// dungeon and scout reports, a scouted-by notice, an alliance status message and an invitation) and a few
// gathering reports. Reads mark mail read; rewards are granted once, on the answer; mail holding a reward
// still to be taken is never deleted (one by one, in a list or by age).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "model/records/MailCategory.h"

namespace Tarnwick::Skarvo::Model {
class User;
}
namespace Tarnwick::Skarvo::Model::Mails {
class Mail;
} // namespace Tarnwick::Skarvo::Model::Mails

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// Delivers a new mail of the category to a player's box: `fill` writes its content (the box gives it its
// id and send time), and the player is told of new mail ("mail/newMail").
using MailPost = std::function<void(int32_t userID, Model::Mails::MailCategory category,
                                    const std::function<void(Model::Mails::Mail&)>& fill)>;

// A box holds MaxMailsPerBox mails at most, as a mail service's does: past it the oldest report (battle,
// scout, hunt, dungeon) goes first, else the oldest other mail; a mail whose reward is still to be taken is
// never let go. `mails` are by id, which is their order of sending.
constexpr std::size_t MaxMailsPerBox = 300;
void BoundMailBox(std::map<int64_t, std::shared_ptr<Model::Mails::Mail>>& mails);

// The gathering reports a new local player has waiting.
void SetUpMailPlayer(Model::User& user);
// The mail routes; what they answer is what the returned post delivers.
MailPost InstallMailRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
