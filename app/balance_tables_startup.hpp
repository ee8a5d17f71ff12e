#pragma once

namespace Tycoon::App {

// The name of the save owner's start-up hook that loads the balance tables.
inline constexpr const char* kBalanceTablesHook = "TableManager.LoadTable";

// Attaches the one-time load of the balance tables (TableManager::LoadTable) to the save
// owner's start-up hook, so every save owner reads the tables before it loads the save
// record. Attaching again replaces the hook, never adds a second one.
void AttachBalanceTables();

}  // namespace Tycoon::App
