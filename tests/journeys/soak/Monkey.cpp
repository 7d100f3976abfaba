/*
 * Plays the game by chance, one action per call, and steers towards what it has seen least. Counts
 * of actions by place and of touches by target are updated as it plays and feed back into later
 * choices. If moments are given, it alternates between free play and a moment: a situation is
 * arranged on the game, some actions are steered towards its place, and it ends when the place is
 * reached or patience runs out. Random choices share one generator, so an added or removed draw
 * changes the play that follows it.
 */
#include "journeys/soak/Monkey.h"

#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "engine/ui/Control.h"
#include "engine/ui/PopUpManager.h"
#include "game/core/GameMonitor.h"
#include "game/core/SingletonBase.h"
#include "game/features/guidance/tutorial/popups/TutorialPopUp.h"
#include "game/features/worldmap/ButtonLocationMap.h"
#include "game/features/worldmap/LocationButtonContainer.h"
#include "game/shell/GameMenuScene.h"
#include "game/shell/MenuScreens.h"
#include "game/shell/Scenes.h"
#include "game/shell/menu/MenuContainer.h"
#include "game/shell/menu/MenuContent.h"
#include "journeys/soak/Walk.h"
#include "journeys/soak/WayToTheMap.h"
#include "platform/Lifecycle.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "support/driver/MapSteps.h"

#include <fmt/format.h>

#include <algorithm>

