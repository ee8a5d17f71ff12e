/*
 * Assembles the playable scene by creating the managers, road, looks and screens and then wiring
 * them together through component fields. A GameWorld is passed from step to step: each one fills
 * in its handles, and later steps read them. The tables are loaded first because station names and
 * payout types come from them. The road and screens must exist before the stations are joined to
 * them, and the hub comes after the stations because it takes their slots. Sound and player cues
 * are added last, when every handle is set.
 */
#include "app/assembly/game_world.hpp"

#include <string>

#include "app/assembly/camera_framing.hpp"
#include "app/assembly/focus_bounds.hpp"
#include "app/assembly/player_cues.hpp"
#include "app/assembly/scene_bindings.hpp"
#include "app/assembly/sound_cues.hpp"
#include "app/assembly/static_batch.hpp"
#include "app/assembly/world_looks.hpp"
#include "game/bonus/atlas_manager.hpp"
#include "game/bonus/bonus_manager.hpp"
#include "game/bonus/drone.hpp"
#include "game/bonus/drone_system.hpp"
#include "game/bonus/fly_script.hpp"
#include "game/bonus/office_changer.hpp"
#include "game/bonus/office_ui.hpp"
#include "game/economy/ad_manager.hpp"
#include "game/economy/coin_get.hpp"
#include "game/economy/effect_manager.hpp"
#include "game/economy/exit_car.hpp"
#include "game/economy/exit_title.hpp"
#include "game/economy/level_manager.hpp"
#include "game/economy/step_title_slot.hpp"
#include "game/economy/title_manager.hpp"
#include "game/economy/ui_manager.hpp"
#include "game/save_manager.hpp"
#include "input/scroll_and_pinch.hpp"
#include "platform/render/camera.hpp"
#include "tables/table_manager.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::SceneObject;

// The save owner first, so the tables and the record are in place before anything runs.
void Managers(Engine::Scene& scene, const GameRoad& road, const ScreenPictures& pictures) {
    SceneObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<SaveManager>();
    scene.CreateObject("ADManager", &managers).AddComponent<ADManager>();
    auto& effects = scene.CreateObject("EffectManager", &managers).AddComponent<EffectManager>();
    // These are the templates the road builder made, so the road has to be built before the
    // managers.
    for (SceneObject* car : road.carTemplates) {
        effects.Cars.emplace_back(car);
    }
    scene.CreateObject("LevelManager", &managers).AddComponent<LevelManager>()._TrafficSystem =
        road.traffic;
    scene.CreateObject("AtlasManager", &managers).AddComponent<AtlasManager>()._RewardAtlas =
        pictures.rewards;
}

// Table rows count from 1 while stations count from 0. A missing row does not stop the build:
// index 2 without row 3 becomes "Station 3". The tables must be loaded by now, or the lookup has
// nothing to read.
std::array<std::string, kStations> StationNames() {
    std::array<std::string, kStations> names;
    for (int i = 0; i < kStations; ++i) {
        const auto row = TBL::TableManager::GetDriveUnit(i + 1);
        names[static_cast<size_t>(i)] = row ? row->Name : "Station " + std::to_string(i + 1);
    }
    return names;
}

EStepType TypeOfStation(int station) {
    const auto row = TBL::TableManager::GetDriveUnit(station + 1);
    // Without a row, the type falls back to the office number counted from 1. With three stations
    // to an office, station 4 gives 4 / 3 + 1 = 2, since the integer division drops the remainder.
    const int type = row ? row->type : station / kStationsPerOffice + 1;
    return static_cast<EStepType>(type);
}

// Used for the nine stations and for the exit. The label refers to the target transform rather
// than to a fixed position, which lets BuildGame move the exit's anchor after its label has been
// made.
ExitTitle& PayoutLabel(const GameScreens& screens, const ScreenPictures& pictures,
                       const std::string& name, Engine::Transform& target, EStepType type) {
    const PayoutLabelWidgets widgets = BuildPayoutLabel(*screens.worldCanvas, pictures, name);
    auto& label = widgets.root->AddComponent<ExitTitle>();
    label.target = &target;
    label.rectParent = screens.worldCanvas->GetComponent<Engine::RectTransform>();
    label.eStepType = type;
    label.textmesh = widgets.text;
    label._CoinTween = widgets.coinTween;
    return label;
}

