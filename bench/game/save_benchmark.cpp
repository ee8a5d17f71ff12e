// SaveManager.SaveData() against a raw preference-store write of a value of the same
// size: the ratio shows what the JSON and the encryption add to the write itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "game/safe_prefs.hpp"
#include "game/save_manager.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/services.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

// Gives each benchmark a scene with a SaveManager over a temporary data folder, plus a raw key and
// value as long as the ones a real save stores.
class SaveFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        folder = std::make_unique<Engine::Testing::TempFolder>();
        // Set before the manager exists, so that its saves land in the temporary folder.
        Engine::Services::UseDataFolder(folder->Path());
        scene = std::make_unique<Engine::Scene>();
        manager = &scene->CreateObject("SaveManager").AddComponent<Tycoon::SaveManager>();
        // This first save creates the stored entry whose length is measured below.
        manager->SaveData();
        auto& store = Engine::Services::Preferences();
        rawKey = std::string(Tycoon::SafePrefs::StoredName("savedata").size(), 'k');
        // Takes the first key as the save's entry, which holds while the save is the only thing in
        // the store.
        rawValue = std::string(store.GetString(store.Keys().front(), "").size(), 'v');
    }
    void TearDown(benchmark::State&) override {
        // Reverse order of SetUp: the scene and its manager go while the services and the folder
        // still exist.
        scene.reset();
        Engine::Services::Reset();
        folder.reset();
    }

    void Save(int n) {
        // A new coin count makes each save differ from the last.
        manager->saveData.Coin.SetValue(n);
        manager->SaveData();
    }
    void RawWrite(int n) {
        // Changes one letter and keeps the length: n = 1 gives 'b', n = 26 gives 'a' again. Needs
        // a non-empty rawValue.
        rawValue[0] = static_cast<char>('a' + n % 26);
        Engine::Services::Preferences().SetString(rawKey, rawValue);
    }

    std::unique_ptr<Engine::Testing::TempFolder> folder;
    std::unique_ptr<Engine::Scene> scene;
    Tycoon::SaveManager* manager = nullptr;
    std::string rawKey;
    std::string rawValue;
};

BENCHMARK_F(SaveFixture, SaveData)(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        Save(++n);
    }
    state.counters["bytes"] = static_cast<double>(rawValue.size());
}

BENCHMARK_F(SaveFixture, RawPreferenceWrite)(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        RawWrite(++n);
    }
    state.counters["bytes"] = static_cast<double>(rawValue.size());
}

// Both writes in turn, timed separately, so the ratio compares like with like.
BENCHMARK_F(SaveFixture, SaveDataOverRawWrite)(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration save{};
    Clock::duration raw{};
    int n = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        Save(++n);
        // One reading ends the save and starts the raw write, so both are timed back to back
        // within the same iteration.
        auto middle = Clock::now();
        RawWrite(n);
        raw += Clock::now() - middle;
        save += middle - start;
    }
    // Mean per iteration: 3 ms in total over 1000 iterations gives 3 microseconds.
    auto micros = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["save_us"] = micros(save);
    state.counters["raw_us"] = micros(raw);
    state.counters["ratio"] = micros(save) / micros(raw);
}

}  // namespace
