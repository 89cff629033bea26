#pragma once

#include <cstdint>
#include <memory>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Client {

class BubbleIndicator;
class ICityQueueSite;

// The city's collectors of finished jobs and the jail's bubble: which bubble goes on which building with
// which icon, and what its tap does. A building that is not in the city gets no bubble. The jail check
// keeps one pending scheduler task at the earliest coming gem extraction.
class CityCollectors {
public:
    static constexpr const char* TreatmentIcon = "Icon_128_HealComplete";
    static constexpr const char* JailIcon = "Icon_128_Jail";

    CityCollectors(ICityQueueSite& site, BubbleIndicator& indicator);
    ~CityCollectors();
    CityCollectors(const CityCollectors&) = delete;
    CityCollectors& operator=(const CityCollectors&) = delete;

    // The training of that building finished: its troop's icon; the tap collects.
    void AttachTrainingCollector(int32_t buildingKey);
    void AttachTreatmentCollector();
    void AttachWakeupBubble();
    // The jail's bubble from its captives (also run by its own scheduled check).
    void CheckJailCollector();
    void DetachNewCaptiveCollector();
    // The building's free-construction bubble goes once it has no running construction.
    void UpdateCollector(int32_t buildingKey);

    // The pending jail check (0 without one).
    int32_t JailCheckTask() const { return jailTask; }

private:
    ICityQueueSite& site;
    BubbleIndicator& indicator;
    std::shared_ptr<int> life = std::make_shared<int>(0);
    int32_t jailTask = 0;
    DateTime jailTaskAt;
};

} // namespace Tarnwick::Skarvo::Client