// Joins the parts that belong to one station: its menu widgets, its looks, its lane, its stop
// checker and its payout label. It reads `world.stations` and `world.road`, so the entry for this
// station must be filled before the call.
StepTitleSlot& Slot(GameWorld& world, ExitTitle& payout, int station) {
    const SlotWidgets& widgets = world.screens.menu.slots[static_cast<size_t>(station)];
    const StationLooks& looks = world.stations[static_cast<size_t>(station)];
    // The component lives on the station's root in the world, not on the menu row whose widgets it
    // drives.
    auto& slot = looks.root->AddComponent<StepTitleSlot>();
    slot._LevelUpObject = widgets.levelUpObject;
    slot._BlockObject = widgets.blockObject;
    slot._LevelUp = widgets.levelUp;
    slot._Open = widgets.open;
    slot._Level = widgets.level;
    slot._Name = widgets.name;
    slot._Time = widgets.time;
    slot._NextTime = widgets.nextTime;
    slot._Price = widgets.price;
    slot._Percent = widgets.percent;
    slot._ProgressRoot = widgets.progressRoot;
    slot._ProgressBar = widgets.progressBar;
    slot._StepMode = static_cast<EStepMode>(station);
    // Segments are indexed by lane, while checkers, looks and widgets are indexed by station. The
    // layout translates one to the other, so the station number must not be used on
    // `road.segments`.
    const int lane = GameRoadLayout().stations[static_cast<size_t>(station)].segment;
    slot._Segment = world.road.segments[static_cast<size_t>(lane)];
    slot._StopChecker = world.road.checkers[static_cast<size_t>(station)];
    slot._exitTitle = &payout;
    slot.target = &looks.labelAnchor->GetTransform();
    slot._OfficeObject = looks.office;
    slot._OpenObject = looks.open;
    slot._CloseObject = looks.closed;
    slot._OpenPrice = widgets.openPrice;
    slot.BaseRoot = widgets.baseRoot;
    return slot;
}

void Stations(Engine::Scene& scene, GameWorld& world, const ScreenPictures& pictures) {
    SceneObject& titles = scene.CreateObject("Stations");
    titles.AddComponent<TitleManager>();
    auto& changer = titles.AddComponent<OfficeChanger>();
    // OfficeChanger has a separate list for each station. This table of pointers lets the loop
    // choose one by index, so its order must stay in station order.
    std::array<std::vector<Engine::Ref<SceneObject>>*, kStations> variants = {
        &changer._Step01, &changer._Step02, &changer._Step03, &changer._Step04, &changer._Step05,
        &changer._Step06, &changer._Step07, &changer._Step08, &changer._Step09};
    for (int i = 0; i < kStations; ++i) {
        const StationLayout& layout = GameRoadLayout().stations[static_cast<size_t>(i)];
        StationLooks& looks = world.stations[static_cast<size_t>(i)];
        // The last argument is the office counted from 0: stations 0 to 2 give 0, 3 to 5 give 1
        // and 6 to 8 give 2.
        looks = BuildStationLooks(scene, titles, layout, i / kStationsPerOffice);
        world.road.checkers[static_cast<size_t>(i)]->_Animatior = looks.barrier;
        // The closed look, the open look and each variant are merged separately because the slot
        // and the office changer refer to them as separate objects.
        MergeStaticMeshes(*looks.closed);
        MergeStaticMeshes(*looks.open);
        for (SceneObject* variant : looks.variants) {
            MergeStaticMeshes(*variant);
            variants[static_cast<size_t>(i)]->emplace_back(variant);
        }
        ExitTitle& payout = PayoutLabel(world.screens, pictures, "Payout " + std::to_string(i + 1),
                                        looks.labelAnchor->GetTransform(), TypeOfStation(i));
        // Slot reads the looks stored a few lines above, so it has to come after them.
        world.slots[static_cast<size_t>(i)] = &Slot(world, payout, i);
    }
}

// Copies handles that other steps produced. It needs the screens, the road's spawner and the slots
// from Stations; called before Stations, it would store nine null slots.
void Hub(Engine::Scene& scene, GameWorld& world) {
    const GameScreens& s = world.screens;
    auto& hub = scene.CreateObject("UiManager").AddComponent<UiManager>();
    hub._Coin = s.hud.coin;
    hub._Car = s.hud.car;
    for (Engine::Image* key : s.hud.keys) {
        hub._Keys.emplace_back(key);
    }
    hub._GameStart = s.hud.gameStart;
    hub._Logo = s.hud.logo;
    hub._StartBlock = s.hud.startBlock;
    hub._CreateCar = world.road.spawner;
    hub._FreeCoin = s.hud.freeCoin;
    hub._FreeCoinValue = s.hud.freeCoinValue;
    hub._RemainTime = s.hud.remainTime;
    hub._CoinDisable = s.hud.coinDisable;
    hub._FreeImage = s.hud.freeImage;
    hub._Boost = s.hud.boost;
    hub._BoostPercent = s.hud.boostPercent;
    hub._BonusObject = s.bonus.root;
    hub._Office = s.hud.office;
    hub._OfficeUiObject = s.offices.root;
    hub._OptionOpen = s.hud.optionOpen;
    hub._OptionClose = s.dialogs.optionClose;
    hub._OptionRoot = s.dialogs.optionRoot;
    hub._SoundToggle = s.dialogs.sound;
    hub._HapticToggle = s.dialogs.haptic;
    hub._ExitOk = s.dialogs.exitOk;
    hub._ExitNo = s.dialogs.exitNo;
    hub._ExitRoot = s.dialogs.exitRoot;
    for (int i = 0; i < kStations; ++i) {
        hub._StepTitles[static_cast<size_t>(i)] = world.slots[static_cast<size_t>(i)];
    }
    hub._Step01Toggle = s.menu.tabs[0];
    hub._Step02Toggle = s.menu.tabs[1];
    hub._Step03Toggle = s.menu.tabs[2];
    world.hub = &hub;
}

