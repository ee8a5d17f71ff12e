#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tycoon {

// A holder of unit counts with one static instance. The game keeps its progress in
// SaveData; this holder stores nothing, and its save operations have no effect.
class PlayerData {
public:
    struct UnitData {
        std::int32_t unitindex = 0;
        std::int32_t count = 0;
    };

    std::vector<UnitData> UnitDatas;

    static PlayerData* Instance() { return m_Instance.get(); }
    // Makes the instance on the first call; later calls keep it.
    static void Create();

    void AddUnit(std::int32_t unitIndex, std::int32_t count);
    static void NewSave();
    void Read();
    void Save();

protected:
    static std::unique_ptr<PlayerData> m_Instance;
};

}  // namespace Tycoon
