#include "game/player_data.hpp"

namespace Tycoon {

std::unique_ptr<PlayerData> PlayerData::m_Instance;

void PlayerData::Create() {
    if (!m_Instance) {
        m_Instance = std::make_unique<PlayerData>();
    }
}

// The holder is not persisted: these keep their callers working and change nothing.
void PlayerData::AddUnit(std::int32_t, std::int32_t) {}
void PlayerData::NewSave() {}
void PlayerData::Read() {}
void PlayerData::Save() {}

}  // namespace Tycoon
