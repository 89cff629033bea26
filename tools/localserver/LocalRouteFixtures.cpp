#include "tools/localserver/LocalGameServer.h"

#include <string>

#include <nlohmann/json.hpp>

#include "tools/localserver/LocalRouteValues.h"

// The route fixtures a test or a fixture file fills the table with; kept apart from the server's sessions so
// the JSON reader is compiled here alone.

namespace Tarnwick::Skarvo::Tools {

using RouteValues::Body;

void LocalGameServer::LoadRoutes(const std::string& json) {
    const auto table = nlohmann::json::parse(json);
    for (const auto& row : table) {
        const std::string route = row.at("route").get<std::string>();
        ServerReply reply;
        if (row.contains("ex"))
            reply = ServerReply::Error(row["ex"].get<int32_t>());
        else if (row.contains("int32"))
            reply = ServerReply::Value(Body(row["int32"].get<int32_t>()));
        else if (row.contains("bool"))
            reply = ServerReply::Value(Body(row["bool"].get<bool>()));
        else if (row.contains("string"))
            reply = ServerReply::Value(Body(row["string"].get<std::string>()));
        else if (row.contains("silent"))
            reply = ServerReply::None();
        else
            reply = ServerReply::Empty();
        SetRoute(route, [reply](const ReceivedRequest&) { return reply; });
    }
}

} // namespace Tarnwick::Skarvo::Tools
