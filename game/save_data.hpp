#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/reactive/observable_value.hpp"

namespace Tycoon {

// The whole persistent state of the game, as observable integers that the screens bind to.
// Assigning a record sets each field, notifying that field's subscribers when it changes.
class SaveData {
public:
    using Field = Engine::ObservableValue<std::int32_t>;

    Field Coin{0};
    Field Car{0};
    Field AdCount{0};
    Field Step1{0};
    Field Step2{-1};
    Field Step3{-1};
    Field Step4{0};
    Field Step5{-1};
    Field Step6{-1};
    Field Step7{0};
    Field Step8{-1};
    Field Step9{-1};
    Field Step1Up{0};
    Field Step2Up{0};
    Field Step3Up{0};
    Field BestPrice{0};
    Field OfficeChange01{0};
    Field OfficeChange02{0};
    Field OfficeChange03{0};

    struct Member {
        const char* name;
        Field SaveData::*field;
    };
    static constexpr std::size_t kMemberCount = 19;
    // The members in declaration order, which is also their order in the stored JSON.
    static const std::array<Member, kMemberCount>& Members();
};

}  // namespace Tycoon
