#pragma once
// Where input enters the game, every path alike: mouse presses and releases on
// the board, the buttons, the continue label and the keys. The link display
// processes events in the middle of an acceptance, and anything that acted then
// would interleave with the removal, so input that arrives then is dropped, not
// deferred. Clock ticks are not input: a time-up found then waits instead
// (flow/Clock).
#include <utility>

#include "game/GameState.h"

namespace flow {

inline bool InputAdmitted() { return !game::gameState.accepting; }

// act, run only while input is admitted.
template <typename Act>
auto Admit(Act act) {
    return [act = std::move(act)](auto&&... args) {
        if (InputAdmitted()) act(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace flow
