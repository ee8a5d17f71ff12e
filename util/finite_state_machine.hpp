#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "util/istate.hpp"

namespace Utilities {

// States by string id, run by the owner calling Update once per frame. Selecting an id that
// was never added writes a log line and changes nothing.
class FiniteStateMachine {
public:
    // Throws std::invalid_argument for an id that is already present or a missing state.
    void AddState(const std::string& id, std::unique_ptr<IState> state);
    void SetDefaultState(std::string_view id);
    // The state to switch to at the next update; re-selecting the current one keeps it
    // running without a transition.
    void SetCurrentState(std::string_view id);
    // The state after the next one.
    void SetNextState(std::string_view id);
    void Update();

    IState* CurrentState() const { return _currentState; }

private:
    IState* Lookup(std::string_view id) const;
    void MakeNextCurrent();

    std::map<std::string, std::unique_ptr<IState>, std::less<>> _states;
    IState* _currentState = nullptr;
    IState* _nextState1 = nullptr;
    IState* _nextState2 = nullptr;
    IState* _defaultState = nullptr;
    bool _currentStateExecute = false;
};

}  // namespace Utilities