namespace tarrowind {

namespace {

// An invisible or untouchable object hides its whole subtree, so its children are not visited.
void collectTouchListeners(DisplayObject& object, std::vector<DisplayObject*>& found)
{
    if (!object.visible() || !object.touchable())
        return;
    if (object.hasEventListener(TouchEvent::TOUCH))
        found.push_back(&object);
    if (const auto* container = dynamic_cast<Container*>(&object)) {
        for (const auto& child : container->children())
            collectTouchListeners(*child, found);
    }
}

// An object counts as part of itself, and a null part, such as a hit test that met nothing,
// belongs to no object.
bool isPartOf(const DisplayObject* part, const DisplayObject& whole)
{
    while (part && part != &whole)
        part = part->parent();
    return part != nullptr;
}

} // namespace

void Monkey::act()
{
    struct Habit {
        int weight;
        void (Monkey::*action)();
    };
    // The weights must add up to TOTAL_WEIGHT: the loop that picks a habit has no other guard
    // against running past the end. A new habit has to take its share from the others.
    static constexpr Habit HABITS[] = {
        {450, &Monkey::tapSomething}, {50, &Monkey::headForABattle},    {130, &Monkey::tapAnywhere},
        {60, &Monkey::tapTwice},      {40, &Monkey::tapWithTwoFingers}, {90, &Monkey::drag},
        {25, &Monkey::scribble},      {30, &Monkey::typeOrScroll},      {118, &Monkey::wait},
        {5, &Monkey::slowTheServer},  {2, &Monkey::leaveAndReturn},
    };
    constexpr int TOTAL_WEIGHT = 1000;

    // Its own share, so that a monkey that does not explore acts as it always has.
    constexpr int EXPLORATIONS = 40;
    ++_actions;
    // Counted before the action, under the place where the action begins; followMoments reads
    // these counts to tell whether a place was reached.
    ++_actionsByPlace[place()];
    if (!_moments.empty())
        followMoments();
    // Steering is a share of 1000, drawn only while a moment is on. If steer finds nothing to do,
    // the turn falls through to the ordinary habits.
    if (_moment && between(1, TOTAL_WEIGHT) <= _moment->steering && steer())
        return;
    if (_explores && between(1, TOTAL_WEIGHT) <= EXPLORATIONS)
        return headForTheRarelySeen();
    // A roll of 520 leaves 70 after 450, 20 after 50 and -110 after 130, which picks tapAnywhere.
    int roll = between(0, TOTAL_WEIGHT - 1);
    const auto* habit = HABITS;
    while ((roll -= habit->weight) >= 0)
        ++habit;
    (this->*habit->action)();
}

void Monkey::followMoments()
{
    // Play of its own between two moments.
    constexpr int QUIET_ACTIONS = 200;
    // Then it gives up on one.
    constexpr int PATIENCE = 1500;
    // The actions that it spends in a place before a moment counts as over.
    constexpr int LINGER = 3;

    // Looks up with find, so that asking about a place does not add it to the counts.
    const auto actionsIn = [this](const std::string& place) {
        const auto found = _actionsByPlace.find(place);
        return found == _actionsByPlace.end() ? 0 : found->second;
    };
    if (_moment) {
        // Measured against the count at the start, since the place may have been visited before:
        // from 7, the moment is over at 10.
        const bool reached = actionsIn(_moment->place) - _reachedBefore >= LINGER;
        if (reached || _actions - _since > PATIENCE) {
            fmt::print("moment: at action {}, {} {}\n", _actions, reached ? "reached" : "gave up on", _moment->place);
            endMoment();
        }
        return;
    }
    // endMoment resets _since, so the quiet stretch runs from the end of the last moment.
    if (_actions - _since < QUIET_ACTIONS)
        return;
    // The least seen first, and of those the least tried.
    const auto& next = *std::ranges::min_element(_moments, {}, [&](const Moment& moment) {
        // Pairs compare their first members first: a place never seen but tried twice goes before
        // one seen once and never tried. On a full tie the earlier moment in the list wins.
        return std::pair(actionsIn(moment.place), _arrangements[moment.place]);
    });
    // The game is brought to the map before arrange runs, so that each moment starts from the same
    // place.
    settleOnTheMap(_game);
    ++_arrangements[next.place];
    // Points into _moments, which must not be changed while a moment is on.
    _moment = &next;
    _since = _actions;
    _reachedBefore = actionsIn(next.place);
    fmt::print("moment: at action {}, brought about for {}\n", _actions, next.place);
    next.arrange(_game);
}

bool Monkey::steer()
{
    // The steps are tried in order and the first that acts uses up the turn, so their order in the
    // way is their priority.
    for (const auto& step : _moment->way) {
        if (step(_game))
            return true;
    }
    if (!_moment->location.empty()) {
        // headForABattle looks at the moment's location itself and prefers it to a random one.
        headForABattle();
        return true;
    }
    // Back towards the map, where every way begins; but a battle is sat out.
    if (GameMonitor::currentSceneName() == "BATTLE")
        return false;
    static constexpr std::string_view WAYS_BACK[] = {"close",      "closeButton", "back",    "cancelButton",
                                                     "ctaWinBack", "ctaBack",     "ctaClose"};
    return tapFirstOf(_game, WAYS_BACK);
}

void Monkey::endMoment()
{
    // The moment is cleared before its leave runs, and the local pointer keeps it within reach for
    // that call.
    const Moment* ended = std::exchange(_moment, nullptr);
    _since = _actions;
    if (ended->leave)
        ended->leave(_game);
}

void Monkey::settle()
{
    // A moment that has no leave stays in force here; only one with something to undo is ended
    // before the return to the map.
    if (_moment && _moment->leave)
        endMoment();
    settleOnTheMap(_game);
}

std::function<bool(Driver&)> Monkey::tapping(std::string_view name)
{
    // The lambda keeps only a view of the name, so the characters must outlive the returned
    // function, as a string literal does.
    return [name](Driver& game) {
        for (auto* object : visibleObjects(game.stage(), [&](auto& candidate) { return candidate.name() == name; })) {
            // A disabled control or an object with no touchable point is passed over, as another
            // of the same name may still be tappable.
            if (const auto* control = dynamic_cast<const Control*>(object); control && !control->isEnabled())
                continue;
            if (const auto point = touchablePoint(*object)) {
                game.tapAt(*point);
                return true;
            }
        }
        return false;
    };
}

void Monkey::tapSomething()
{
    _game.tapAt(target());
}

void Monkey::tapAnywhere()
{
    _game.tapAt(anyPoint());
}

void Monkey::tapTwice()
{
    // The target is chosen once, so the second tap lands on the same spot even if the first has
    // changed what lies there.
    const Point point = target();
    _game.tapAt(point);
    _game.tapAt(point);
}

/// Both fingers lift in one frame, so two buttons can fire before either has locked the other.
void Monkey::tapWithTwoFingers()
{
    const Point first = target();
    const Point second = target();
    // Raw pointer input is in screen pixels, while targets are in stage units. With a screen 1536
    // high and a stage 768 high, (100, 50) becomes (200, 100).
    const Point pixel = second * (_game.settings.device.screenHeight / _game.stage().stageHeight());
    auto& input = _game.platform().input();
    input.sendPointer({.id = 1, .phase = PointerInput::Phase::Began, .x = pixel.x, .y = pixel.y});
    _game.press(first);
    input.sendPointer({.id = 1, .phase = PointerInput::Phase::Ended, .x = pixel.x, .y = pixel.y});
    _game.release(first);
}

/// Left to chance, it would hardly ever get out of the team screens, or see a battle to its end.
void Monkey::headForABattle()
{
    constexpr double LONGEST_WATCH = 6000;
    static constexpr std::string_view NAMES[] = {"attack", "enterWithStamina", "fight", "resume", "close"};
    if (tapFirstOf(_game, NAMES))
        return;
    // With no button to tap, the battle is left to run for a random while.
    if (GameMonitor::currentSceneName() == "BATTLE")
        return _game.runFor(_random.between(0, LONGEST_WATCH));
    if (const auto map = _game.find<ButtonLocationMap>(); map && !map->battleLocationButtons().empty()) {
        const auto& buttons = map->battleLocationButtons();
        // A random location is drawn even when the moment's own replaces it. The moment's location
        // is used only if the map has a button for it; otherwise the random one stands.
        std::string id = buttons[_random.index(buttons.size())]->getLocationId();
        if (_moment && !_moment->location.empty() && map->findLocationButton(_moment->location))
            id = _moment->location;
        showOnMap(_game, id);
        const std::string_view name[] = {id};
        tapFirstOf(_game, name);
    }
}

void Monkey::headForTheRarelySeen()
{
    static constexpr std::string_view NAMES[] = {
        "crownArena", "layers",  "attackForCoins",     "fight", "evolve", "button_notif", "button_leaderboard",
        "protect",    "harvest", "button_dailyReward",
    };
    // The arena is on the map only once it is open to the player.
    const auto map = _game.find<ButtonLocationMap>();
    // The arena is shown only while no menu or popup covers the map, and then in one case out of
    // three.
    if (map && map->findLocationButton("crownArena") && !_game.find<MenuContent>() &&
        PopUpManager::instance().popUpCount() == 0 && between(0, 2) == 0) {
        showOnMap(_game, "crownArena");
    }
    // The least tapped first.
    std::vector<std::string_view> names(std::begin(NAMES), std::end(NAMES));
    // The sort is stable, so names with equal counts keep their listed order. These counts share a
    // map with those of target(), whose keys also carry the object's type.
    std::ranges::stable_sort(names, {}, [this](std::string_view name) { return _touchesByTarget[std::string(name)]; });
    for (const auto name : names) {
        const std::string_view one[] = {name};
        if (tapFirstOf(_game, one)) {
            // Counted only when a tap was made, so a name that is not on the screen stays at the
            // front for the next try.
            ++_touchesByTarget[std::string(name)];
            return;
        }
    }
    tapSomething();
}

void Monkey::drag()
{
    const Point from = target();
    const Point to = anyPoint();
    _game.drag(from, to, between(1, 5));
}

void Monkey::scribble()
{
    std::vector<Point> path(between(3, 12));
    std::ranges::generate(path, [this] { return anyPoint(); });
    _game.trace(path);
}

void Monkey::typeOrScroll()
{
    static const std::vector<std::string> TEXTS = {"Bo", " ", "<b>&{0}", "勇者🙂", std::string(40, 'W')};
    auto& input = _game.platform().input();
    // Keys and text are sent only while the game wants text; otherwise the wheel is turned, by up
    // to five notches either way.
    if (!input.isTextWanted()) {
        const Point point = anyPoint();
        input.sendWheel({.x = point.x, .y = point.y, .notches = _random.between(-5, 5)});
    } else if (between(0, 1) == 0) {
        // Draws from the values 0 to Key::Tab, so a key placed after Tab in the enum would not be
        // sent.
        input.sendKey(static_cast<Key>(between(0, static_cast<int>(Key::Tab))));
    } else {
        input.sendText(TEXTS[_random.index(TEXTS.size())]);
    }
    _game.runFrames(1);
}

void Monkey::wait()
{
    _game.runFrames(between(1, 30));
}

/// Long enough for energy to return, an event to end or the day to change, and often for the reload prompt.
void Monkey::leaveAndReturn()
{
    constexpr double MINUTE = 60'000;
    // One second, 5, 50 and 55 minutes, and 7 hours.
    constexpr double ABSENCES[] = {MINUTE / 60, 5 * MINUTE, 50 * MINUTE, 55 * MINUTE, 7 * 60 * MINUTE};
    auto& lifecycle = _game.platform().lifecycle();
    lifecycle.setActive(false);
    _game.runFrames(between(0, 10));
    _game.loop().settle();
    // The time is skipped while the game is inactive, so that on activation it finds the whole
    // absence already passed.
    _game.skipTime(ABSENCES[_random.index(std::size(ABSENCES))]);
    _game.runFrames(1);
    lifecycle.setActive(true);
    _game.runFrames(1);
}

/// A reply otherwise takes no time, and nothing could be tapped while it is awaited.
void Monkey::slowTheServer()
{
    _game.addFault({.times = 2, .delay = between(100, 4000)});
}

Point Monkey::anyPoint()
{
    return pointIn({0, 0, _game.stage().stageWidth(), _game.stage().stageHeight()});
}

Point Monkey::pointIn(const Rect& box)
{
    // A draw of 0.5 in a box at x 100 with width 50 gives x 125.
    return {box.x + box.width * _random.next(), box.y + box.height * _random.next()};
}

// Draws listeners at random until two can really be touched, and returns a point in the one
// touched less often so far.
Point Monkey::target()
{
    constexpr int CANDIDATES = 2;
    // The pause bar soon leads out of the battle.
    constexpr int PAUSE_RELUCTANCE = 25;
    auto& stage = _game.stage();
    // The popup drawn on top, which is not the newest beneath an error that stays on top.
    const auto popUps = PopUpManager::instance().popUps();
    // The child index gives the drawing order; a popup without a parent gets -1 and so loses to
    // those on display.
    const auto top = std::ranges::max_element(
        popUps, {}, [](const auto& popUp) { return popUp->parent() ? popUp->parent()->getChildIndex(*popUp) : -1; });
    std::vector<DisplayObject*> listeners;
    collectTouchListeners(popUps.empty() ? static_cast<DisplayObject&>(stage) : **top, listeners);

    // The fallback when no listener can be reached. Such a blind touch is not counted against a
    // target.
    Point best = anyPoint();
    int* fewestTouches = nullptr;
    for (int found = 0; found < CANDIDATES && !listeners.empty();) {
        // Swapping the drawn listener to the back and popping it prevents a second draw of the
        // same one. It also shortens the list on every pass, so the loop ends even if all are
        // rejected.
        std::swap(listeners[_random.index(listeners.size())], listeners.back());
        auto& object = *listeners.back();
        listeners.pop_back();

        if (object.name() == "pause" && between(1, PAUSE_RELUCTANCE) > 1)
            continue;
        // Clipped to the stage, so that a listener partly off the screen is touched on its visible
        // part.
        const Rect box = object.boundsIn(&stage).intersection({0, 0, stage.stageWidth(), stage.stageHeight()});
        const Point point = pointIn(box);
        // The hit test rejects a point where something else lies on top or the object has a gap.
        if (box.isEmpty() || !isPartOf(stage.hitTest(point), object))
            continue;
        ++found;
        int& touches = _touchesByTarget[typeid(object).name() + object.name()];
        if (!fewestTouches || touches < *fewestTouches) {
            // This pointer into _touchesByTarget is held while later passes may insert, so the map
            // must keep its elements in place, as std::map and std::unordered_map do.
            fewestTouches = &touches;
            best = point;
        }
    }
    if (fewestTouches)
        ++*fewestTouches;
    return best;
}

int Monkey::between(int low, int high)
{
    // Both ends are included: between(1, 5) adds 0 to 4 to 1. high must not be below low.
    return low + static_cast<int>(_random.index(high - low + 1));
}

std::vector<std::string> Monkey::everyPlace()
{
    // The popups that the features make; the bases that are only shown through a subclass are left out, and so is the
    // choice between two linked accounts, which needs the game services that a desktop has not.
    static constexpr const char* POPUPS[] = {
        "ActiveTimeProductDetailsPopUp",
        "AppRatingPopUp",
        "ArcanaDetailsPopUp",
        "AvailableRacesInfoPopUp",
        "BattleGoToStorePopup",
        "BattleStorePopup",
        "BufferingPopup",
        "CallToArmsBulkWinPopUp",
        "CallToArmsWinPopUp",
        "ChangeUserNamePopup",
        "CharacterBioPopUp",
        "CharacterDetailsInfoPopUp",
        "ConfirmOrCancelPopup",
        "ConfirmWithCloseButton",
        "CreditsPopUp",
        "DailyRewardCalendarPopUp",
        "DailyRewardPopUp",
        "DefeatPopup",
        "EnchantmentResourcesPurchasePopUp",
        "ErrorPopup",
        "EvoMaterialDetailsPopUp",
        "EvolveSuccessPopUp",
        "FirstStartEnterNamePopup",
        "GameBiblePopUp",
        "HarvestInfoPopUp",
        "HistoryPopUp",
        "InProgressPopup",
        "LanguageChangePopUp",
        "LeaderBoardPlayerDetailsPopUp",
        "LeaderBoardRewardPopUp",
        "LeaderBoardWinResultPopup",
        "LeaderSkillInfoPopUp",
        "LevelUpPopup",
        "MailBoxPopup",
        "MailContentPopup",
        "NewsPopUp",
        "NotEnoughCurrencyPopup",
        "PVPMasterPopUp",
        "PVPProtectChoice",
        "QuickCombatConfirmPopUp",
        "RaceInfoPopUp",
        "RefillStaminaPopup",
        "RefillTarotCardPopUp",
        "ResetUserWarningPopUp",
        "ResourceDetailsPopup",
        "RpcErrorPopup",
        "SellHeroPopUp",
        "SettingPopup",
        "ShopBuyCharacterConfirmPopUp",
        "ShopCoinsPurchaseSuccessfulPopUp",
        "TutorialPopUp",
        "UnlockLocationPopup",
        "VersionUpgradePopup",
    };
    // The wording has to match what place() returns, prefix included, or a visited place would
    // look unvisited.
    std::vector<std::string> places;
    for (const auto& [name, row] : Scenes::instance().rows)
        places.push_back("the scene " + name);
    for (const auto& [id, make] : MenuScreens::instance().rows)
        places.push_back("the screen " + menuName(id));
    for (const char* popUp : POPUPS)
        places.push_back(std::string("the popup ") + popUp);
    return places;
}

std::string Monkey::place()
{
    // What lies on top decides: a popup before a menu screen, and a screen before the scene.
    if (const auto popUps = PopUpManager::instance().popUps(); !popUps.empty()) {
        // The tutorials' popups are one place, of whichever kind.
        if (dynamic_cast<const TutorialPopUp*>(popUps.back().get()))
            return "the popup TutorialPopUp";
        return "the popup " + getClassName(*popUps.back());
    }
    if (GameMonitor::currentSceneName() == "GAME_MENU") {
        const auto scene = _game.find<GameMenuScene>();
        // A missing menu scene is treated like the map. The map is no screen of its own here and
        // is reported as the scene GAME_MENU.
        if (const auto menu = scene ? scene->menuContainer().currentMenuContent() : MenuId::MAP; menu != MenuId::MAP)
            return "the screen " + menuName(menu);
    }
    // START stands in while the monitor has no scene name to give.
    return "the scene " + GameMonitor::currentSceneName().value_or("START");
}

} // namespace tarrowind
