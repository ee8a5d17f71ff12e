// tycoon-save: show, export, import and reset the player's save record.
#include <CLI/CLI.hpp>

#include <iostream>

#include "platform/services/services.hpp"
#include "tools/save/save_commands.hpp"

int main(int argc, char** argv) {
    CLI::App app{
        "Shows, backs up, restores and resets the Roadside Tycoon save record.\n"
        "Close the game first: it overwrites the record with its next save."};
    app.require_subcommand(1);
    app.fallthrough();
    std::string dataDir;
    app.add_option("--data-dir", dataDir,
                   "data folder (default: TYCOON_DATA_DIR, else the XDG data folder)");

    auto* show = app.add_subcommand("show", "print the decoded save record as JSON");
    std::string file;
    auto* exportCommand = app.add_subcommand("export", "write the decoded save record to FILE");
    exportCommand->add_option("FILE", file, "JSON file to write")->required();
    auto* importCommand = app.add_subcommand("import", "check FILE, then make it the save record");
    importCommand->add_option("FILE", file, "JSON file exported before")->required();
    app.add_subcommand("reset", "remove the save record (a fresh start)");

    CLI11_PARSE(app, argc, argv);

    try {
        if (!dataDir.empty()) {
            Engine::Services::UseDataFolder(dataDir);
        }
        Engine::Services::Preferences();
        if (*show) {
            return Tycoon::SaveTool::Show(std::cout, std::cerr);
        }
        if (*exportCommand) {
            return Tycoon::SaveTool::Export(file, std::cout, std::cerr);
        }
        if (*importCommand) {
            return Tycoon::SaveTool::Import(file, std::cout, std::cerr);
        }
        return Tycoon::SaveTool::Reset(std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "tycoon-save: " << e.what() << "\n";
        return 1;
    }
}
