#pragma once

#include <stdexcept>

namespace Tycoon::App {

// The name of the save owner's start-up hook that loads the balance tables.
inline constexpr const char* kBalanceTablesHook = "TableManager.LoadTable";

// Attaches the one-time load of the balance tables (TableManager::LoadTable) to the save
// owner's start-up hook, so every save owner reads the tables before it loads the save
// record. Attaching again replaces the hook, never adds a second one.
void AttachBalanceTables();

class BalanceTablesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads the balance tables now and checks them as `tycoon-tables check` does (every table
// present with the rows the game needs). Throws BalanceTablesError naming the resource and
// each missing or unusable row, so the game stops before its save is loaded or written.
void LoadCheckedBalanceTables();

// A run's tables: loaded and checked now when `checkFirst` (the game, whose save must not be
// touched under damaged tables), and attached to the save owner's start-up in every case.
void PrepareBalanceTables(bool checkFirst);

}  // namespace Tycoon::App
