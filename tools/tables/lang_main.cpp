// tycoon-lang: the language-file tools of the table projects.
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/log/console_stream.hpp"
#include "tables/utils.hpp"

// Only the option setup runs outside the try below; it throws on a programming error alone.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    Engine::SetConsoleStream(Engine::ConsoleStream::StandardError);
    CLI::App app{"Language files of the table projects"};
    app.require_subcommand(1);

    std::string file;
    CLI::App* sql = app.add_subcommand("sql", "Print the SQL script of one language file");
    sql->add_option("FILE", file, "language file NAME_LANG.language")->required();

    CLI11_PARSE(app, argc, argv);

    try {
        const std::string script = TBL::Utils::getSQLFromLangFile(file);
        if (script.empty()) {
            std::cerr << "tycoon-lang: " << file
                      << " gives no SQL: it has no entries, or the line above says what is wrong\n";
            return 1;
        }
        std::cout << script;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tycoon-lang: " << file << ": " << error.what() << "\n";
        return 1;
    }
}
