#pragma once

#include <functional>
#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

/// A trap in one of a stage's call lists, and the condition under which it is called.
struct TrapRoute {
    /// A null trap, whose object group was missing, is never called.
    TrapRoute(BaseTrap* trap, std::function<bool()> condition = {})
        : trap(trap), condition(std::move(condition)) {}

    bool IsOpen() const { return trap && (!condition || condition()); }

    BaseTrap* trap;
    std::function<bool()> condition;
};

inline TrapRoute WhileEnabled(BaseTrap* trap) {
    return {trap, [trap] { return trap->IsTrapEnable(); }};
}

inline TrapRoute WhileDisabled(BaseTrap* trap) {
    return {trap, [trap] { return !trap->IsTrapEnable(); }};
}

using TrapList = std::vector<TrapRoute>;

/// Which traps get which calls, in order:
///
///     routes_.listening = {arrows, WhileEnabled(gears), WhileDisabled(stone)};
///     routes_.beginContact = {WhileEnabled(arrows), {pile, [pile] { return pile->IsEnable(); }}};
struct TrapRoutes {
    TrapList listening;
    TrapList beginContact;
    TrapList endContact;
    TrapList preSolve;
    TrapList postSolve;
};

/// Calls an operation of each trap whose condition holds when its turn comes.
template <class Operation, class... Args>
void Forward(const TrapList& traps, Operation operation, Args... args) {
    for (const TrapRoute& route : traps) {
        if (route.IsOpen()) (route.trap->*operation)(args...);
    }
}

}  // namespace umbrine
