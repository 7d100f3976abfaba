/*
 * Runs the whole game inside a test, against a development server of its own or a remote one, and
 * plays it through pointer and text input. A launch builds a Platform from the settings and a Game
 * on top of it; quitting takes them down in reverse and keeps the device's time for the next
 * launch. Nearly all waiting goes through runUntil, which turns the loop until a condition holds
 * or time runs out. A listener on each frame keeps the server's clock in step with the device's
 * and measures the pauses between frames, leaving out the processor time that the server spent on
 * the same thread.
 */
#include "support/driver/Driver.h"

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Unicode.h"
#include "engine/context/Context.h"
#include "engine/context/EventBus.h"
#include "engine/display/DisplayEngine.h"
#include "engine/display/Stage.h"
#include "engine/render/Png.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/controls/TextInput.h"
#include "game/application/Game.h"
#include "game/core/Constants.h"
#include "game/core/GameMonitor.h"
#include "game/core/Globals.h"
#include "game/features/rewards/daily/DailyRewardEvents.h"
#include "game/model/player/AccountManager.h"
#include "game/rpc/RequestManager.h"
#include "game/shell/ViewLayer.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/transfer/LocalStorage.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/SecureStore.h"
#include "platform/Storage.h"
#include "platform/net/Network.h"
#include "support/driver/SyncCheck.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iostream>