void BonusPanel(GameWorld& world, SceneObject& bindings) {
    const BonusWidgets& w = world.screens.bonus;
    auto& bonus = w.root->AddComponent<BonusManager>();
    // The number of boxes drives the loop, and the same index is used for animators, buttons and
    // images, so those arrays must be at least as long.
    for (size_t i = 0; i < w.boxObjects.size(); ++i) {
        bonus._BoxObject.emplace_back(w.boxObjects[i]);
        bonus._BoxAnimator.emplace_back(w.boxAnimators[i]);
        bonus._RewardButton.emplace_back(w.rewardButtons[i]);
        bonus._RewardImage.emplace_back(w.rewardImages[i]);
        auto& bind = bindings.AddComponent<ClickBinding>();
        bind.button = w.rewardButtons[i];
        // The closure outlives this function, so it holds its own Ref and a copy of the index. If
        // the panel is gone when the button is tapped, the check turns the tap into nothing.
        bind.action = [box = Engine::Ref<BonusManager>(bonus), i] {
            if (box) {
                box->OpenBox(static_cast<std::int32_t>(i));
            }
        };
    }
    bonus._KeyAdd = w.keyAdd;
    bonus._Close = w.close;
    bonus._CurrentObject = w.currentObject;
    for (Engine::Image* key : w.keys) {
        bonus._Keys.emplace_back(key);
    }
    bonus._BoxEffect = w.boxEffect;
    world.bonus = &bonus;
}

void OfficeScreen(GameWorld& world, SceneObject& bindings) {
    const OfficeWidgets& w = world.screens.offices;
    auto& offices = w.root->AddComponent<OfficeUi>();
    offices._Step01 = w.tabs[0];
    offices._Step02 = w.tabs[1];
    offices._Step03 = w.tabs[2];
    offices._StepPage01 = w.pages[0];
    offices._StepPage02 = w.pages[1];
    offices._StepPage03 = w.pages[2];
    // One toggle list for each office, in office order, so the nested loop can fill the three
    // separate members.
    std::array<std::vector<Engine::Ref<Engine::Toggle>>*, kOffices> pages = {
        &offices._StepPage01Toggle, &offices._StepPage02Toggle, &offices._StepPage03Toggle};
    for (int office = 0; office < kOffices; ++office) {
        for (int v = 0; v < kVariantLooks; ++v) {
            Engine::Toggle* toggle =
                w.variants[static_cast<size_t>(office)][static_cast<size_t>(v)];
            pages[static_cast<size_t>(office)]->emplace_back(toggle);
            auto& bind = bindings.AddComponent<ToggleOnBinding>();
            bind.toggle = toggle;
            // Office and variant are captured by value because the loop variables change and then
            // vanish. As with the boxes, the Ref is checked before use.
            bind.action = [ui = Engine::Ref<OfficeUi>(offices), office, v] {
                if (!ui) {
                    return;
                }
                // Each office has its own change method, and the default case serves office 2, the
                // last of three. Turning on variant 0 of office 1 calls OfficeChange02(0).
                switch (office) {
                    case 0:
                        ui->OfficeChange01(v);
                        break;
                    case 1:
                        ui->OfficeChange02(v);
                        break;
                    default:
                        ui->OfficeChange03(v);
                        break;
                }
            };
        }
    }
    offices._SelectOffice01 = w.selected[0];
    offices._SelectOffice02 = w.selected[1];
    offices._SelectOffice03 = w.selected[2];
    offices._Unlock = w.unlock;
    offices._Close = w.close;
    world.offices = &offices;
}

