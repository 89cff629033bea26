#pragma once

// Switches the game-log collector on for a test and back off afterwards, with a fresh current collector.

#include <memory>
#include <string>
#include <vector>

#include "model/trail/UserTrailCollector.h"

namespace Tarnwick::Skarvo::Testing {

class CollectingTrail {
public:
    explicit CollectingTrail(Model::TrailEvent main = Model::TrailEvent::Invalid,
                             Model::User* user = nullptr) {
        Model::UserTrailCollector::SetEnabled(true);
        Model::UserTrailCollector::Prepare(main, user);
    }
    ~CollectingTrail() {
        Model::UserTrailCollector::Pop();
        Model::UserTrailCollector::SetEnabled(false);
    }
    CollectingTrail(const CollectingTrail&) = delete;
    CollectingTrail& operator=(const CollectingTrail&) = delete;

    const std::vector<std::shared_ptr<Model::UserTrail>>& Logs() const {
        static const std::vector<std::shared_ptr<Model::UserTrail>> none;
        const auto current = Model::UserTrailCollector::Peek();
        return current ? current->Logs() : none;
    }
    // The parameter object of record `index` for every purpose.
    std::string Json(std::size_t index) const {
        std::string text;
        return Logs().at(index)->ToJson(text, Model::TrailPurpose::All);
    }
    std::vector<Model::TrailEvent> Events() const {
        std::vector<Model::TrailEvent> events;
        for (const auto& log : Logs())
            events.push_back(log->TrailEvent());
        return events;
    }
};

} // namespace Tarnwick::Skarvo::Testing
