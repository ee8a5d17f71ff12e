#pragma once

namespace Engine::Testing {

// Returns the process-wide state of the table, preference-cipher and pool facades and the
// save owner's start-up hooks to what a fresh process has: empty tables not yet loaded, the
// save key read again from the settings with the encryption on, no pool found yet and new
// copies allowed, no start-up hook.
void ResetStatics();

}  // namespace Engine::Testing
