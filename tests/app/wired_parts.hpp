/*
 * Checks that the references held in the components' wiring aggregates are set, through one
 * ExpectWired overload per aggregate type. An overload unpacks its aggregate with a structured
 * binding and hands the fields, in the same order, to ExpectEveryFieldSet, which reports an unset
 * one by the caller's label and its position counted from 0. The expectations are not fatal, so
 * one run reports each unset field it meets. The overloads share no state and can be called in any
 * order.
 */
#pragma once

#include <string>

#include "app/assembly/camera_framing.hpp"
#include "app/assembly/sound_cues.hpp"
#include "game/bonus/bonus_manager.hpp"
#include "game/bonus/drone_system.hpp"
#include "game/bonus/office_ui.hpp"
#include "game/economy/capacity_cues.hpp"
#include "game/economy/coin_pop_widgets.hpp"
#include "game/economy/find_pay_cues.hpp"
#include "game/economy/first_session_guide.hpp"
#include "game/economy/preference_switch.hpp"
#include "game/economy/price_look.hpp"
#include "game/economy/purchase_reward.hpp"
#include "game/economy/station_spotlight.hpp"
#include "game/economy/step_title_slot.hpp"
#include "game/economy/ui_manager.hpp"
#include "game/economy/welcome_back_reward.hpp"
#include "tests/app/wiring_check.hpp"

// Every field of each wiring aggregate of the game's components, named, is set.

inline void ExpectWired(const Tycoon::UiManagerHud& part, const std::string& what) {
    // The binding needs exactly as many names as the aggregate has fields, in declaration order.
    // The names are local labels and need not match the members; the const reference avoids
    // copying the aggregate.
    const auto& [coin, car, keys, start, logo, startBlock, freeCoin, freeCoinValue, remainTime,
                 coinDisable, freeImage, boost, boostPercent, office, optionOpen] = part;
    // The language does not demand that each bound name is used, so a new field must be added here
    // as well as in the binding, or it compiles unchecked. Keep both orders equal: "field 7" then
    // means freeCoinValue, the eighth name.
    ExpectEveryFieldSet(what, coin, car, keys, start, logo, startBlock, freeCoin, freeCoinValue,
                        remainTime, coinDisable, freeImage, boost, boostPercent, office,
                        optionOpen);
}

// The overloads are in the global namespace while their aggregates are in Tycoon, so a namespace
// that declares its own ExpectWired hides these from unqualified calls made inside it.
inline void ExpectWired(const Tycoon::UiManagerDialogs& part, const std::string& what) {
    const auto& [optionClose, optionRoot, sound, haptic, exitOk, exitNo, exitRoot] = part;
    ExpectEveryFieldSet(what, optionClose, optionRoot, sound, haptic, exitOk, exitNo, exitRoot);
}

inline void ExpectWired(const Tycoon::PurchaseRewardWidgets& part, const std::string& what) {
    const auto& [slotBurst, worldHolder, worldBurst, building, worldCanvas] = part;
    ExpectEveryFieldSet(what, slotBurst, worldHolder, worldBurst, building, worldCanvas);
}

inline void ExpectWired(const Tycoon::PreferenceSwitchWiring& part, const std::string& what) {
    const auto& [toggle, key] = part;
    // A field whose type no WiringCheck::IsSet overload accepts does not compile here; a text
    // field counts as set when it is not empty.
    ExpectEveryFieldSet(what, toggle, key);
}

inline void ExpectWired(const Tycoon::Scene::SoundCueLinks& part, const std::string& what) {
    const auto& [hub, parcelCoins, bonus] = part;
    ExpectEveryFieldSet(what, hub, parcelCoins, bonus);
}

inline void ExpectWired(const Tycoon::Scene::CameraFramingWidgets& part, const std::string& what) {
    const auto& [tabs, menu] = part;
    ExpectEveryFieldSet(what, tabs, menu);
}

inline void ExpectWired(const Tycoon::DroneSystemParts& part, const std::string& what) {
    const auto& [tapEffect, sharkEffect, drone, pathFollower, boxes] = part;
    ExpectEveryFieldSet(what, tapEffect, sharkEffect, drone, pathFollower, boxes);
}

inline void ExpectWired(const Tycoon::UiManagerTabs& part, const std::string& what) {
    const auto& [first, second, third] = part;
    ExpectEveryFieldSet(what, first, second, third);
}

inline void ExpectWired(const Tycoon::UiManagerLinks& part, const std::string& what) {
    const auto& [spawner, bonus, offices, slots] = part;
    ExpectEveryFieldSet(what, spawner, bonus, offices, slots);
}

