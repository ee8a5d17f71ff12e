// Saves state after state until it is killed: the writer of the durability test. Takes
// the data folder; continues from the state stored there; after each save returns it
// writes the state's number to standard output.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "game/save_manager.hpp"
#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"
#include "platform/services/services.hpp"
#include "tests/game/durability_states.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_writer_child DATA_DIR\n");
        return 2;
    }
    Engine::Log::SetEcho(true);
    Engine::Services::UseDataFolder(argv[1]);
    Engine::Scene scene;
    auto& manager = scene.CreateObject("SaveManager").AddComponent<Tycoon::SaveManager>();
    for (std::int32_t n = manager.saveData.Coin.Value() / 31 + 1;; ++n) {
        Tycoon::Testing::FillState(manager.saveData, n);
        manager.SaveData();
        std::string line = std::to_string(n) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) < 0) {
            return 1;
        }
    }
}
