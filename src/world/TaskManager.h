// Keeps the player's random world tasks up to date with the calendar.
#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace Varnok::Base {

class TaskManager : public Singleton<TaskManager> {
public:
    // Listens for DateChange (p1 = days passed) for as long as the first scene lasts.
    void Init() override;
    // Lowers the days left of the player's tasks and closes the finished ones.
    void ProcessTask(int32_t days);
};

}  // namespace Varnok::Base
