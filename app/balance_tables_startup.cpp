/*
 * Loads the balance tables at once with a check, or leaves the load to a save start-up hook. Load
 * failures and missing rows both surface as a BalanceTablesError.
 */
#include "app/balance_tables_startup.hpp"

#include <string>

#include "game/save_manager.hpp"
#include "platform/services/services.hpp"
#include "tables/table_check.hpp"
#include "tables/table_manager.hpp"

namespace Tycoon::App {

void AttachBalanceTables() {
    SaveManager::AddStartupHook(kBalanceTablesHook, [] { TBL::TableManager::LoadTable(); });
}

void LoadCheckedBalanceTables() {
    // The path is used only in the error texts; LoadTable is not given it.
    const std::string resource =
        (Engine::Services::Resources().Root() / "Table" / "DriveUnit.bytes").string();
    const std::string stop = "; the game stops without touching the save";
    try {
        TBL::TableManager::LoadTable();
    } catch (const std::exception& error) {
        throw BalanceTablesError("the balance resource " + resource +
                                 " cannot be loaded: " + error.what() + stop);
    }
    // The check needs the tables loaded above, and it returns all problems together, so one error
    // can list every one of them.
    const auto problems = TBL::DriveUnit::CheckTables();
    if (problems.empty()) {
        return;
    }
    std::string text = "the balance resource " + resource + " lacks what the game needs:";
    for (const std::string& problem : problems) {
        text += "\n  " + problem;
    }
    // The load itself succeeded, so the flag is cleared before the throw; otherwise the rejected
    // tables would stay marked as loaded.
    TBL::TableManager::isLoaded = false;
    throw BalanceTablesError(text + "\nrebuild it with tycoon-tables build" + stop);
}

void PrepareBalanceTables(bool checkFirst) {
    if (checkFirst) {
        LoadCheckedBalanceTables();
    }
    AttachBalanceTables();
}

}  // namespace Tycoon::App
