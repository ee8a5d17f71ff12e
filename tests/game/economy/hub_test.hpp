/*
 * Builds the main screen for tests that need stations or the whole hub. MakeStation creates one
 * slot with its widgets, road parts and payout label and wires them together; MakeHub calls it for
 * each station mode in index order and hands the slots to a UiManager. The same stations stay
 * reachable through the shared array, so a test can act on a checker or payout label and watch the
 * hub or the record. Create the widgets before the scene starts, and call MakeHub before Hub.
 */
#pragma once

#include <array>
#include <string>

#include "game/economy/exit_title.hpp"
#include "game/economy/step_title_slot.hpp"
#include "game/economy/ui_manager.hpp"
#include "tests/game/economy/economy_test.hpp"
#include "traffic/segment.hpp"
#include "traffic/stop_checker.hpp"

namespace Tycoon::Testing {

// The economy scene with station slots and the hub of the main screen.
class HubTest : public EconomyTest {
protected:
    // A station slot with every widget, its own segment, stop checker and payout label.
    struct Station {
        // These pointers do not own anything: the components live on objects of the fixture's
        // scene.
        StepTitleSlot* slot;
        TrafficSimulation::Segment* segment;
        TrafficSimulation::StopChecker* checker;
        ExitTitle* payout;
    };
    // With withBlock false the slot's _BlockObject stays unset, which gives tests the variant that
    // does not switch its looks.
    Station MakeStation(EStepMode mode, bool withBlock = true) {
        const std::string name = "Station" + std::to_string(ToIndex(mode) + 1);
        auto& root = Ui(name);
        auto& slot = root.AddComponent<StepTitleSlot>();
        slot._StepMode = mode;
        slot.BaseRoot = root;
        slot._LevelUpObject = Ui("LevelUpArea", &root);
        slot._LevelUp = MakeButton("LevelUp", slot._LevelUpObject.Get());
        slot._Open = MakeButton("Open", &root);
        slot._Level = Label("Level", &root);
        slot._Name = Label("Name", &root);
        slot._Time = Label("Time", &root);
        slot._NextTime = Label("NextTime", &root);
        slot._Price = Label("Price", &root);
        slot._OpenPrice = Label("OpenPrice", &root);
        slot._Percent = Label("Percent", &root);
        slot._ProgressRoot = Ui("Progress", &root);
        slot._ProgressBar = MakeImage("Bar", slot._ProgressRoot.Get());
        if (withBlock) {
            slot._BlockObject = Ui("Block", &root);
        }
        // These three looks are created outside the slot's root, so deactivating the root does not
        // hide them along with it.
        slot._OpenObject = scene.CreateObject(name + "Open");
        slot._OfficeObject = scene.CreateObject(name + "Office");
        slot._CloseObject = scene.CreateObject(name + "Closed");
        // The segment and checker sit on an object of their own for the same reason: a hidden slot
        // can still have cars held on its road.
        auto& road = scene.CreateObject(name + "Road");
        Station station{&slot, &road.AddComponent<TrafficSimulation::Segment>(),
                        &road.AddComponent<TrafficSimulation::StopChecker>(),
                        &Ui(name + "Payout").AddComponent<ExitTitle>()};
        // Three stations share one office type: indexes 0 to 2 give 1, 3 to 5 give 2 and 6 to 8
        // give 3. Index 4, for example, gives 4 / 3 + 1 = 2.
        station.payout->eStepType = static_cast<EStepType>(ToIndex(mode) / 3 + 1);
        station.payout->textmesh = Label("Amount", &station.payout->GetSceneObject());
        slot._Segment = station.segment;
        slot._StopChecker = station.checker;
        slot._exitTitle = station.payout;
        return station;
    }

    // The hub with every widget of the main screen and the nine station slots.
    UiManager& MakeHub() {
        // The hub is built on an object outside the canvas; its widgets are made under the canvas
        // by the helpers.
        auto& hub = scene.CreateObject("UiManager").AddComponent<UiManager>();
        hub._Coin = Label("Coin");
        hub._Car = Label("Car");
        for (int i = 0; i < 3; ++i) {
            hub._Keys.emplace_back(MakeImage("Key" + std::to_string(i)));
        }
        hub._GameStart = MakeButton("GameStart");
        hub._Logo = Ui("Logo");
        hub._StartBlock = Ui("StartBlock");
        hub._FreeCoin = MakeButton("FreeCoin");
        hub._FreeCoinValue = Label("FreeCoinValue");
        hub._RemainTime = Label("RemainTime");
        // Panels made with Hidden start inactive, so a test can tell when the hub opens them.
        hub._CoinDisable = Hidden("CoinDisable");
        hub._Boost = MakeButton("Boost");
        hub._BoostPercent = MakeImage("BoostPercent");
        hub._BonusObject = Hidden("BonusPanel");
        hub._Office = MakeButton("Office");
        hub._OfficeUiObject = Hidden("OfficeUi");
        hub._OptionOpen = MakeButton("OptionOpen");
        hub._OptionClose = MakeButton("OptionClose");
        hub._OptionRoot = Hidden("OptionRoot");
        hub._SoundToggle = MakeToggle("SoundToggle");
        hub._HapticToggle = MakeToggle("HapticToggle");
        hub._ExitOk = MakeButton("ExitOk");
        hub._ExitNo = MakeButton("ExitNo");
        hub._ExitRoot = Hidden("ExitRoot");
        for (int i = 0; i < UiManager::kStationCount; ++i) {
            // The index serves as station mode, array position and hub slot at once, so all three
            // must keep the same order.
            stations[static_cast<std::size_t>(i)] = MakeStation(static_cast<EStepMode>(i));
            hub._StepTitles[static_cast<std::size_t>(i)] =
                stations[static_cast<std::size_t>(i)].slot;
        }
        hub._Step01Toggle = MakeToggle("Office1Tab");
        hub._Step02Toggle = MakeToggle("Office2Tab");
        hub._Step03Toggle = MakeToggle("Office3Tab");
        hub_ = &hub;
        return hub;
    }

    // Valid only after MakeHub; before that the pointer is null.
    UiManager& Hub() { return *hub_; }

    // Indexed by station number minus one. The pointers are null until MakeHub fills them; a
    // direct MakeStation call does not store its result here.
    std::array<Station, UiManager::kStationCount> stations{};

private:
    UiManager* hub_ = nullptr;
};

}  // namespace Tycoon::Testing