namespace tarrowind {

namespace fs = std::filesystem;

namespace {

double wallMilliseconds()
{
    // A steady clock does not jump when the system's time is set, so differences between two
    // readings hold.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Of this thread, in milliseconds.
double threadMilliseconds()
{
    // Processor time stands still while the thread sleeps or waits, and two readings compare only
    // if the same thread took both. A reading of 1 s and 500,000,000 ns gives 1500.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

Driver::Driver() : Driver(fs::path()) {}

Driver::Driver(const fs::path& contentFolder) : _serverTime(toInt64(settings.virtualStartTime))
{
    // Beside the built art, so that installing it takes only links.
    settings.dataDirectory = executableDirectory() / "devices" / std::to_string(getpid());
    // Process ids come round again, so an earlier run may have left a folder of this name. Drivers
    // of one process share the folder, so they have to live one after another.
    fs::remove_all(settings.dataDirectory);

    _server = std::make_unique<devserver::DevServer>(devserver::DevServerOptions{
        .game = {.contentFolder = contentFolder, .clock = [this] { return _serverTime.load(); }}});
    // The address is known only once the server has been made.
    settings.fileHost = _server->httpUrl();
    // For measuring how long the game goes without a frame where a test stages a fault: as shipped, on real time
    // and with its pictures decoded by workers.
    if (std::getenv("TARROWIND_REAL_TIME")) {
        settings.timeMode = TimeMode::Real;
        settings.decodeImagesWhenDrawn = false;
    }
}

// Here _server stays null, which the launch, the sharing of time and the destructor each check
// for. The art version has to be handed in, since there is no local server to ask.
Driver::Driver(const RemoteServer& remote) : _serverTime(0), _artVersion(remote.artVersion)
{
    settings.dataDirectory = executableDirectory() / "devices" / std::to_string(getpid());
    fs::remove_all(settings.dataDirectory);
    settings.fileHost = remote.fileHost;
    settings.timeMode = TimeMode::Real;
}

Driver::~Driver()
{
    // The game closes first, so that what it does while closing still counts among the server's
    // problems and nothing uses the folder when it is removed.
    quit();
    if (std::getenv("TARROWIND_REPORT_PAUSES")) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::cerr << (test ? std::string(test->test_suite_name()) + '.' + test->name() : "This run")
                  << ": the longest pause between frames took " << std::lround(_longestPause.work)
                  << " ms of the game's own work (before a frame of " << _longestPauseScene << ") and "
                  << std::lround(_longestPause.wall) << " ms on the wall; a launch to its first frame "
                  << std::lround(_longestLaunch.work) << " ms and " << std::lround(_longestLaunch.wall) << " ms\n";
    }
    if (_server && !_allowsServerProblems) {
        EXPECT_THAT(server().problems(), testing::IsEmpty());
    }
    // With an error code, a folder that cannot be removed raises no exception out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(settings.dataDirectory, ignored);
}

/// With the pause's span on the monotonic clock, in seconds, as a profiler stamps its samples, so that a profile
/// of the run can be cut to it.
void Driver::reportPause(const Pause& pause, const Pause& end) const
{
    // The start is the end less the pause: one of 250 ms that ends at 5,000,250 ms is printed as
    // 5000.000000 to 5000.250000 s.
    std::cerr << fmt::format(
        "A pause of {:.1f} ms of own work and {:.1f} ms on the wall, from {:.6f} to {:.6f} s, {} {}\n", pause.work,
        pause.wall, (end.wall - pause.wall) / 1000, end.wall / 1000,
        _awaitsFirstFrame ? "to the first frame of" : "before a frame of",
        GameMonitor::currentSceneName().value_or("no scene"));
}

// Writes the key through a short-lived Platform on the same settings, which is gone before the
// game launches with its own. From then on start() leaves the account alone and ignores its
// preset.
void Driver::installAccount(const std::string& preset, const std::string& name)
{
    Platform device(settings);
    device.secureStore().set(Constants::KEY_CINTA, server().createAccount(preset, name));
    _hasAccount = true;
}

void Driver::installAccountKey(const std::string& key)
{
    Platform device(settings);
    device.secureStore().set(Constants::KEY_CINTA, key);
    _hasAccount = true;
}

void Driver::installArt()
{
    // A folder that is already there means an earlier start installed the art, and the preferences
    // that the game has written since are then kept.
    const auto storage = Storage(settings).storageDirectory();
    if (fs::exists(storage / "SD"))
        return;
    // Hard links need both folders on one file system. They share their contents with the pack, so
    // writing into a linked file in place would change the pack for other runs too.
    fs::copy(executableDirectory() / "pack", storage,
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    replaceFile(storage / "preferences.byteArray",
                LocalStorage::encodePreferences(
                    {{LocalStorage::PREF_ART_VERSION, _server ? _server->artVersion() : _artVersion}}));
}

// The order matters: the server gets the device's time and the frame listener is in place before
// the game exists, and the test's hook and the news preference come before the game's constructor
// can read what they set. The global switches are set after it, on each launch anew.
void Driver::launch()
{
    quit();
    _lastFrame = nowPause();
    _inputSent.reset();
    _awaitsFirstFrame = true;
    _platform = std::make_unique<Platform>(settings);
    // The check runs on the game's thread, so it goes through asServer to keep its cost out of the
    // game's pauses.
    if (_server)
        _platform->network().setPeerIdleCheck([this] { return asServer([this] { return _server->isIdle(); }); });
    shareTimeWithServer();
    loop().frame.add(static_cast<Owner&>(*this), [this] {
        ++_frameCount;
        const Pause now = nowPause();
        if (_lastFrame) {
            const Pause pause{.wall = now.wall - _lastFrame->wall, .work = now.work - _lastFrame->work};
            // Static, so the environment is read once for the whole process.
            if (static const char* over = std::getenv("TARROWIND_REPORT_PAUSES_OVER");
                over && pause.work > std::atof(over))
                reportPause(pause, now);
            // The wait for a launch's first frame is kept apart, or it would hide the pauses of
            // play. Wall and work each keep their own maximum: after pauses of 90 ms wall with 30
            // of work and 60 with 50, the record says 90 and 50. The scene noted is that of the
            // longest work.
            Pause& longest = _awaitsFirstFrame ? _longestLaunch : _longestPause;
            longest.wall = std::max(longest.wall, pause.wall);
            if (pause.work > longest.work) {
                longest.work = pause.work;
                if (!_awaitsFirstFrame)
                    _longestPauseScene = GameMonitor::currentSceneName().value_or("no scene");
            }
        }
        _lastFrame = now;
        _awaitsFirstFrame = false;
        shareTimeWithServer();
    });
    if (preparePlatform)
        preparePlatform(*_platform);
    if (!showsNews)
        holdBackNews();
    _game = std::make_unique<Game>(*_platform);
    // As if the run had had its one chance already.
    if (!showsDailyReward)
        global<DailyRewardAvailabilityModel>().calendarForceShown = true;
    Tutorial::TUTORIALS_ENABLED() = playsTutorials;
}

/// A time of the news far ahead, which holds the page back for as long as a test runs. A file that a test has
/// damaged, or a disk that it has filled, is left for the game to meet.
void Driver::holdBackNews()
{
    const auto file = Storage(settings).storageDirectory() / "preferences.byteArray";
    try {
        LocalStorage::Preferences preferences;
        if (fs::exists(file))
            preferences = LocalStorage::decodePreferences(readWholeFile(file));
        // A time that is already there, from the game or from the test, stands.
        if (preferences.contains(LocalStorage::PREF_LAST_SEEN_NEWS))
            return;
        preferences[LocalStorage::PREF_LAST_SEEN_NEWS] = "99999999999999";
        fs::create_directories(file.parent_path());
        replaceFile(file, LocalStorage::encodePreferences(preferences));
    } catch (const std::exception&) {
    }
}

// An account installed beforehand wins over the preset, as does the one from an earlier start.
void Driver::start(const std::string& preset)
{
    if (!_hasAccount)
        installAccount(preset);
    installArt();
    restart();
}

// Installs neither account nor art, so the game meets an empty device if nothing was installed
// before. The account counts as present only once the menu is up.
void Driver::startAsNewPlayer(const std::string& name)
{
    launch();
    tap(*waitFor<TextInput>());
    type(name);
    tap("localStart");
    waitForScene("GAME_MENU");
    _hasAccount = true;
}

void Driver::quit()
{
    // The next Platform starts at this time, so the device's clock goes on across a restart
    // instead of falling back. Without a platform there is nothing to keep, which lets quit() be
    // called twice.
    if (_platform)
        settings.virtualStartTime = loop().deviceTime();
    // The game was built on a reference to the platform, so it has to go first.
    _game = nullptr;
    _platform = nullptr;
}

void Driver::restart(const std::string& sceneName)
{
    launch();
    waitForScene(sceneName);
}

Driver::Pause Driver::nowPause() const
{
    // If the thread has used 120 ms and the server 20 of them, the game's own work is 100.
    return {.wall = wallMilliseconds(), .work = threadMilliseconds() - _serverWork};
}

bool Driver::asServer(const std::function<bool()>& work)
{
    const double start = threadMilliseconds();
    const bool result = work();
    _serverWork += threadMilliseconds() - start;
    return result;
}

void Driver::noteInput()
{
    // Only the first input since the last wait counts, so that a pause is measured from where the
    // player would begin to feel it.
    if (!_inputSent)
        _inputSent = nowPause();
}

void Driver::shareTimeWithServer()
{
    // A device clock that was moved an hour ahead has a skew of an hour; taking it off leaves the
    // server on the true time.
    _serverTime = toInt64(loop().deviceTime() - _deviceClockSkew);
    if (_hasDelayedReplies && _server)
        asServer([this] { return _server->isIdle(); });
}

bool Driver::runUntil(const std::function<bool()>& condition, double timeout)
{
    // What the test did between two waits is not the game's pause; a launch's first frame is, and so is what the game
    // did from the wait's start, or from the input that the test sent just before it, to its first frame.
    if (!_awaitsFirstFrame)
        _lastFrame = std::exchange(_inputSent, std::nullopt).value_or(nowPause());
    const auto isDone = [&] {
        if (betweenTurns)
            betweenTurns();
        // Tapping runs frames and so comes back into this function; the flag keeps the inner run
        // from tapping the button again.
        if (skipsIntroVideo && !_isSkippingIntro && _game) {
            if (const auto skip = findOnScreen("skipVideoButton")) {
                _isSkippingIntro = true;
                tapOnScreen(*skip);
                _isSkippingIntro = false;
            }
        }
        return condition();
    };
    return loop().runUntil(isDone, timeout);
}

// The condition never holds, so only the time limit ends the run.
void Driver::runFor(double duration)
{
    runUntil([] { return false; }, duration);
}

void Driver::runFrames(int count)
{
    // The target is fixed up front: from frame 12, a count of 2 runs until the counter reaches 14.
    // The counter goes on across launches.
    const long lastFrame = _frameCount + count;
    runUntil([&] { return _frameCount >= lastFrame; }, INFINITE);
}

void Driver::skipTime(double duration)
{
    // The server moves ahead first, so that whatever the loop runs during the jump meets a server
    // that is already at the new time.
    _serverTime = toInt64(loop().deviceTime() - _deviceClockSkew + duration);
    loop().skipTime(duration);
}

void Driver::moveDeviceClock(double by)
{
    // The start time is read when a platform is made, and quit() overwrites it, so a change during
    // play would be lost.
    if (_platform)
        throw std::logic_error("The device's clock moves while the game is closed");
    // Raising both by the same amount moves the device alone: from 1000, a move of 500 starts it
    // at 1500 while the server still sees 1000.
    settings.virtualStartTime += by;
    _deviceClockSkew += by;
}

// Returns only if the condition came to hold, as fail() throws; callers rely on that when they use
// what they waited for.
void Driver::waitUntil(const std::string& what, const std::function<bool()>& condition, double timeout)
{
    if (!runUntil(condition, timeout))
        fail("Waited in vain for " + what);
}

void Driver::waitForScene(const std::string& name, double timeout)
{
    // The name alone is not enough, since taps have no effect until the root view is touchable.
    const auto isShown = [&] { return GameMonitor::currentSceneName() == name && _game->rootView().touchable(); };
    waitUntil("the scene " + name, isShown, timeout);
    runFrames(2);
}

DisplayObject& Driver::searchRoot(DisplayObject* within)
{
    return within ? *within : stage();
}

std::shared_ptr<DisplayObject> Driver::find(const std::string& nameOrText, DisplayObject* within)
{
    return find(NameOrText(nameOrText), within);
}

std::shared_ptr<DisplayObject> Driver::find(const NameOrText& wanted, DisplayObject* within)
{
    const auto found = search([&](DisplayObject& object) { return wanted.isOf(object); }, within);
    // Of several matches the last in search order is taken, or null if there is none.
    return found.empty() ? nullptr : shared(*found.back());
}

std::shared_ptr<DisplayObject> Driver::waitFor(const std::string& nameOrText, double timeout)
{
    const NameOrText wanted(nameOrText);
    waitUntil(
        '"' + nameOrText + '"', [&] { return find(wanted, nullptr) != nullptr; }, timeout);
    return find(wanted, nullptr);
}

std::vector<std::string> Driver::texts(DisplayObject* within)
{
    std::vector<std::string> all;
    for (const auto& block : findAll<TextBlock>(within))
        all.push_back(block->text());
    return all;
}

// Finds a part of a text in either case, so "play" is found in "PLAY NOW".
bool Driver::shows(const std::string& text, DisplayObject* within)
{
    const auto wanted = toLowerCase(text);
    return std::ranges::any_of(texts(within),
                               [&](const auto& shown) { return toLowerCase(shown).find(wanted) != wanted.npos; });
}

// Gives each text at most one reason: too wide for its own box, cut by a clipping container around
// it, or partly off the screen. Texts that are wholly out of view are left out.
std::vector<std::string> Driver::cutTexts(DisplayObject* within)
{
    // A pixel of slack for rounding, and for glyphs that meet their box's edge.
    const auto holds = [](const Rect& outer, const Rect& inner) {
        constexpr double SLACK = 1;
        return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.right() <= outer.right() + SLACK &&
               inner.bottom() <= outer.bottom() + SLACK;
    };
    const Rect screen{0, 0, stage().stageWidth(), stage().stageHeight()};
    std::vector<std::string> cut;
    for (const auto& block : findAll<TextBlock>(within)) {
        const std::string text = block->text();
        if (text.empty())
            continue;
        const TextLayout& layout = block->layout();
        const double box = block->style().width.value_or(layout.width());
        const double spare = box - layout.width();
        // The text's real place inside its box: 120 wide in a box of 200 leaves 80 spare, so it
        // starts at 40 when centred and at 80 when aligned right. Without a set width the spare is
        // 0.
        const double offset = block->style().align == TextAlign::Center  ? spare / 2
                              : block->style().align == TextAlign::Right ? spare
                                                                         : 0;
        const Rect onStage = block->transformTo(nullptr).apply(Rect{offset, 0, layout.width(), layout.height()});
        const auto why = [&](const std::string& reason) { cut.push_back("\"" + text + "\" " + reason); };
        if (spare < -1) {
            why(fmt::format("is {} wide in a box of {}", layout.width(), box));
            continue;
        }
        // A frame first: what it hides wholly is not in view, wherever the screen's edge lies.
        bool judged = false;
        for (const Container* frame = block->parent(); frame && !judged; frame = frame->parent()) {
            if (!frame->clipRect())
                continue;
            const Rect clip = frame->transformTo(nullptr).apply(*frame->clipRect());
            // Wholly outside the clip means hidden, as in a scrolled list, which settles the
            // matter without a complaint. A text that fits goes on to the next container outwards.
            judged = !onStage.intersects(clip);
            if (!judged && !holds(clip, onStage)) {
                why("is cut by " + frame->name());
                judged = true;
            }
        }
        if (!judged && onStage.intersects(screen) && !holds(screen, onStage))
            why("runs off the screen");
    }
    return cut;
}

std::string Driver::tree()
{
    return describeTree(stage());
}

void Driver::screenshot(const std::string& name)
{
    loop().settle();
    const auto folder = executableDirectory() / "screenshots";
    fs::create_directories(folder);
    saveAsPng(DisplayEngine::current().screenshot(), folder / (name + ".png"));
}

void Driver::tap(const std::string& nameOrText)
{
    const NameOrText wanted(nameOrText);
    std::optional<Point> point;
    // Tries the matches from the last to the first and keeps the first point that can be touched,
    // so a covered match does not block another. The point is set whenever the wait returns.
    waitUntil("a chance to tap \"" + nameOrText + '"', [&] {
        const auto found = search([&](DisplayObject& object) { return wanted.isOf(object); }, nullptr);
        return std::any_of(found.rbegin(), found.rend(), [&](auto* object) { return point = touchablePoint(*object); });
    });
    tapAt(*point);
}

void Driver::tap(DisplayObject& object)
{
    // Holding the object keeps it alive if the game drops it from the stage during the wait.
    const auto target = shared(object);
    waitUntil("a chance to tap a " + typeName(typeid(object)), [&] { return touchablePoint(*target).has_value(); });
    tapAt(*touchablePoint(*target));
}

void Driver::tapAt(Point point)
{
    press(point);
    release(point);
}

// Both phases arrive before the next frame, unlike tapAt, which runs a frame after each.
void Driver::quickTapAt(Point point)
{
    // Stage points become screen pixels by one scale for both axes: with a stage 640 high on a
    // screen of 1280, (100, 50) becomes (200, 100).
    const Point pixel = point * (settings.device.screenHeight / stage().stageHeight());
    noteInput();
    _platform->input().sendPointer({.phase = PointerInput::Phase::Began, .x = pixel.x, .y = pixel.y});
    _platform->input().sendPointer({.phase = PointerInput::Phase::Ended, .x = pixel.x, .y = pixel.y});
    runFrames(1);
}

void Driver::tapOnScreen(DisplayObject& object)
{
    const Rect bounds = object.boundsIn(&DisplayEngine::current().overlay());
    // The overlay is measured in pixels and tapAt takes stage points, so this undoes the scaling
    // that sendPointer will apply.
    tapAt(bounds.center() * (stage().stageHeight() / settings.device.screenHeight));
}

std::shared_ptr<DisplayObject> Driver::findOnScreen(const std::string& name)
{
    // The wait conditions run from a launch's first turn, when there may be no engine yet.
    if (!DisplayEngine::exists())
        return nullptr;
    const Container& layer = DisplayEngine::current().nativeLayer();
    for (int i = 0; i < layer.numChildren(); ++i) {
        if (layer.getChildAt(i)->name() == name)
            return layer.getChildAt(i);
    }
    return nullptr;
}

void Driver::drag(Point from, Point to, int frames)
{
    std::vector<Point> path;
    // With 4 frames the path has five points, at 0, 0.25, 0.5, 0.75 and 1 of the way. The count
    // divides, so it must be at least 1.
    for (int frame = 0; frame <= frames; ++frame)
        path.push_back(from + (to - from) * (static_cast<double>(frame) / frames));
    trace(path);
}

void Driver::trace(const std::vector<Point>& path)
{
    // An empty path throws here, before anything is pressed.
    press(path.at(0));
    for (const Point point : std::span(path).subspan(1))
        moveTo(point);
    release(path.back());
}

void Driver::press(Point point)
{
    sendPointer(PointerInput::Phase::Began, point);
}

void Driver::moveTo(Point point)
{
    sendPointer(PointerInput::Phase::Moved, point);
}

void Driver::release(Point point)
{
    sendPointer(PointerInput::Phase::Ended, point);
}

void Driver::sendPointer(PointerInput::Phase phase, Point point)
{
    const Point pixel = point * (settings.device.screenHeight / stage().stageHeight());
    noteInput();
    _platform->input().sendPointer({.phase = phase, .x = pixel.x, .y = pixel.y});
    runFrames(1);
}

void Driver::type(const std::string& text)
{
    noteInput();
    _platform->input().sendText(text);
    runFrames(1);
}

void Driver::addFault(const devserver::Fault& fault)
{
    // Once set, the flag stays for the driver's life, and the server is then called on each frame
    // as well.
    _hasDelayedReplies |= fault.delay > 0 || fault.split > 0 || fault.trickle > 0;
    server().addFault(fault);
}

void Driver::expectInSyncWithServer()
{
    // Changes that are still queued must be sent and settled first, or the server's copy would lag
    // behind the player's.
    loop().turn([] { RequestManager::instance().flushAudits(); });
    loop().settle();
    expectSamePlayer(player(), server().playerState());
}

Loop& Driver::loop()
{
    return _platform->loop();
}

Stage& Driver::stage()
{
    return DisplayEngine::current().stage();
}

GamePlayer& Driver::player()
{
    return signedInPlayer();
}

PlayerProfile& Driver::profile()
{
    return signedInProfile();
}

Injector& Driver::injector()
{
    return _game->context().injector();
}

void Driver::dispatch(const Event& event)
{
    loop().turn([&] {
        // View events have a bus of their own, and the event's dynamic type decides, whatever type
        // the caller names.
        if (dynamic_cast<const ViewEvent*>(&event))
            _game->context().viewEventBus().dispatchEvent(event);
        else
            _game->context().eventBus().dispatchEvent(event);
    });
}

void Driver::fail(const std::string& message)
{
    constexpr std::size_t LINES_SHOWN = 15;
    const std::span log(errors.log());
    std::string report = message + "\nThe log ends:\n";
    for (const auto& line : log.last(std::min(LINES_SHOWN, log.size())))
        report += "  " + line + "\n";
    // Written before the screenshot or the layout below, so it shows the stage as it was when the
    // wait failed.
    report += "On the stage:\n" + tree();
    if (picturesFailures) {
        screenshot("failure");
    } else {
        loop().settle();
        stage().layoutPass.dispatch();
        DisplayEngine::current().overlay().layoutPass.dispatch();
    }
    throw std::runtime_error(report);
}

} // namespace tarrowind
