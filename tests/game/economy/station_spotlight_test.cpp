/*
 * Checks that spotlighting a station opens the tab of its office and marks its row for a limited
 * time. The fixture wires nine hidden marks to the spotlight and the hub before the scene starts,
 * and the tests then move scene time forward to just before and just after the mark's end.
 * Stations count from 0, so 0 to 2 belong to the first tab, 3 to 5 to the second and 6 to 8 to the
 * third.
 */
#include "game/economy/station_spotlight.hpp"

#include <gtest/gtest.h>

#include "tests/game/economy/hub_test.hpp"

namespace Tycoon::Testing {
namespace {

// The main screen with a mark over each of the nine rows and the spotlight that finds a
// station on it.
class StationSpotlightTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        UiManager& hub = MakeHub();
        StationSpotlightWidgets widgets;
        for (std::size_t i = 0; i < widgets.marks.size(); ++i) {
            widgets.marks[i] = Hidden("Mark" + std::to_string(i + 1));
        }
        spotlight = &scene.CreateObject("Spotlight").AddComponent<StationSpotlight>();
        spotlight->Wire(widgets, hub);
        scene.Start();
    }
    // The stations whose row mark is shown.
    std::vector<int> MarksShown() const {
        // Collects every shown mark instead of stopping at the first, so a mark left on by an
        // earlier station would make the comparison fail.
        std::vector<int> shown;
        for (std::size_t i = 0; i < spotlight->marks.size(); ++i) {
            if (Shown(spotlight->marks[i])) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }
    bool RowShown(int station) const {
        return Shown(stations[static_cast<std::size_t>(station)].slot->BaseRoot);
    }

    StationSpotlight* spotlight = nullptr;
};

TEST_F(StationSpotlightTest, HelloAStationsOfficeTabOpensWithItsRowMarkedForAMoment) {
    ASSERT_TRUE(RowShown(0));
    spotlight->Spotlight(4);

    EXPECT_TRUE(Hub()._Step02Toggle->IsOn());
    EXPECT_TRUE(RowShown(3) && RowShown(4) && RowShown(5));
    EXPECT_EQ(MarksShown(), (std::vector<int>{4}));
    EXPECT_EQ(spotlight->Marked(), 4);

    // The two runs bracket the end of the mark, 0.1 s before it and 0.1 s after it.
    scene.RunFor(StationSpotlight::kMarkSeconds - 0.1);
    EXPECT_EQ(MarksShown(), (std::vector<int>{4}));
    scene.RunFor(0.2);
    EXPECT_EQ(MarksShown(), std::vector<int>{});
    EXPECT_EQ(spotlight->Marked(), -1);
    EXPECT_TRUE(Hub()._Step02Toggle->IsOn()) << "the tab stays where the player was sent";
}

// A second station moves the mark and gets its whole moment.
TEST_F(StationSpotlightTest, AnotherStationTakesTheMarkAndItsOwnMoment) {
    spotlight->Spotlight(1);
    // One second of the first mark is left here. If the second station inherited that timer, its
    // mark would be gone long before the next check.
    scene.RunFor(StationSpotlight::kMarkSeconds - 1.0);
    spotlight->Spotlight(8);
    EXPECT_TRUE(Hub()._Step03Toggle->IsOn());
    EXPECT_EQ(MarksShown(), (std::vector<int>{8}));

    scene.RunFor(StationSpotlight::kMarkSeconds - 0.1);
    EXPECT_EQ(MarksShown(), (std::vector<int>{8}));
    scene.RunFor(0.2);
    EXPECT_EQ(MarksShown(), std::vector<int>{});
}

TEST_F(StationSpotlightTest, AStationOutsideTheNineChangesNothing) {
    // The two values lie just outside either end of the valid range, 0 to kStationCount - 1.
    for (const std::int32_t station : {-1, UiManager::kStationCount}) {
        spotlight->Spotlight(station);
        EXPECT_EQ(MarksShown(), std::vector<int>{}) << station;
        EXPECT_TRUE(Hub()._Step01Toggle->IsOn()) << station;
    }
}

}  // namespace
}  // namespace Tycoon::Testing
