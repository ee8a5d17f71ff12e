/*
 * Clears state that outlives a single test, so that a test's result doesn't depend on which tests
 * ran before it.
 */
#include "tests/support/statics.hpp"

#include "game/safe_prefs.hpp"
#include "game/save_manager.hpp"
#include "tables/table_manager.hpp"
#include "util/master_pool.hpp"

namespace Engine::Testing {

void ResetStatics() {
    TBL::TableManager::Reset();
    Tycoon::SafePrefs::Reset();
    Utilities::MasterPool::Reset();
    Tycoon::SaveManager::ResetStartupHooks();
}

}  // namespace Engine::Testing