inline void ExpectWired(const Tycoon::StepTitleWidgets& part, const std::string& what) {
    const auto& [levelUpArea, block, levelUp, open, level, name, time, nextTime, price, percent,
                 progressRoot, progressBar] = part;
    ExpectEveryFieldSet(what, levelUpArea, block, levelUp, open, level, name, time, nextTime, price,
                        percent, progressRoot, progressBar);
}

inline void ExpectWired(const Tycoon::StepTitleLinks& part, const std::string& what) {
    const auto& [segment, checker, payout, target] = part;
    ExpectEveryFieldSet(what, segment, checker, payout, target);
}

inline void ExpectWired(const Tycoon::StepTitleSlotWidgets& part, const std::string& what) {
    const auto& [openPrice, root] = part;
    ExpectEveryFieldSet(what, openPrice, root);
}

inline void ExpectWired(const Tycoon::StepTitleSlotLooks& part, const std::string& what) {
    const auto& [office, open, closed] = part;
    ExpectEveryFieldSet(what, office, open, closed);
}

inline void ExpectWired(const Tycoon::PriceLookWidgets& part, const std::string& what) {
    const auto& [button, face, price, note] = part;
    ExpectEveryFieldSet(what, button, face, price, note);
}

inline void ExpectWired(const Tycoon::BonusManagerWidgets& part, const std::string& what) {
    const auto& [boxes, animators, buttons, prizes, keyAdd, close, next, keys, burst] = part;
    // A field that is a list gets one position as a whole: a single unset entry fails it, and the
    // message does not tell which entry.
    ExpectEveryFieldSet(what, boxes, animators, buttons, prizes, keyAdd, close, next, keys, burst);
}

inline void ExpectWired(const Tycoon::OfficeUiWidgets& part, const std::string& what) {
    const auto& [tab1, tab2, tab3, page1, page2, page3, variants1, variants2, variants3, chosen1,
                 chosen2, chosen3, unlock, close] = part;
    // The tabs, pages, variants and chosen fields go in groups of three, so positions 6 to 8 are
    // the variants and "field 10" is chosen2.
    ExpectEveryFieldSet(what, tab1, tab2, tab3, page1, page2, page3, variants1, variants2,
                        variants3, chosen1, chosen2, chosen3, unlock, close);
}

inline void ExpectWired(const Tycoon::WelcomeBackWidgets& part, const std::string& what) {
    const auto& [dialog, amount, detail, collect] = part;
    ExpectEveryFieldSet(what, dialog, amount, detail, collect);
}

inline void ExpectWired(const Tycoon::FirstSessionGuideWidgets& part, const std::string& what) {
    const auto& [root, arrow, hint, arrowPictures] = part;
    // The pictures are left out of this call because the loop below checks them one by one under a
    // label of their own.
    ExpectEveryFieldSet(what, root, arrow, hint);
    for (const auto& picture : arrowPictures) {
        // Each call numbers its fields from 0, so an unset picture reads as field 0 whichever one
        // it is. An empty collection adds no expectation.
        ExpectEveryFieldSet(what + ", an arrow's picture", picture);
    }
}

inline void ExpectWired(const Tycoon::StationSpotlightWidgets& part, const std::string& what) {
    // Even a lone field is unpacked, since IsSet judges fields and not the aggregate around them.
    const auto& [marks] = part;
    ExpectEveryFieldSet(what, marks);
}

inline void ExpectWired(const Tycoon::CoinPopWidgets& part, const std::string& what) {
    const auto& [parent, text, coin] = part;
    ExpectEveryFieldSet(what, parent, text, coin);
}

inline void ExpectWired(const Tycoon::CapacityCueWidgets& part, const std::string& what) {
    const auto& [offices, stations] = part;
    // Each element holds two fields of its own, so it is unpacked in turn; "an office: field 1"
    // means a bottleneck. With no offices the loop checks nothing and passes.
    for (const auto& [capacity, bottleneck] : offices) {
        ExpectEveryFieldSet(what + ", an office", capacity, bottleneck);
    }
    // The numbering starts again for each station, and the label keeps its fields 0 and 1 apart
    // from those of an office.
    for (const auto& [levelUpGain, openGain] : stations) {
        ExpectEveryFieldSet(what + ", a station", levelUpGain, openGain);
    }
}

inline void ExpectWired(const Tycoon::FindPayCueWidgets& part, const std::string& what) {
    const auto& [rise, riseText, officePay] = part;
    ExpectEveryFieldSet(what, rise, riseText, officePay);
}
