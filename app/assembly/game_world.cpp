/*
 * Assembles the playable scene and connects its parts through one GameWorld. BuildGame runs the
 * steps in dependency order: tables and pictures, road, managers, scenery, drones, screens,
 * stations, then the components that link them. The helpers leave their results in the GameWorld,
 * where later ones pick them up, so moving a step can hand an empty pointer to the next. Station
 * indices count from zero throughout and are used for the layout, looks, checkers, menu rows and
 * slots alike.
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
#include "game/economy/road_pace.hpp"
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
    // The templates come from the finished road, so BuildGameRoad has to run before this.
    for (SceneObject* car : road.carTemplates) {
        effects.Cars.emplace_back(car);
    }
    SceneObject& levels = scene.CreateObject("LevelManager", &managers);
    levels.AddComponent<LevelManager>()._TrafficSystem = road.traffic;
    levels.AddComponent<RoadPace>().traffic = road.traffic;
    scene.CreateObject("AtlasManager", &managers).AddComponent<AtlasManager>()._RewardAtlas =
        pictures.rewards;
}

std::array<std::string, kStations> StationNames() {
    std::array<std::string, kStations> names;
    for (int i = 0; i < kStations; ++i) {
        // Table rows count from 1 and stations from 0. If the row for index 2 is missing, the name
        // becomes "Station 3".
        const auto row = TBL::TableManager::GetDriveUnit(i + 1);
        names[static_cast<size_t>(i)] = row ? row->Name : "Station " + std::to_string(i + 1);
    }
    return names;
}

EStepType TypeOfStation(int station) {
    const auto row = TBL::TableManager::GetDriveUnit(station + 1);
    // Without a row the type follows from the office by whole-number division. With three stations
    // to an office, index 4 gives 4 / 3 + 1 = 2, the second office.
    const int type = row ? row->type : station / kStationsPerOffice + 1;
    return static_cast<EStepType>(type);
}

// Serves both the station payouts and the exit payout. The widgets are moved into the label, so
// `built` must not be read for them afterwards.
ExitTitle& AddPayoutLabel(const GameScreens& screens, const ScreenPictures& pictures,
                          const std::string& name, Engine::Transform& target, EStepType type) {
    PayoutLabel built = BuildPayoutLabel(*screens.worldCanvas, pictures, name);
    auto& label = built.root->AddComponent<ExitTitle>();
    label.Wire(std::move(built.widgets), target);
    label.eStepType = type;
    return label;
}

// Joins a station's menu row, road parts, payout label and looks in one component. The screens,
// the road and this station's looks must already be in `world`.
StepTitleSlot& Slot(GameWorld& world, ExitTitle& payout, int station) {
    const StationRow& row = world.screens.menu.rows[static_cast<size_t>(station)];
    const StationLooks& looks = world.stations[static_cast<size_t>(station)];
    // The layout stores the index of the road segment the station stands on, which need not equal
    // the station's own index.
    const int lane = GameRoadLayout().stations[static_cast<size_t>(station)].segment;
    auto& slot = looks.root->AddComponent<StepTitleSlot>();
    slot.Wire(
        row.title, row.slot,
        {._Segment = world.road.segments[static_cast<size_t>(lane)],
         ._StopChecker = world.road.checkers[static_cast<size_t>(station)],
         ._exitTitle = payout,
         .target = looks.labelAnchor->GetTransform()},
        {._OfficeObject = looks.office, ._OpenObject = looks.open, ._CloseObject = looks.closed});
    // The cast relies on EStepMode values following the station order from zero.
    slot._StepMode = static_cast<EStepMode>(station);
    return slot;
}

void Stations(Engine::Scene& scene, GameWorld& world, const ScreenPictures& pictures) {
    SceneObject& titles = scene.CreateObject("Stations");
    titles.AddComponent<TitleManager>();
    auto& changer = titles.AddComponent<OfficeChanger>();
    // Maps a station index to the changer's numbered list, so index 0 fills _Step01 and index 8
    // fills _Step09. An added station needs an entry here too.
    std::array<std::vector<Engine::Ref<SceneObject>>*, kStations> variants = {
        &changer._Step01, &changer._Step02, &changer._Step03, &changer._Step04, &changer._Step05,
        &changer._Step06, &changer._Step07, &changer._Step08, &changer._Step09};
    for (int i = 0; i < kStations; ++i) {
        const StationLayout& layout = GameRoadLayout().stations[static_cast<size_t>(i)];
        // A reference into `world`, so that the looks assigned next are already there when Slot
        // reads them by index.
        StationLooks& looks = world.stations[static_cast<size_t>(i)];
        looks = BuildStationLooks(scene, titles, layout, i / kStationsPerOffice);
        world.road.checkers[static_cast<size_t>(i)]->_Animatior = looks.barrier;
        // The closed, open and variant objects are merged one by one, not as a whole station,
        // because they have to stay separate objects to be shown and hidden on their own.
        MergeStaticMeshes(*looks.closed);
        MergeStaticMeshes(*looks.open);
        for (SceneObject* variant : looks.variants) {
            MergeStaticMeshes(*variant);
            variants[static_cast<size_t>(i)]->emplace_back(variant);
        }
        ExitTitle& payout =
            AddPayoutLabel(world.screens, pictures, "Payout " + std::to_string(i + 1),
                           looks.labelAnchor->GetTransform(), TypeOfStation(i));
        world.slots[static_cast<size_t>(i)] = &Slot(world, payout, i);
    }
}

// Copies the slots into the hub's links, so it must run after Stations has filled them. Before
// that the links would all be null.
void Hub(Engine::Scene& scene, GameWorld& world) {
    const GameScreens& s = world.screens;
    auto& hub = scene.CreateObject("UiManager").AddComponent<UiManager>();
    UiManagerLinks links{._CreateCar = world.road.spawner,
                         ._BonusObject = s.bonus.root,
                         ._OfficeUiObject = s.offices.root,
                         ._StepTitles = {}};
    for (int i = 0; i < kStations; ++i) {
        links._StepTitles[static_cast<size_t>(i)] = world.slots[static_cast<size_t>(i)];
    }
    hub.Wire(s.hud.hub, s.dialogs.hub, s.menu.tabs, std::move(links));
    world.hub = &hub;
}

void AddBonusManager(GameWorld& world, SceneObject& bindings) {
    const BonusPanel& panel = world.screens.bonus;
    auto& bonus = panel.root->AddComponent<BonusManager>();
    // Wired before the loop, which takes the buttons from the component itself.
    bonus.Wire(panel.widgets);
    for (size_t i = 0; i < bonus._RewardButton.size(); ++i) {
        auto& bind = bindings.AddComponent<ClickBinding>();
        bind.button = bonus._RewardButton[i];
        // The click holds a reference that is tested first, so it does nothing once that reference
        // is empty. The index is captured by value, as the loop variable is gone by the time of a
        // click.
        bind.action = [box = Engine::Ref<BonusManager>(bonus), i] {
            if (box) {
                box->OpenBox(static_cast<std::int32_t>(i));
            }
        };
    }
    world.bonus = &bonus;
}

void AddOfficeUi(GameWorld& world, SceneObject& bindings) {
    const OfficeScreen& screen = world.screens.offices;
    auto& offices = screen.root->AddComponent<OfficeUi>();
    offices.Wire(screen.widgets);
    // Indexed by office, in the same order as the switch below. Each list must hold at least
    // kVariantLooks toggles, since the inner loop reads that many.
    const std::array<const std::vector<Engine::Ref<Engine::Toggle>>*, kOffices> pages = {
        &offices._StepPage01Toggle, &offices._StepPage02Toggle, &offices._StepPage03Toggle};
    for (int office = 0; office < kOffices; ++office) {
        for (int v = 0; v < kVariantLooks; ++v) {
            auto& bind = bindings.AddComponent<ToggleOnBinding>();
            bind.toggle = (*pages[static_cast<size_t>(office)])[static_cast<size_t>(v)];
            bind.action = [ui = Engine::Ref<OfficeUi>(offices), office, v] {
                if (!ui) {
                    return;
                }
                // The office is chosen when the toggle fires. The default case stands for office
                // index 2, so a further office would end up there too unless it gets its own case.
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
    world.offices = &offices;
}

void Drones(Engine::Scene& scene, GameWorld& world) {
    const DroneLooks& d = world.drones;
    auto& system = scene.CreateObject("DroneSystem").AddComponent<DroneSystem>();
    // The loop drone gets its own set of boxes here, apart from the set used by the
    // straight-flying one.
    system.Wire({._TapEffect = d.tapEffect,
                 ._SharkEffect = d.boxEffect,
                 ._DroneObject = d.loopDrone,
                 .pathFollower = d.loopPath,
                 ._BoxObjects = std::vector<Engine::Ref<SceneObject>>(d.droneBoxes.begin(),
                                                                      d.droneBoxes.end())});
    auto& fly = scene.CreateObject("FlyScript").AddComponent<FlyScript>();
    auto& drone = d.straightDrone->AddComponent<Drone>();
    drone.speed = 6.0f;
    // FlyScript and the drone receive the same boxes in the same order, so an index means the same
    // box in both lists.
    for (SceneObject* box : d.flyBoxes) {
        fly.BoxObjects.emplace_back(box);
        drone.BoxObjects.emplace_back(box);
    }
    world.droneSystem = &system;
}

// Sets up touch scrolling, the parcel coin label and the two camera components. It reads the menu
// and its tabs, so the screens must have been built.
void Touch(Engine::Scene& scene, GameWorld& world, Engine::Camera& camera,
           const ScreenPictures& pictures) {
    PayoutLabel popup = BuildPayoutLabel(*world.screens.worldCanvas, pictures, "Parcel coins");
    auto& coins = popup.root->AddComponent<CoinGet>();
    coins.Wire(std::move(popup.widgets));

    auto& touch = scene.CreateObject("Ground plane").AddComponent<ScrollAndPinch>();
    touch.Camera = &camera;
    touch._coinGet = &coins;
    const RoadLayout& road = GameRoadLayout();
    // The same layout rectangle limits the scrolling here and FocusBounds further down, so a
    // change to the layout's bounds reaches both.
    touch.minboundX = road.boundsMin.x;
    touch.maxboundX = road.boundsMax.x;
    touch.minboundZ = road.boundsMin.z;
    touch.maxboundZ = road.boundsMax.z;
    world.touch = &touch;
    // Stops are gathered in station order from the layout, not from the built looks.
    std::array<Engine::Vector3, kStations> stops{};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        stops[i] = road.stations[i].stop;
    }
    const UiManagerTabs& tabs = world.screens.menu.tabs;
    camera.GetSceneObject().AddComponent<CameraFraming>().Wire(
        stops, {.tabs = {tabs._Step01Toggle, tabs._Step02Toggle, tabs._Step03Toggle},
                .menu = world.screens.menu.root->GetComponent<Engine::RectTransform>()});
    // Acts after the frame's moves, so it also holds back camera moves that do not come from
    // scrolling.
    auto& bounds = camera.GetSceneObject().AddComponent<FocusBounds>();
    bounds.min = road.boundsMin;
    bounds.max = road.boundsMax;
}

}  // namespace

GameWorld BuildGame(Engine::Scene& scene, Engine::Camera& camera) {
    // Must come first: the station names and types are read from the tables further down.
    TBL::TableManager::LoadTable();
    const ScreenPictures pictures = LoadScreenPictures(scene);
    const RoadLayout& layout = GameRoadLayout();
    GameWorld world;
    world.road = BuildGameRoad(scene, layout);
    Managers(scene, world.road, pictures);
    SceneObject& looks = scene.CreateObject("World");
    BuildWorldLooks(scene, looks, layout);
    // Merges within one child of the scenery at a time, never across children. Drones and stations
    // are created later under other parents, so this pass does not touch them.
    for (const Engine::Transform* part : looks.GetTransform().Children()) {
        MergeStaticMeshes(part->GetSceneObject());
    }
    world.drones = BuildDroneLooks(scene, scene.CreateObject("Sky"), layout);
    // The names are passed in while the screens are built, and the labels made later need the
    // world canvas this creates.
    world.screens = BuildScreens(scene, pictures, StationNames());
    Stations(scene, world, pictures);
    // One object carries the click and toggle bindings of both the bonus panel and the office
    // screen.
    SceneObject& bindings = scene.CreateObject("Bindings");
    AddBonusManager(world, bindings);
    AddOfficeUi(world, bindings);
    Drones(scene, world);
    Touch(scene, world, camera, pictures);
    Hub(scene, world);
    // The exit belongs to no station, so it has no type and gets an anchor object of its own for
    // the label to target.
    auto& exitLabel = AddPayoutLabel(world.screens, pictures, "Exit payout",
                                     scene.CreateObject("Exit label anchor").GetTransform(),
                                     EStepType::STEPTYPE_NONE);
    // Moves the anchor through the label's target, which AddPayoutLabel has just wired.
    exitLabel.target->SetPosition(layout.exitLabel);
    world.road.exit->_ExitTitle = &exitLabel;
    // The cues take the whole world, so they come after the hub, the exit label and the other
    // links are in place.
    AddSoundCues(scene, world);
    AddPlayerCues(scene, world, pictures);
    // Returned by value from a local, so the helpers must not keep the address of `world` or of
    // its members. The scene objects it points to are not affected by the copy or move.
    return world;
}

}  // namespace Tycoon::Scene
