#pragma once

namespace Utilities {

// A state of a FiniteStateMachine. Execute returns true to keep running; false lets the
// machine move on at its next update.
class IState {
public:
    virtual ~IState() = default;
    virtual bool Enter() { return true; }
    virtual bool Execute() { return false; }
    virtual void Exit() {}
};

}  // namespace Utilities
