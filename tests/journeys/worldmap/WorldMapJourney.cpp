/*
 * Checks how the world map opens, moves, reacts to taps, tells the time of day and reveals new
 * locations, and that its places stay clear of what is drawn over them. MapJourney reads the
 * camera, the buttons and the log of a running game, while MapOnEachScreen repeats the layout
 * checks for every entry of EACH_SCREEN. Accounts and settings are changed before start(), and
 * time passes only through the steps that the test takes. Positions are compared in stage
 * coordinates and go stale when the map moves or leaves the stage, so they are read again after
 * that.
 */
#include "base/Files.h"
#include "engine/display/DisplayEngine.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/Button.h"
#include "game/clocks/GameClock.h"
#include "game/events/MapEvents.h"
#include "game/events/MenuEvents.h"
#include "game/features/battle/entry/GoToBattleContent.h"
#include "game/features/worldmap/ButtonLocationMap.h"
#include "game/features/worldmap/LocationButtonContainer.h"
#include "game/features/worldmap/TimedLocationButtonContainer.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/features/worldmap/WorldMapBackground.h"
#include "game/features/worldmap/WorldMapLayer.h"
#include "game/features/worldmap/popups/HistoryPopUp.h"
#include "game/features/worldmap/popups/RaceInfoPopUp.h"
#include "game/features/worldmap/popups/UnlockLocationPopup.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/GameMenuScene.h"
#include "game/shell/MenuMap.h"
#include "game/shell/menu/MenuContainer.h"
#include "platform/Storage.h"
#include "support/SampleAssets.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/StageSearch.h"

