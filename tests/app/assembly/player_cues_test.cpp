// What the game shows a player around the economy, on the whole game headless: the buy
// buttons' looks and their refusal, the income rate and the welcome-back reward.
#include "app/assembly/player_cues.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assembly/camera_framing.hpp"
#include "app/assembly/edge_markers.hpp"
#include "app/assembly/game_world.hpp"
#include "game/economy/away_rate.hpp"
#include "game/economy/capacity_cues.hpp"
#include "game/economy/coin_format.hpp"
#include "game/economy/earnings_meter.hpp"
#include "game/economy/exit_car.hpp"
#include "game/economy/find_pay_cues.hpp"
#include "game/economy/price_look.hpp"
#include "game/economy/road_capacity.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/step_title_slot.hpp"
#include "game/economy/ui_manager.hpp"
#include "game/economy/welcome_back_entry.hpp"
#include "game/economy/welcome_back_reward.hpp"
#include "game/safe_prefs.hpp"
#include "game/save_data_json.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"
#include "platform/services/preference_store.hpp"
#include "platform/services/services.hpp"
#include "tests/app/assembly/game_camera.hpp"
#include "tests/game/save_test_fixture.hpp"
#include "tests/support/shown_number.hpp"

namespace Tycoon::Testing {
namespace {

// Runs the assembled game frame by frame and compares what is on the screens with values worked
// out from the save record, the road model and the cue classes' own text functions. A test first
// writes what it needs to the preference store, then calls Build, and after that changes coins and
// levels through Record(), the live record that the game listens to. `world` gives direct access
// to widgets and stations. Run, Find and LookOf need a built scene.
constexpr float kStep = 1.0f / 30.0f;

class PlayerCuesTest : public SaveTest {
protected:
    // Stops short of building the game, because some tests have to fill the store before the game
    // reads it.
    void SetUp() override {
        SaveTest::SetUp();
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
    }

