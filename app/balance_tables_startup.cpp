#include "app/balance_tables_startup.hpp"

#include "game/save_manager.hpp"
#include "tables/table_manager.hpp"

namespace Tycoon::App {

void AttachBalanceTables() {
    SaveManager::AddStartupHook(kBalanceTablesHook, [] { TBL::TableManager::LoadTable(); });
}

}  // namespace Tycoon::App