namespace tarrowind {

namespace {

struct MapJourney : Journey {
    // Follows what find returns without a check, so the map has to be on the stage when this is
    // called.
    Rect camera() { return game.find<WorldMap>()->cameraBounds(); }
    Point placeOf(const std::string& name) { return game.waitFor(name)->boundsIn(nullptr).center(); }
    // Asks the map's own list of buttons, so it also finds one that is hidden for lying out of
    // view.
    bool hasButton(const std::string& id)
    {
        return game.find<WorldMap>()->buttonMap().findLocationButton(id) != nullptr;
    }
    // Counts the log's lines instead of looking at the stage, so a screen opened twice shows up
    // even when only one can be seen.
    int entryScreensOpened() { return game.errors.linesWith("Switching to menu scene GO_TO_BATTLE"); }
};

TEST_F(MapJourney, OpensOnTheLastLocationWithButtonsOnlyForWhatIsUnlocked)
{
    game.start("mid");
    // The map opens centred on the last location, give or take 15: with a camera 1000 wide, the
    // place has to lie between 485 and 515.
    EXPECT_NEAR(placeOf("reedhaven").x, camera().width / 2, 15);
    EXPECT_TRUE(hasButton("howlingWood"));
    EXPECT_FALSE(hasButton("sunspire"));
    EXPECT_FALSE(game.find("theOldTower")) << "a button out of view is hidden";

    game.tap("reedhaven");
    game.runFor(500);
    game.screenshot("map");
    // An upper bound on the draw calls with the town's buttons open, so that art which no longer
    // batches is noticed.
    EXPECT_LE(DisplayEngine::current().drawCalls(), 40);
}

TEST_F(MapJourney, ShowsItsCornerWithoutALastLocation)
{
    game.installAccount("mid");
    // Done before the start, because the opening position is taken from the account when the map
    // is built.
    game.server().editAccount([](auto& account) { account.progress->state->profile->lastLocationRefId = {}; });
    game.start();
    EXPECT_EQ(camera().x, 0);
    EXPECT_FALSE(game.find("reedhaven"));
    // The button is there and belongs to an unlocked place, but is switched off while it lies
    // outside the view. That is why the search of the stage does not find it.
    EXPECT_FALSE(game.find<ButtonLocationMap>()->findLocationButton("reedhaven")->isEnabled());
}

TEST_F(MapJourney, FollowsADragGlidesOnAndSpringsBackFromItsEdge)
{
    game.start("mid");
    const Rect start = camera();
    game.drag({700, 300}, {500, 200});
    const Rect released = camera();
    // The finger went 200 to the left, so the camera has to have moved at least 200 to the right
    // by the time of release.
    EXPECT_GE(released.x, start.x + 200);
    game.runFor(2000);
    const Rect rested = camera();
    // Without a finger on it the map still has to travel more than 50 further, and after that
    // stand exactly still, which the comparison half a second later checks.
    EXPECT_GT(rested.x, released.x + 50);
    game.runFor(500);
    EXPECT_EQ(camera(), rested);
    game.screenshot("map-dragged");

    // Six swipes of 600 each push the map well past its left edge, wherever the glide had left it.
    for (int swipe = 0; swipe < 6; ++swipe)
        game.drag({300, 300}, {900, 300}, 40);
    // Below 25 means that the camera is pulled beyond its resting place; once let go it has to
    // come back to between 29 and 30.
    EXPECT_LT(camera().x, 25);
    game.runFor(2000);
    EXPECT_NEAR(camera().x, 29.5, 0.5);
}

TEST_F(MapJourney, ADragThatStartsOnAButtonIsNoTapAndADoubleTapOpensOneScreen)
{
    game.start("mid");
    showOnMap(game, "ghastlands3");
    const Point icon = placeOf("ghastlands3");
    game.drag(icon, icon + Point{60, 0});
    game.runFor(2000);
    EXPECT_EQ(entryScreensOpened(), 0);

    // The drag has moved the map along with the button, so its place is read again.
    const Point movedIcon = placeOf("ghastlands3");
    game.tapAt(movedIcon);
    // Follows the first tap with no time run in between, so both land before the screen has
    // changed.
    game.tapAt(movedIcon);
    game.waitFor<GoToBattleContent>();
    // Leaves time for a second switch to happen, so that the count of 1 below means something.
    game.runFor(1000);
    EXPECT_EQ(entryScreensOpened(), 1);
    EXPECT_FALSE(game.find<ButtonLocationMap>());

    game.tap("close");
    game.waitFor("ghastlands3");
}

TEST_F(MapJourney, SkyAndMoonFollowTheTimeOfDay)
{
    // An in-game day lasts 900'000 ms, which is 15 minutes.
    constexpr double DAY = 900'000;
    game.start("mid");
    game.find<WorldMap>()->setMapPosition({0, 0});
    const auto colourAt = [&](double timeOfDay) {
        // Moves on to the wanted hour of the following day; the added 1 keeps the skip positive
        // when that hour has already passed today. From 0.6 to 0.5 it is (1 + 0.5 - 0.6) * 900'000
        // = 810'000.
        game.skipTime((1 + timeOfDay - GameClock::instance().inGameTime()) * DAY);
        game.runFrames(2);
        // The sky is the first quad in the background, so the order of its children matters here.
        return game.findAll<Quad>(game.find<WorldMapBackground>().get()).front()->color();
    };

    EXPECT_EQ(colourAt(0.001), 0x272E3CU);
    EXPECT_FALSE(game.find("moon"));
    EXPECT_EQ(colourAt(0.5), 0x352731U);
    // Called only to move the clock to where the moon is up; the colour does not matter.
    colourAt(0.6);
    EXPECT_NEAR(game.waitFor("moon")->x(), 400, 1);
    game.screenshot("map-moon");
}

TEST_F(MapJourney, ALookoutMissingFromTheMapsPackIsReportedAndTheMapGoesOnWithoutIt)
{
    // A small world map library with the events' pictures and a cloud, but no lookout.
    game.installArt();
    // Joins the entries with commas and puts none before the first, as the list has to be valid
    // JSON: {"name": "cloud0", "frames": 10}, {"name": and so on.
    std::string movies;
    for (const char* symbol : {"cloud0", "specialLocationFoundersFair", "specialLocationGoldMine",
                               "specialLocationMoonHunt", "specialLocationSunkenVault"})
        movies += std::string(movies.empty() ? "" : ", ") + R"({"name": ")" + symbol + R"(", "frames": 10})";
    // Replaced after the art is installed, which would overwrite it, and before the start, which
    // loads it.
    replaceFile(Storage(game.settings).storageDirectory() / "SD/worldmap/worldmap_anims.zip",
                asBytes(sample::library(movies)));
    game.errors.expect("Unable to create the movie rainOnHill of the library worldmap_anims");

    game.start("mid");
    tapMapLocation(game, "ghastlands2");
    game.waitFor<GoToBattleContent>();
    // The map draws many frames on the way here, so a single line shows that the failed movie is
    // not tried again on each of them.
    EXPECT_EQ(game.errors.linesWith("Unable to create the movie rainOnHill"), 1);
}

TEST_F(MapJourney, OneCityAtATimeOpensItsFightAndHistoryButtons)
{
    game.start("all");
    showOnMap(game, "reedhaven");
    game.runFor(1000);
    // The town's picture on the map, below its name, opens its buttons as the name does.
    const auto& layer = *game.find<ButtonLocationMap>();
    const auto& place =
        std::dynamic_pointer_cast<LocationButtonContainer>(layer.findLocationButton("reedhaven"))->getLocationInfo();
    // The offset leads from the place's own point, in the layer's coordinates, down to the
    // picture; localToGlobal then accounts for where the map has been moved.
    game.tapAt(layer.localToGlobal({place.x + 138.0, place.y + 190.0}));
    game.tap("history");
    EXPECT_TRUE(game.shows("stilts and barges", game.waitFor<HistoryPopUp>().get()));
    EXPECT_FALSE(game.find<ButtonLocationMap>());
    game.tap("closeButton");

    // The history took the map off the stage, so the button is fetched anew. Its action buttons
    // are still expected to be open after the return.
    const auto reedhaven = game.waitFor<ButtonLocationMap>()->findLocationButton("reedhaven");
    EXPECT_TRUE(reedhaven->actionButtonsActive());
    tapMapLocation(game, "sunspire");
    // Checked through the pointer held from before, as the tap on the other place may already be
    // leading away from the map.
    EXPECT_FALSE(reedhaven->actionButtonsActive());
    game.waitFor<GoToBattleContent>();
}

TEST_F(MapJourney, AFirstWinRevealsTheNextLocationWithItsRace)
{
    game.start("mid");
    enterLocation(game, "howlingWood");
    fightUntilScene(game);
    // The number and order of the result pages are left open: every poll taps whichever of the
    // known buttons can be touched, until the reveal is up.
    game.waitUntil("the reveal", [&] {
        for (const char* name : {"confirm", "NEXT", "CLOSE"}) {
            // A button can be on the stage but covered or switched off; touchablePoint then gives
            // nothing and the tap is left out.
            if (const auto button = game.find(name); button && touchablePoint(*button))
                game.tapAt(*touchablePoint(*button));
        }
        return game.find<UnlockLocationPopup>() != nullptr;
    });
    // The pending location is used up once the reveal shows, so it is not revealed a second time,
    // and the menu's buttons stay away until the reveal is over.
    EXPECT_FALSE(game.player().nextLocationId);
    EXPECT_FALSE(game.find("button_team"));
    game.runFor(2000);
    game.screenshot("reveal-location");
    // Kept for the last check: closing the popup must not make the map jump, so the place may
    // shift by no more than 0.01.
    const Point place = placeOf("sunspire");

    game.tap("raceInfo");
    EXPECT_TRUE(game.shows("great cats", game.waitFor<RaceInfoPopUp>().get()));
    game.tap("closeButton");
    game.waitUntilGone<RaceInfoPopUp>();
    EXPECT_TRUE(game.shows("LIGARI"));
    game.screenshot("reveal-race");

    game.tap("confirmButton");
    game.waitUntilGone<UnlockLocationPopup>();
    EXPECT_NEAR(distance(placeOf("sunspire"), place), 0, 0.01);
}

TEST_F(MapJourney, ARevealWithNothingToShowGivesTheControlsBack)
{
    game.start("mid");
    game.errors.expect("unknown location ref id atlantis");
    // Sets up a reveal as a win would, but for an id that no location has.
    game.player().nextLocationId = "atlantis";
    game.dispatch(ShowNextLocationEvent(ShowNextLocationEvent::SHOW_NEXT_LOCATION, "atlantis"));
    game.runFrames(2);

    // The menu and the map's buttons have to be back, and the id cleared although nothing was
    // revealed; otherwise the player would be stuck without controls.
    EXPECT_TRUE(game.find("button_team"));
    EXPECT_TRUE(game.find("reedhaven"));
    EXPECT_FALSE(game.player().nextLocationId);
}

/// What shows of a view: its visible pictures and texts, with their places on the stage.
std::vector<std::pair<DisplayObject*, Rect>> shownParts(DisplayObject& view)
{
    std::vector<std::pair<DisplayObject*, Rect>> parts;
    // Containers are left out because their bounds also span the empty space between their
    // children, which would report overlaps that nobody sees.
    for (auto* part : visibleObjects(view, [](DisplayObject& one) { return !dynamic_cast<Container*>(&one); }))
        parts.emplace_back(part, part->boundsIn(nullptr));
    return parts;
}

struct MapOnEachScreen : JourneyOnEachScreen {
    /// What the game menu draws over the map, and the rock in its corner.
    std::vector<std::pair<DisplayObject*, Rect>> coversOfTheMap()
    {
        std::vector<std::pair<DisplayObject*, Rect>> over;
        // Leaves out the map itself and the menu's container; whatever else the scene holds counts
        // as a cover.
        for (const auto& child : game.find<GameMenuScene>()->children()) {
            if (!dynamic_cast<MenuMap*>(child.get()) && !dynamic_cast<MenuContainer*>(child.get()))
                std::ranges::move(shownParts(*child), std::back_inserter(over));
        }
        // The rock is part of the map's layer, which the loop above passes over, so it is added by
        // itself. GoogleTest's ASSERT macros need a function returning void, hence the expectation
        // followed by a plain check.
        const auto rock = game.find(std::string(WorldMapLayer::ROCK));
        EXPECT_TRUE(rock);
        if (rock)
            over.emplace_back(rock.get(), rock->boundsIn(nullptr));
        return over;
    }