// Sets up two separate flights. DroneSystem gets the looping drone with its path and `droneBoxes`,
// while the straight drone gets a Drone component and works with `flyBoxes`.
void Drones(Engine::Scene& scene, GameWorld& world) {
    const DroneLooks& d = world.drones;
    auto& system = scene.CreateObject("DroneSystem").AddComponent<DroneSystem>();
    system._TapEffect = d.tapEffect;
    system._SharkEffect = d.boxEffect;
    system._DroneObject = d.loopDrone;
    system.pathFollower = d.loopPath;
    for (SceneObject* box : d.droneBoxes) {
        system._BoxObjects.emplace_back(box);
    }
    auto& fly = scene.CreateObject("FlyScript").AddComponent<FlyScript>();
    auto& drone = d.straightDrone->AddComponent<Drone>();
    drone.speed = 6.0f;
    // FlyScript and the straight drone refer to the same box objects, so both lists must be filled
    // from the same source and in the same order.
    for (SceneObject* box : d.flyBoxes) {
        fly.BoxObjects.emplace_back(box);
        drone.BoxObjects.emplace_back(box);
    }
    world.droneSystem = &system;
}

void Touch(Engine::Scene& scene, GameWorld& world, Engine::Camera& camera,
           const ScreenPictures& pictures) {
    // Reuses the payout label's widgets, but with CoinGet on the root in place of ExitTitle, so
    // this label has no target to follow.
    const PayoutLabelWidgets popup =
        BuildPayoutLabel(*world.screens.worldCanvas, pictures, "Parcel coins");
    auto& coins = popup.root->AddComponent<CoinGet>();
    coins.rectParent = world.screens.worldCanvas->GetComponent<Engine::RectTransform>();
    coins.textmesh = popup.text;
    coins._CoinTween = popup.coinTween;

    auto& touch = scene.CreateObject("Ground plane").AddComponent<ScrollAndPinch>();
    touch.Camera = &camera;
    touch._coinGet = &coins;
    const RoadLayout& road = GameRoadLayout();
    // The touch control and the FocusBounds below take the same rectangle from the layout, so
    // panning and the after-frame correction agree on where the road ends.
    touch.minboundX = road.boundsMin.x;
    touch.maxboundX = road.boundsMax.x;
    touch.minboundZ = road.boundsMin.z;
    touch.maxboundZ = road.boundsMax.z;
    world.touch = &touch;
    auto& framing = camera.GetSceneObject().AddComponent<CameraFraming>();
    for (int i = 0; i < kStations; ++i) {
        framing.stations[static_cast<size_t>(i)] = road.stations[static_cast<size_t>(i)].stop;
    }
    for (int office = 0; office < kOffices; ++office) {
        framing.tabs[static_cast<size_t>(office)] =
            world.screens.menu.tabs[static_cast<size_t>(office)];
    }
    framing.menu = world.screens.menu.root->GetComponent<Engine::RectTransform>();
    auto& bounds = camera.GetSceneObject().AddComponent<FocusBounds>();
    // FocusBounds passes these to std::clamp, which requires the minimum not to exceed the
    // maximum, on x and on z.
    bounds.min = road.boundsMin;
    bounds.max = road.boundsMax;
}

}  // namespace

GameWorld BuildGame(Engine::Scene& scene, Engine::Camera& camera) {
    // StationNames and TypeOfStation look rows up further down, so loading cannot move below them.
    TBL::TableManager::LoadTable();
    const ScreenPictures pictures = LoadScreenPictures();
    const RoadLayout& layout = GameRoadLayout();
    GameWorld world;
    world.road = BuildGameRoad(scene, layout);
    Managers(scene, world.road, pictures);
    SceneObject& looks = scene.CreateObject("World");
    BuildWorldLooks(scene, looks, layout);
    // Each direct child of the world's root is merged by itself, so the parts remain separate
    // objects. Everything must already have been built under them.
    for (const Engine::Transform* part : looks.GetTransform().Children()) {
        MergeStaticMeshes(part->GetSceneObject());
    }
    world.drones = BuildDroneLooks(scene, scene.CreateObject("Sky"), layout);
    world.screens = BuildScreens(scene, pictures, StationNames());
    Stations(scene, world, pictures);
    SceneObject& bindings = scene.CreateObject("Bindings");
    BonusPanel(world, bindings);
    OfficeScreen(world, bindings);
    Drones(scene, world);
    Touch(scene, world, camera, pictures);
    Hub(scene, world);
    // The exit belongs to no station, so its label carries STEPTYPE_NONE. Its anchor is created in
    // the call and placed just afterwards through the label's target.
    auto& exitLabel = PayoutLabel(world.screens, pictures, "Exit payout",
                                  scene.CreateObject("Exit label anchor").GetTransform(),
                                  EStepType::STEPTYPE_NONE);
    exitLabel.target->SetPosition(layout.exitLabel);
    world.road.exit->_ExitTitle = &exitLabel;
    // Both calls receive the world as a whole, so they stay below the steps that fill it.
    AddSoundCues(scene, world);
    AddPlayerCues(scene, world, pictures);
    return world;
}

}  // namespace Tycoon::Scene
