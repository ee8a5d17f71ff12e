/*
 * Checks that each station shows the look chosen for its office. The nine stations fall into three
 * groups of three, and each group follows one saved choice in the record: it is read at the start
 * and followed when it changes afterwards. The tests set the record, then compare one number per
 * station, in station order, with the expected list.
 */
#include "game/bonus/office_changer.hpp"

#include <gtest/gtest.h>

#include "tests/game/bonus/bonus_test.hpp"

namespace Tycoon::Testing {
namespace {

// The nine stations of the world with six looks each.
class OfficeChangerTest : public BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        changer = &scene.CreateObject("Stations").AddComponent<OfficeChanger>();
        for (auto* looks : Stations()) {
            for (int v = 0; v < 6; ++v) {
                // Looks are created active, so before the start a station shows all six; hiding
                // the others is the component's work.
                looks->push_back(&scene.CreateObject("Look" + std::to_string(v)));
            }
        }
    }
    // Returns pointers, so that SetUp fills the component's own lists and not copies.
    std::array<std::vector<Engine::Ref<Engine::SceneObject>>*, 9> Stations() {
        return {&changer->_Step01, &changer->_Step02, &changer->_Step03,
                &changer->_Step04, &changer->_Step05, &changer->_Step06,
                &changer->_Step07, &changer->_Step08, &changer->_Step09};
    }
    // The variant each station shows; -1 for none, -2 for more than one.
    std::vector<int> ShownVariants() {
        std::vector<int> shown;
        for (auto* looks : Stations()) {
            int variant = -1;
            for (int v = 0; v < static_cast<int>(looks->size()); ++v) {
                if ((*looks)[v]->ActiveSelf()) {
                    // The first active look gives its index, and a second turns it into -2, which
                    // then stays: looks 0 and 3 active go from -1 to 0 to -2.
                    variant = variant == -1 ? v : -2;
                }
            }
            shown.push_back(variant);
        }
        return shown;
    }

    OfficeChanger* changer = nullptr;
};

// Hello: a fresh record shows the first look of every station.
TEST_F(OfficeChangerTest, HelloAFreshRecordShowsVariantZeroEverywhere) {
    scene.Start();
    EXPECT_EQ(ShownVariants(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(OfficeChangerTest, TheSavedVariantsAreShownFromTheStart) {
    Record().OfficeChange01.SetValue(1);
    Record().OfficeChange02.SetValue(4);
    Record().OfficeChange03.SetValue(5);
    scene.Start();
    EXPECT_EQ(ShownVariants(), (std::vector<int>{1, 1, 1, 4, 4, 4, 5, 5, 5}));
}

TEST_F(OfficeChangerTest, AChangedChoiceSwitchesOnlyItsOfficesStations) {
    scene.Start();
    Record().OfficeChange02.SetValue(3);
    EXPECT_EQ(ShownVariants(), (std::vector<int>{0, 0, 0, 3, 3, 3, 0, 0, 0}));
}

// Tries both sides of the valid range 0 to 5. All looks of the affected stations are hidden, with
// no falling back to look 0, and the middle office keeps its choice.
TEST_F(OfficeChangerTest, AVariantOutsideTheRangeShowsNoLook) {
    scene.Start();
    Record().OfficeChange01.SetValue(6);
    Record().OfficeChange03.SetValue(-1);
    EXPECT_EQ(ShownVariants(), (std::vector<int>{-1, -1, -1, 0, 0, 0, -1, -1, -1}));
}

// With a limit of 4, only indexes 0 to 3 are switched. Looks 4 and 5 therefore stay active, as
// they were created, although look 2 is chosen.
TEST_F(OfficeChangerTest, LooksPastMaxChangeAreLeftAlone) {
    changer->maxChange = 4;
    scene.Start();
    changer->StepChangeType01(2);
    EXPECT_FALSE(changer->_Step01[0]->ActiveSelf());
    EXPECT_TRUE(changer->_Step01[2]->ActiveSelf());
    EXPECT_TRUE(changer->_Step01[4]->ActiveSelf());
    EXPECT_TRUE(changer->_Step01[5]->ActiveSelf());
}

}  // namespace
}  // namespace Tycoon::Testing