    // The game on the stored save, one frame in.
    void Build() {
        scene.Random().Seed(3);
        scene.Time().SetFixedStep(kStep);
        world = Scene::BuildGame(scene, AddGameCamera(scene));
        scene.Start();
        scene.RunFrame();
    }
    void Run(double seconds) {
        // Runs whole frames until `seconds` is covered: 1.5 seconds are 45 frames.
        for (double t = 0; t < seconds; t += kStep) {
            scene.RunFrame();
        }
    }
    template <class T>
    T& Find() {
        T* found = scene.FindComponent<T>();
        // An ASSERT returns without a value, which a function returning a reference cannot do. The
        // failure is therefore only recorded, and the component has to exist for the next line.
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The look on station `station`'s level-up (or open) button.
    PriceLook& LookOf(int station, bool open) {
        const StepTitleSlot* slot = world.slots[static_cast<std::size_t>(station)];
        for (auto* look : scene.FindComponents<PriceLook>()) {
            // The flag tells a station's two looks apart: the level-up look waits for the start of
            // play, the open look does not.
            if (look->station.Get() == slot && look->waitsForStart == !open) {
                return *look;
            }
        }
        // Marks the test as failed but does not leave the function; the look returned after it
        // only satisfies the return type.
        ADD_FAILURE() << "no price look on station " << station;
        return *scene.FindComponent<PriceLook>();
    }
    SaveData& Record() { return *LiveRecord(); }
    // Reads the save back from the store, so it tells what was really written, whatever the live
    // record says.
    SaveData StoredRecord() {
        return SaveDataFromJson(SafePrefs::GetString(SaveManager::SAVE_DATA, ""));
    }

    Engine::Scene scene;
    Scene::GameWorld world;
};

TEST_F(PlayerCuesTest, BuyButtonsLookAvailableExactlyWhenTheyWouldAct) {
    Build();
    // The coin amounts below are derived from these two prices, so the cases hold whatever the
    // price table says.
    const std::int32_t openPrice = world.slots[1]->UpgradeCoin();
    const std::int32_t levelPrice = world.slots[0]->UpgradeCoin();
    // The cases share one game and run in order. Play cannot be un-started, so those before the
    // start have to come first.
    const struct {
        const char* when;
        bool started;
        std::int32_t coins;
        bool levelUpAvailable;
        // Where the coins equal the level-up price, this depends on the other price: with a
        // level-up at 100 and an opening at 150, it is false.
        bool openAvailable;
    } cases[] = {
        {"before start, short of both prices", false, 0, false, false},
        {"before start, rich: opening does not wait for play", false, openPrice + levelPrice, false,
         true},
        {"playing, exactly the level-up price", true, levelPrice, true, levelPrice >= openPrice},
        {"playing, one coin short of both", true, std::min(levelPrice, openPrice) - 1, false,
         false},
    };
    for (const auto& c : cases) {
        if (c.started && !world.hub->GameStart) {
            world.hub->_GameStart->Click();
        }
        Record().Coin.SetValue(c.coins);
        scene.RunFrame();
        PriceLook& levelUp = LookOf(0, false);
        PriceLook& open = LookOf(1, true);
        EXPECT_EQ(levelUp.LooksAvailable(), c.levelUpAvailable) << c.when;
        EXPECT_EQ(open.LooksAvailable(), c.openAvailable) << c.when;
        // Comparing two truth values checks both directions: a dim face on an available button
        // fails just as a bright one on an unavailable button does.
        EXPECT_EQ(world.screens.menu.rows[0].levelUp.face->color == PriceLook::kDimFace,
                  !c.levelUpAvailable)
            << c.when;
        EXPECT_EQ(world.screens.menu.rows[1].open.price->color == PriceLook::kMutedPrice,
                  !c.openAvailable)
            << c.when;
    }
}

TEST_F(PlayerCuesTest, AnUnaffordableTapShakesShowsTheNoteAndChangesNothing) {
    Build();
    world.hub->_GameStart->Click();
    // One coin below the price of opening station 2. The trailing underscore is needed because
    // `short` is a keyword.
    const std::int32_t short_ = world.slots[1]->UpgradeCoin() - 1;
    Record().Coin.SetValue(short_);
    scene.RunFrame();
    // The whole record as text, so the comparison after the tap also catches a change in a level
    // or another saved field, not only in the coins.
    const std::string before = SaveDataToJson(Record());
    Engine::SceneObject& note = *world.screens.menu.rows[1].open.note;
    ASSERT_FALSE(note.ActiveSelf());

    world.slots[1]->_Open->Click();
    scene.RunFrame();
    EXPECT_TRUE(LookOf(1, true).Shaking());
    EXPECT_TRUE(note.ActiveSelf());
    EXPECT_EQ(SaveDataToJson(Record()), before) << "the station refuses the tap as before";
    // Shake and note have to end by themselves within these two seconds.
    Run(2.0);
    EXPECT_FALSE(LookOf(1, true).Shaking());
    EXPECT_FALSE(note.ActiveSelf());

    // Now exactly the price, the smallest amount at which the same tap buys.
    Record().Coin.SetValue(short_ + 1);
    scene.RunFrame();
    world.slots[1]->_Open->Click();
    scene.RunFrame();
    EXPECT_FALSE(LookOf(1, true).Shaking()) << "a tap that buys does not shake";
    EXPECT_FALSE(note.ActiveSelf());
    // Level 0 is what a station has right after its opening.
    EXPECT_EQ(Record().Step2.Value(), 0);
}

// The tabs and buy buttons say what the road model says, at every change of the levels.
TEST_F(PlayerCuesTest, OfficeTabsAndBuyButtonsShowTheRoadModel) {
    Build();
    world.hub->_GameStart->Click();
    // Works out levels and capacity anew at each call, so one set of checks serves before and
    // after a purchase.
    const auto expectModelShown = [&](const std::string& when) {
        const RoadModel::Levels levels = RoadModel::Levels::Of(Record());
        const RoadModel::Capacity capacity = RoadModel::CapacityAt(levels);
        const CapacityCueWidgets& cues = world.screens.menu.capacity;
        for (std::size_t office = 0; office < cues.offices.size(); ++office) {
            EXPECT_EQ(cues.offices[office].capacity->text,
                      CapacityCues::CapacityText(capacity.officeCarsPerMinute[office],
                                                 capacity.carsPerMinute))
                << when << ", office " << office + 1;
            // `bottleneck` is an office index from 0. The mark has to show on that office and be
            // hidden on the others.
            EXPECT_EQ(cues.offices[office].bottleneck->ActiveSelf(),
                      capacity.bottleneck == static_cast<int>(office))
                << when << ", office " << office + 1;
        }
        for (std::size_t station = 0; station < cues.stations.size(); ++station) {
            // Both buttons of a station buy its next step, so they carry the same gain. Without a
            // next step there is no gain, and the text is empty.
            const std::string gain =
                CapacityCues::GainText(RoadModel::PurchaseGain(levels, static_cast<int>(station)));
            EXPECT_EQ(cues.stations[station].levelUpGain->text, gain) << when << ", " << station;
            EXPECT_EQ(cues.stations[station].openGain->text, gain) << when << ", " << station;
        }
    };
    expectModelShown("fresh game");
    // Searching backwards from position 0 can only match there, so this asks for a text that
    // starts with a plus. An empty text would fail.
    EXPECT_EQ(world.screens.menu.capacity.stations[1].openGain->text.rfind('+', 0), 0u);

    Record().Coin.SetValue(1'000'000);
    world.slots[1]->_Open->Click();
    world.slots[0]->_LevelUp->Click();
    scene.RunFrame();
    expectModelShown("after an opening and a level-up");
    // No frame runs before the next check, so the texts have to follow while the value is being
    // set.
    Record().Step2Up.SetValue(Record().Step2Up.Value() + 1);
    expectModelShown("after a find in office 2");
}

// A find says on the bonus panel what it raised, and the offices screen keeps the rise.
TEST_F(PlayerCuesTest, AFindShowsItsOfficesPayRiseWhereItHappensAndOnTheOfficesScreen) {
    Build();
    const Scene::OfficeScreen& offices = world.screens.offices;
    Engine::SceneObject& pop = *world.screens.bonus.payRise;
    EXPECT_EQ(offices.payRise[1]->text, "PAY PER CAR +0%");
    // A panel that popped up for finds already in the save would announce them again at each
    // start.
    EXPECT_FALSE(pop.ActiveSelf()) << "the stored finds are no news";

    const std::int32_t before = Record().Step2Up.Value();
    Record().Step2Up.SetValue(before + 1);
    // Index 1 is office 2. The panel tells the rise of this single find, from `before` to `before
    // + 1`, while the offices screen tells the sum of all finds, counted from 0.
    const std::int64_t rise = FindPayCues::PayRisePercent(1, before, before + 1);
    // A rise of 0 would leave the office's text as it was, and the checks below could not tell an
    // update from none.
    EXPECT_GT(rise, 0);
    EXPECT_TRUE(pop.ActiveSelf());
    EXPECT_EQ(world.screens.bonus.payRiseText->text,
              "OFFICE 2 PAY PER CAR +" + std::to_string(rise) + "%");
    EXPECT_EQ(
        offices.payRise[1]->text,
        "PAY PER CAR +" + std::to_string(FindPayCues::PayRisePercent(1, 0, before + 1)) + "%");
    EXPECT_EQ(offices.payRise[0]->text, "PAY PER CAR +0%") << "other offices keep theirs";
}

TEST(CapacityCueTexts, SayTheRatesAndTheGainAsThePlayerReadsThem) {
    // Rates are rounded to one decimal, so 6.04 reads 6.0, and an unlimited office shows a dash in
    // place of a number. Gains are rounded to whole coins with a comma between thousands: 1234.6
    // reads 1,235.
    EXPECT_EQ(CapacityCues::CapacityText(6.04, 6.04), "6.0/min - road 6.0");
    EXPECT_EQ(CapacityCues::CapacityText(RoadModel::kUnlimited, 8.0), "-/min - road 8.0");
    EXPECT_EQ(CapacityCues::GainText(1234.6), "+1,235$/min");
    EXPECT_EQ(CapacityCues::GainText(0.0), "+0$/min") << "a purchase that adds nothing says so";
    EXPECT_EQ(CapacityCues::GainText(std::nullopt), "") << "no next step";
}

// The car counter counts cars through the road's end; before the first gets there, the
// line beside it says that cars are on their way.
TEST_F(PlayerCuesTest, BeforeACarReachesTheRoadsEndTheHudSaysCarsAreDriving) {
    Build();
    EXPECT_FALSE(world.screens.hud.onRoadPill->ActiveSelf()) << "no cars before START";
    world.hub->_GameStart->Click();
    // Long enough for cars to be on the road, yet too short for one to reach its end; the counter
    // check that follows relies on this.
    Run(20.0);
    EXPECT_EQ(world.hub->_Car->text, "0");
    EXPECT_TRUE(world.screens.hud.onRoadPill->ActiveSelf());
    const std::string& driving = world.screens.hud.onRoad->text;
    EXPECT_TRUE(driving.ends_with(" driving")) << driving;
    // std::stoi reads the leading digits and stops at the space, so "3 driving" gives 3.
    EXPECT_GE(std::stoi(driving), 2) << driving;
}

// The rate under the coins follows what the cars pay, smoothed over the last minutes.
TEST_F(PlayerCuesTest, TheIncomeRateFollowsWhatTheCarsPay) {
    Build();
    world.hub->_GameStart->Click();
    // Each payment with its scene time, gathered from the labels themselves so that the shown rate
    // is checked against an independent sum.
    std::vector<std::pair<double, std::int64_t>> paid;
    std::vector<ExitTitle*> labels;
    for (StepTitleSlot* slot : world.slots) {
        labels.push_back(slot->_exitTitle.Get());
    }
    // Cars pay at the road's end as well as at the stations; without this label the sum would come
    // out too low.
    labels.push_back(world.road.exit->_ExitTitle.Get());
    for (ExitTitle* label : labels) {
        // The callback writes to the local list by reference, so the scene must not run on after
        // this test's body.
        label->OnPaidAsStream()
            .Subscribe([&](std::int32_t amount) {
                paid.emplace_back(scene.Time().TimeSinceStart(), amount);
            })
            .TieTo(*world.hub);
    }
    // Longer than the 180 seconds summed below, so the first cars have time to arrive before that
    // window opens.
    Run(300.0);
    const double now = scene.Time().TimeSinceStart();
    std::int64_t lastMinutes = 0;
    for (const auto& [time, amount] : paid) {
        lastMinutes += time > now - 180.0 ? amount : 0;
    }
    // The window is three minutes long: 900 coins in it make 300 a minute.
    const std::int64_t perMinute = lastMinutes / 3;
    ASSERT_GT(perMinute, 0) << "the stations serve cars";
    const std::int64_t shown = Engine::Testing::ShownNumber(world.screens.hud.income->text);
    // The shown rate is smoothed while the sum above cuts off sharply at 180 seconds, so they need
    // only agree within a fifth: for 300 a minute, 240 to 360 passes.
    EXPECT_NEAR(static_cast<double>(shown), static_cast<double>(perMinute), perMinute * 0.2)
        << world.screens.hud.income->text;
}

// A payout off the screen's right edge at the height of a control there pops its marker
// beside the control, not on it.
TEST_F(PlayerCuesTest, AnOffScreenPayoutsMarkerStaysOffTheControlsAtTheEdge) {
    Build();
    const auto& markers = Find<Scene::EdgeMarkers>();
    ExitTitle& roadEnd = *world.road.exit->_ExitTitle;
    // Payouts and markers are matched by position, with the road's end last. This confirms it
    // before the last marker is taken for that payout.
    ASSERT_EQ(markers.payouts.back().Get(), &roadEnd);
    Engine::SceneObject& marker = *markers.markers.back();
    const Engine::Camera& camera = *scene.FindComponent<Engine::Camera>();
    const float width = static_cast<float>(Engine::Screen::Of(scene).Width());
    const auto rectOf = [](const Engine::SceneObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    };
    const auto& hud = world.screens.hud.hub;
    for (const Engine::SceneObject* control :
         {&hud._Boost->GetSceneObject(), &hud._Office->GetSceneObject()}) {
        const Engine::Rect at = rectOf(*control);
        // The payout keeps its distance from the camera, so the move below changes only where it
        // falls on the screen.
        const float depth = camera.WorldToScreenPoint(roadEnd.target->Position()).z;
        // Aims 400 pixels past the right edge, level with the middle of the control. The offset is
        // taken off so that target plus offset lands on that point.
        roadEnd.target->SetPosition(
            camera.ScreenToWorldPoint({width + 400.0f, at.y + at.height * 0.5f, depth}) -
            roadEnd.offset);
        roadEnd.AddCoin();
        scene.RunFrame();
        ASSERT_TRUE(marker.ActiveSelf()) << control->Name();
        const Engine::Rect shown = rectOf(marker);
        // Two rectangles are apart when one lies wholly to the right, left, above or below the
        // other. Touching edges pass.
        EXPECT_TRUE(shown.x >= at.x + at.width || shown.x + shown.width <= at.x ||
                    shown.y >= at.y + at.height || shown.y + shown.height <= at.y)
            << "the marker covers " << control->Name();
        EXPECT_LE(shown.x + shown.width, width + 0.5f);
    }
}

TEST_F(PlayerCuesTest, WelcomeBackPaysTheTimeAwayOnceSavesAndShowsIt) {
    // Read before the build, so a time that the game writes later can only be equal or greater.
    const std::int64_t now = WallClockNow();
    // A short session measured no car at the road's end: the road's modelled rate pays.
    const AwayRecord away{now - std::int64_t{3} * 3600, 0.0, 0};
    // Has to be in the store before Build, since the reward is worked out as the game starts.
    Store().SetString(std::string(SaveManager::AWAY_DATA), EncodeAwayRecord(away));
    Build();
    // The expected sum comes from the game's own functions, so this test covers paying, saving and
    // showing, not the formulas.
    const AwayRecord modelled = AtModelledRate(away, Record());
    const std::int32_t expected = WelcomeBackCoins(modelled, now, WelcomeBackRules{});
    EXPECT_GT(expected, 0);
    EXPECT_EQ(Find<WelcomeBackReward>().Paid(), expected);
    // The text has to start with the time away: 3 times 3,600 seconds read as "3 h 00 min".
    EXPECT_EQ(world.screens.dialogs.welcome.detail->text.rfind("3 h 00 min away at ", 0), 0u)
        << world.screens.dialogs.welcome.detail->text;
    // The save starts without coins, so the balance is the reward alone.
    EXPECT_EQ(Record().Coin.Value(), expected);
    EXPECT_EQ(StoredRecord().Coin.Value(), expected) << "saved at once";
    EXPECT_TRUE(world.screens.dialogs.welcome.dialog->ActiveSelf());
    EXPECT_EQ(world.screens.dialogs.welcome.amount->text, FormatCoins(expected));
    // Cars per minute times pay per car, rounded to whole coins: 12 cars at 35 each read as 420.
    const std::string rate =
        FormatCoins(std::llround(modelled.carsPerMinute * static_cast<double>(modelled.payPerCar)));
    EXPECT_NE(world.screens.dialogs.welcome.detail->text.find(" at " + rate + "/min"),
              std::string::npos);
    EXPECT_EQ(world.screens.hud.income->text, "+" + rate + "/min")
        << "the HUD says the rate the road was paid at, not +0";

    const auto stored =
        DecodeAwayRecord(Store().GetString(std::string(SaveManager::AWAY_DATA), ""));
    // An ASSERT, because the next line dereferences the value.
    ASSERT_TRUE(stored.has_value());
    EXPECT_GE(stored->savedAt, now) << "the paid time is not paid again";

    world.screens.dialogs.welcome.collect->Click();
    scene.RunFrame();
    EXPECT_FALSE(world.screens.dialogs.welcome.dialog->ActiveSelf());
}

TEST_F(PlayerCuesTest, WelcomeBackSwitchedOffPaysNothing) {
    Store().SetString(WelcomeBackReward::SwitchKey(), "Off");
    // An hour away at a measured 12 cars a minute and 35 coins a car would earn a reward, so a
    // balance of 0 shows that the switch was obeyed.
    Store().SetString(std::string(SaveManager::AWAY_DATA),
                      EncodeAwayRecord({WallClockNow() - 3600, 12.0, 35}));
    Build();
    EXPECT_EQ(Record().Coin.Value(), 0);
    EXPECT_FALSE(world.screens.dialogs.welcome.dialog->ActiveSelf());
    EXPECT_FALSE(world.screens.dialogs.welcomeSwitch->IsOn());
    world.screens.dialogs.welcomeSwitch->SetIsOn(true);
    // No frame has run since the switch was turned, so the choice has to be stored at that moment.
    EXPECT_EQ(Store().GetString(WelcomeBackReward::SwitchKey(), ""), "On");
}

TEST_F(PlayerCuesTest, ASwitchFlippedOnAStoreThatCannotBeWrittenKeepsItsPlaceForTheRun) {
    Build();
    Engine::Log::SetEcho(false);
    // Swapped in after the build, so the game has loaded normally and only the later write meets a
    // read-only store.
    Engine::Services::Install(std::make_unique<Engine::PreferenceStore>(
        Store().File(), Engine::PreferenceStore::Access::kReadOnly));
    EXPECT_NO_THROW(world.screens.dialogs.welcomeSwitch->SetIsOn(false));
    EXPECT_FALSE(world.screens.dialogs.welcomeSwitch->IsOn());
}

TEST_F(PlayerCuesTest, TheCameraFramesTheOpenStationsAndFollowsTheChosenOffice) {
    Build();
    auto& framing = Find<Scene::CameraFraming>();
    const auto& layout = Scene::GameRoadLayout().stations;
    // Gives the middle of the box around the stops, not their average: stops at x 0, 2 and 10 give
    // 5, not 4. The limits start far outside the road, so the first stop sets all four.
    const auto centreOf = [&](const std::vector<int>& stations) {
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        for (int s : stations) {
            const Engine::Vector3 p = layout[static_cast<std::size_t>(s)].stop;
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z);
            maxZ = std::max(maxZ, p.z);
        }
        return Engine::Vector3{(minX + maxX) * 0.5f, 0.0f, (minZ + maxZ) * 0.5f};
    };
    const auto expectViewOn = [&](Engine::Vector3 goal, const char* what) {
        Engine::Vector3 centre;
        // Leaves only this lambda on failure; the test goes on with its next check.
        ASSERT_TRUE(framing.FreeViewCentre(centre));
        EXPECT_NEAR(centre.x, goal.x, 0.5f) << what;
        EXPECT_NEAR(centre.z, goal.z, 0.5f) << what;
    };
    std::vector<int> open;
    for (int s = 0; s < 9; ++s) {
        // A level below 0 means that the station is not open yet.
        if (StepLevel(Record(), s)->Value() >= 0) {
            open.push_back(s);
        }
    }
    // With a single station the box shrinks to a point, and the test would say nothing about
    // framing several.
    ASSERT_GE(open.size(), 2u) << "a fresh record opens a station in more than one office";
    const float restHeight = scene.FindComponent<Engine::Camera>()->GetTransform().Position().y;
    // Gives the camera 45 frames to travel; an earlier look would catch it on its way.
    Run(1.5);
    expectViewOn(centreOf(open), "the open stations");
    EXPECT_GT(scene.FindComponent<Engine::Camera>()->GetTransform().Position().y, restHeight)
        << "stations of three offices need a step back";
    for (int s : open) {
        // A correct centre does not prove that the view is wide enough, so each open stop also has
        // to fall within the screen's width.
        const Engine::Vector3 onScreen = scene.FindComponent<Engine::Camera>()->WorldToScreenPoint(
            layout[static_cast<std::size_t>(s)].stop);
        EXPECT_GE(onScreen.x, 0.0f) << "station " << s + 1;
        EXPECT_LE(onScreen.x, static_cast<float>(Engine::Screen::Of(scene).Width()))
            << "station " << s + 1;
    }

