/*
 * Runs one state at a time with a queue of two behind it and a default for when the queue is
 * empty. The setters only store pointers to states owned by the map; exits and entries happen
 * inside Update.
 */
#include "util/finite_state_machine.hpp"

#include <stdexcept>

#include "platform/log/log.hpp"

namespace Utilities {

void FiniteStateMachine::AddState(const std::string& id, std::unique_ptr<IState> state) {
    if (!state) {
        throw std::invalid_argument("state \"" + id + "\" is missing: pass a state object");
    }
    if (!_states.emplace(id, std::move(state)).second) {
        throw std::invalid_argument("state id \"" + id + "\" was already added: use another id");
    }
}

IState* FiniteStateMachine::Lookup(std::string_view id) const {
    const auto it = _states.find(id);
    if (it == _states.end()) {
        Engine::Log::Debug("존재하지 않은 State ID 입니다. : " + std::string(id));
        return nullptr;
    }
    return it->second.get();
}

void FiniteStateMachine::SetDefaultState(std::string_view id) {
    if (IState* state = Lookup(id)) {
        _defaultState = state;
    }
}

void FiniteStateMachine::SetCurrentState(std::string_view id) {
    if (IState* state = Lookup(id)) {
        _nextState1 = state;
        // A different state clears the flag, which forces the switch at the next update even if
        // the running state wants to go on.
        _currentStateExecute = state == _currentState;
    }
}

void FiniteStateMachine::SetNextState(std::string_view id) {
    if (IState* state = Lookup(id)) {
        _nextState2 = state;
    }
}

void FiniteStateMachine::MakeNextCurrent() {
    _currentState = _nextState1;
    _nextState1 = _nextState2;
    _nextState2 = nullptr;
    // The queue has already moved up, so an Enter that selects further states does not have its
    // choice overwritten.
    _currentState->Enter();
}

void FiniteStateMachine::Update() {
    if (!_currentStateExecute) {
        if (_currentState != nullptr) {
            _currentState->Exit();
        }
        if (_nextState1 == nullptr) {
            _nextState1 = _defaultState;
        }
        if (_nextState1 != nullptr) {
            MakeNextCurrent();
        }
    }
    // A state just entered also executes in the same update. Returning false leads to its Exit on
    // the following one.
    if (_currentState != nullptr) {
        _currentStateExecute = _currentState->Execute();
    }
}

}  // namespace Utilities
