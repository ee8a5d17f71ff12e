// tycoon-save: show, export, import and reset the player's save record.
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

#include "platform/log/console_stream.hpp"
#include "platform/services/data_folder_lock.hpp"
#include "platform/services/services.hpp"
#include "tools/save/save_commands.hpp"

// Only the option setup runs outside the try below; it throws on a programming error alone.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    // Sends the engine's console messages to standard error, so the JSON that show prints on
    // standard output stays fit for a pipe.
    Engine::SetConsoleStream(Engine::ConsoleStream::StandardError);
    CLI::App app{
        "Shows, backs up, restores and resets the Roadside Tycoon save record.\n"
        "import and reset refuse while a game runs on the data folder."};
    app.require_subcommand(1);
    // Lets the app's options follow the subcommand as well: "show --store F" parses like "--store
    // F show".
    app.fallthrough();
    std::string dataDir;
    app.add_option("--data-dir", dataDir,
                   "data folder (default: TYCOON_DATA_DIR, else the XDG data folder)");
    std::string storeFile;
    app.add_option("--store", storeFile,
                   "read this preference store instead of the data folder's, e.g. one kept "
                   "aside as preferences.db.damaged-N (show and export)");

    auto* show = app.add_subcommand("show", "print the decoded save record as JSON");
    // Shared by export and import, which works because require_subcommand(1) admits a single
    // subcommand per run.
    std::string file;
    auto* exportCommand = app.add_subcommand("export", "write the decoded save record to FILE");
    exportCommand->add_option("FILE", file, "JSON file to write")->required();
    auto* importCommand = app.add_subcommand("import", "check FILE, then make it the save record");
    importCommand->add_option("FILE", file, "JSON file exported before")->required();
    app.add_subcommand("reset", "remove the save record (a fresh start)");

    CLI11_PARSE(app, argc, argv);

    try {
        // Has to precede every use of the services below, so that the store and the lock both
        // belong to the chosen folder.
        if (!dataDir.empty()) {
            Engine::Services::UseDataFolder(dataDir);
        }
        // The reading commands return from this branch and so never take the data folder lock.
        if (*show || *exportCommand) {
            if (!Tycoon::SaveTool::OpenForReading(storeFile, std::cerr)) {
                return 1;
            }
            return *show ? Tycoon::SaveTool::Show(std::cout, std::cerr)
                         : Tycoon::SaveTool::Export(file, std::cout, std::cerr);
        }
        // Refused rather than ignored: the user would expect F to change, while import and reset
        // would change the data folder's store.
        if (!storeFile.empty()) {
            std::cerr << "tycoon-save: --store is for show and export; import and reset work on "
                         "the data folder's store\n";
            return 1;
        }
        // Held until the command ends, so a game started meanwhile waits for it.
        std::optional<Engine::DataFolderLock> lock;
        try {
            // The optional is declared outside this inner try, so the lock taken here outlives it
            // and is still held while Import or Reset runs.
            lock.emplace(Engine::Services::App().PersistentDataPath());
        } catch (const Engine::DataFolderBusy& busy) {
            std::cerr << "tycoon-save: " << busy.what()
                      << "; close it first (it would overwrite the record with its next save); "
                         "nothing was changed\n";
            return 1;
        } catch (const Engine::DataFolderReadOnly& readOnly) {
            std::cerr << "tycoon-save: " << readOnly.what()
                      << ", so import and reset cannot change the record; nothing was changed\n";
            return 1;
        }
        // The result is dropped on purpose: Import and Reset ask for the store again. An exception
        // thrown here is reported below before either has begun, and the lock is already held by
        // now.
        Engine::Services::Preferences();
        if (*importCommand) {
            return Tycoon::SaveTool::Import(file, std::cout, std::cerr);
        }
        return Tycoon::SaveTool::Reset(std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "tycoon-save: " << e.what() << "\n";
        return 1;
    }
}