    world.screens.menu.tabs._Step03Toggle->SetIsOn(true);
    Run(1.5);
    // Indices 6 to 8 are stations 7 to 9. The view centres on the whole office, whichever of its
    // stations are open.
    expectViewOn(centreOf({6, 7, 8}), "office 3 chosen");
}

TEST_F(PlayerCuesTest, APayoutOutOfSightShowsItsAmountAtTheEdgeOfTheView) {
    Build();
    Run(1.5);
    ExitTitle& payout = *world.slots[0]->_exitTitle;
    // Marker names count from 1, so "Payout 1" belongs to slot 0.
    Engine::SceneObject& marker =
        world.screens.hudCanvas->GetTransform().Find("Edge markers/Payout 1")->GetSceneObject();

    payout.AddCoin();
    scene.RunFrame();
    // Without this check, a marker that showed for each payout would pass the rest of the test.
    EXPECT_FALSE(marker.ActiveSelf()) << "the station is in view";

    // The camera turned to the sky: every station is out of sight.
    Engine::Transform& camera = scene.FindComponent<Engine::Camera>()->GetTransform();
    // A positive angle tilts the view down, as the 55 degrees of the game's camera do, so -30
    // looks above the horizon.
    camera.SetRotation(Engine::Quaternion::Euler(-30.0f, 0.0f, 0.0f));
    payout.AddCoin();
    scene.RunFrame();
    ASSERT_TRUE(marker.ActiveSelf());
    EXPECT_EQ(
        marker.GetTransform().Find("Amount")->GetSceneObject().GetComponent<Engine::Text>()->text,
        "+" + payout.textmesh->text);
    const Engine::Rect shown = marker.GetComponent<Engine::RectTransform>()->ScreenRect();
    const Engine::Rect menu =
        world.screens.menu.root->GetComponent<Engine::RectTransform>()->ScreenRect();
    EXPECT_GE(shown.XMin(), 0.0f);
    EXPECT_LE(shown.XMax(), static_cast<float>(Engine::Screen::Of(scene).Width()));
    // Screen heights grow upwards, so the marker's lower edge has to be at or over the menu's
    // upper edge.
    EXPECT_GE(shown.YMin(), menu.YMax()) << "above the station menu";
    EXPECT_LE(shown.YMax(), static_cast<float>(Engine::Screen::Of(scene).Height()));
}

}  // namespace
}  // namespace Tycoon::Testing