    // Compares every visible part of the button with every cover, so a failure names the place and
    // the very object that lies over it.
    void expectClear(const ILocationButtonContainer& button, const std::vector<std::pair<DisplayObject*, Rect>>& over,
                     const std::string& where)
    {
        // The cast is there because the search takes a mutable object; the button is only read.
        for (const auto& [part, place] : shownParts(const_cast<ILocationButtonContainer&>(button))) {
            for (const auto& [cover, covered] : over) {
                EXPECT_FALSE(place.intersects(covered))
                    << where << ": " << button.getLocationId() << " under " << describeTree(*cover);
            }
        }
    }

    /// Each place whose button shows on the screen, and none is hidden under what covers the map.
    void expectPlacesOnScreenClear(const std::string& where)
    {
        const auto over = coversOfTheMap();
        const Rect screen{0, 0, game.stage().stageWidth(), game.stage().stageHeight()};
        int onScreen = 0;
        for (const auto& button : game.find<ButtonLocationMap>()->battleLocationButtons()) {
            // A button that is only partly on the screen counts too, since the part that shows
            // must not be covered either.
            if (!button->isEnabled() || !button->boundsIn(nullptr).intersects(screen))
                continue;
            ++onScreen;
            expectClear(*button, over, where);
        }
        // Without this, a map with no place in view would pass with nothing compared.
        EXPECT_GE(onScreen, 1) << where;
    }
};

// No name generator is given, so GoogleTest numbers the screens: Screens/MapOnEachScreen and the
// test's name, ending in /0, /1 and so on.
INSTANTIATE_TEST_SUITE_P(Screens, MapOnEachScreen, EACH_SCREEN);

// Wherever the map opens or is sent, on a place of the road or on an event, every place then on the screen lies clear
// of the HUD and the rock: the centred one and each neighbour. On a Friday afternoon, when every event runs and shows
// its countdown and fight button, and with the whole road open.
TEST_P(MapOnEachScreen, EveryPlaceOnScreenWhereverTheMapCentresIsClearOfTheHudAndTheRock)
{
    // Two days of 86'400'000 ms after the usual start time. The Friday depends on that start time,
    // so moving it calls for another number of days here.
    game.settings.virtualStartTime += 2 * 86'400'000.0;
    game.start("all");
    const auto rock = game.find(std::string(WorldMapLayer::ROCK));
    ASSERT_TRUE(rock);
    const Rect corner = rock->boundsIn(nullptr);

    const auto& buttons = game.find<ButtonLocationMap>()->battleLocationButtons();
    EXPECT_EQ(buttons.size(), 16U) << "the road and its four events";
    for (const auto& button : buttons) {
        // The cast succeeds only for the events; the places of the road have no running time to
        // check.
        if (const auto* timed = dynamic_cast<TimedLocationButtonContainer*>(button.get())) {
            EXPECT_TRUE(timed->isRunning()) << button->getLocationId();
        }
        showOnMap(game, button->getLocationId());
        // Lets the moved map lay out and show its buttons before they are measured.
        game.runFrames(2);
        expectPlacesOnScreenClear("centred on " + button->getLocationId());
        screenshot("map-on-" + button->getLocationId());
    }
    // Compared with the place noted before the map was sent anywhere, so any drift over all the
    // moves is caught.
    EXPECT_EQ(game.find(std::string(WorldMapLayer::ROCK))->boundsIn(nullptr), corner) << "the rock stays in its corner";
}

// A newcomer's map opens on the tower, then on the places that it unlocks one by one, each newest one in gold: each
// place then on the screen, the running fair's included, lies clear of the HUD, so that nothing there has to be dragged
// out first.
TEST_P(MapOnEachScreen, EveryLocationOnANewcomersOpeningMapIsClearOfTheHud)
{
    struct Opening {
        std::string preset;
        std::string lastLocation;
    };
    // An empty last location keeps the one that the account comes with, so "mid" opens once on its
    // own place and once on howlingWood.
    for (const auto& [preset, lastLocation] : std::vector<Opening>{
             {"new", ""}, {"lantern", ""}, {"lantern", "ghastlands1"}, {"mid", ""}, {"mid", "howlingWood"}}) {
        // Installed anew for every opening, so the last location written for one does not carry
        // over to the next.
        game.installAccount(preset);
        if (!lastLocation.empty())
            game.server().editAccount(
                [&](auto& account) { account.progress->state->profile->lastLocationRefId = lastLocation; });
        game.start();
        game.runFrames(2);
        const std::string where = preset + " on " + (lastLocation.empty() ? "its last place" : lastLocation);

        expectPlacesOnScreenClear(where);
        screenshot("map-opening-" + preset + (lastLocation.empty() ? "" : "-" + lastLocation));
        // Ends the session, so that the next account is installed and edited with no game running
        // on it.
        game.quit();
    }
}

} // namespace

} // namespace tarrowind
