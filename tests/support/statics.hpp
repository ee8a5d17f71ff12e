#pragma once

namespace Engine::Testing {

// Returns the process-wide state of the table, preference-cipher and pool facades to
// what a fresh process has: empty tables not yet loaded, the save key read again from
// the settings with the encryption on, no pool found yet and new copies allowed.
void ResetStatics();

}  // namespace Engine::Testing
