#pragma once

#include "base/TypeName.h"
#include "devserver/DevServer.h"
#include "engine/context/Injector.h"
#include "engine/display/DisplayObject.h"
#include "platform/Input.h"
#include "platform/Settings.h"
#include "support/ErrorWatch.h"
#include "support/driver/StageSearch.h"

#include <atomic>

namespace tarrowind {

class Game;
class GamePlayer;
class Loop;
class Platform;
class PlayerProfile;
class Stage;

/// Plays the real game on virtual time against the real development server. A wait that runs out throws,
/// with the end of the log, the visible tree and a screenshot named "failure". Times are milliseconds.
class Driver : private Owner {
public:
    static constexpr double PATIENCE = 30'000;

    static inline const DeviceFacts PHONE{};
    static inline const DeviceFacts WIDE_PHONE{.screenWidth = 1600, .screenHeight = 720, .dpi = 330};
    static inline const DeviceFacts TABLET{.screenWidth = 1024, .screenHeight = 768, .dpi = 132};

    /// A development server that runs in another process, for measuring the game alone. The game then runs on real
    /// time, and the controls of `host()` and `server()` are out of reach.
    struct RemoteServer {
        std::string fileHost;
        std::string artVersion;
    };

    Driver();
    /// Against a development server that serves the content of this folder, such as a `ContentFolder`.
    explicit Driver(const std::filesystem::path& contentFolder);
    explicit Driver(const RemoteServer& remote);
    ~Driver();

    /// Change these before the game starts.
    Settings settings;
    /// Runs on each new platform before its game is made: the place for fake kits.
    std::function<void(Platform&)> preparePlatform;
    /// Runs between the loop's turns whenever time passes. It may throw to break off what the test is doing.
    std::function<void()> betweenTurns;
    /// The story video before a new player's first battle is skipped as soon as it shows, unless a test watches it.
    bool skipsIntroVideo = true;
    /// The news page shows once a day on entering the menu. Unless a test asks for it, it is held back.
    bool showsNews = false;
    /// The daily-reward calendar opens by itself at the first arrival in the menu. Unless a test asks for it, it is
    /// held back; the nav button still opens it.
    bool showsDailyReward = false;
    /// A new player's tutorials stand in the way of most tests. Unless a test walks through them, none starts.
    bool playsTutorials = false;
    /// A wait that runs out draws the stage into a screenshot named "failure". A trial that meets such waits on
    /// purpose and goes on may do without the picture, the most costly part of the failure: the stage is then still
    /// laid out, and the loop settled, as for the picture, so that the game goes on as it would.
    bool picturesFailures = true;
    ErrorWatch errors;

    // Starting and ending.
    /// Gives the device an account of this preset ("new", "lantern", "mid", "all"), which `server()` can then edit.
    void installAccount(const std::string& preset, const std::string& name = "Ada");
    /// Gives the device an account that the server knows by this key.
    void installAccountKey(const std::string& key);
    /// Gives the device the art, so that it downloads nothing.
    void installArt();
    /// Starts the game on the device as it is, and waits for nothing.
    void launch();
    /// Installs the art, and an account if there is none yet, then launches and waits for the game menu.
    void start(const std::string& preset = "mid");
    /// A first start on a bare device: the name popup, the download, the game menu.
    void startAsNewPlayer(const std::string& name);
    /// Ends the game at once, as if it were killed.
    void quit();
    void restart(const std::string& sceneName = "GAME_MENU");

    // Time.
    void runFor(double duration);
    void runFrames(int count);
    /// Time passes with no frames, for the server too.
    void skipTime(double duration);
    /// The device's clock alone moves, as its owner sets it, while the game is closed; the server's stays.
    void moveDeviceClock(double by);
    /// How far the device's clock stands ahead of the server's own, before the server's `moveClock`.
    double deviceClockSkew() const { return _deviceClockSkew; }
    /// Over all starts of the game.
    long frameCount() const { return _frameCount; }
    /// The longest that the game went without a frame while it ran, between two frames of one wait or from the wait's
    /// start (from the input that the test sent just before it, if any) to its first frame, in milliseconds; a launch
    /// to its first frame is counted apart. Virtual time runs no frame while a reply or load is on its way, so
    /// there the game's own work (the processor time of its thread) is what a player would wait for; on real time
    /// (TARROWIND_REAL_TIME set) it is the wall's. With TARROWIND_REPORT_PAUSES set, the end of a test prints both;
    /// with TARROWIND_REPORT_PAUSES_OVER set to a number of milliseconds, each pause of more own work is printed as it
    /// ends.
    struct Pause {
        double wall = 0;
        double work = 0;
    };
    const Pause& longestPause() const { return _longestPause; }
    const Pause& longestLaunch() const { return _longestLaunch; }
    /// Forgets the pauses so far, so that the figures above tell of what follows.
    void forgetPauses()
    {
        _longestPause = {};
        _longestLaunch = {};
    }
    void waitUntil(const std::string& what, const std::function<bool()>& condition, double timeout = PATIENCE);
    /// Runs a server's work that the game's thread lends it (a server asked whether it is idle answers what has come
    /// first), which the game's own work in a pause leaves out.
    bool asServer(const std::function<bool()>& work);
    /// Until the scene is current and the switch to it is over.
    void waitForScene(const std::string& name, double timeout = PATIENCE);

    // Looking. Only what is visible is found, and of several the frontmost.
    template <class T>
    std::vector<std::shared_ptr<T>> findAll(DisplayObject* within = nullptr)
    {
        std::vector<std::shared_ptr<T>> found;
        for (auto* object : search([](DisplayObject& candidate) { return isA<T>(candidate); }, within))
            found.push_back(shared(dynamic_cast<T&>(*object)));
        return found;
    }

    template <class T>
    std::shared_ptr<T> find(DisplayObject* within = nullptr)
    {
        const auto all = findAll<T>(within);
        return all.empty() ? nullptr : all.back();
    }

    template <class T>
    std::shared_ptr<T> waitFor(double timeout = PATIENCE)
    {
        waitUntil(
            typeName(typeid(T)), [this] { return find<T>() != nullptr; }, timeout);
        return find<T>();
    }

    template <class T>
    void waitUntilGone(double timeout = PATIENCE)
    {
        waitUntil(
            "the end of " + typeName(typeid(T)), [this] { return find<T>() == nullptr; }, timeout);
    }

    std::shared_ptr<DisplayObject> find(const std::string& nameOrText, DisplayObject* within = nullptr);
    std::shared_ptr<DisplayObject> waitFor(const std::string& nameOrText, double timeout = PATIENCE);
    /// The same for an object of a known class; one of another class throws.
    template <class T>
    T& named(const std::string& nameOrText)
    {
        return dynamic_cast<T&>(*waitFor(nameOrText));
    }

    std::vector<std::string> texts(DisplayObject* within = nullptr);
    /// Whether some visible text contains this one, in any case.
    bool shows(const std::string& text, DisplayObject* within = nullptr);
    /// The texts in view that are not seen whole: wider than their box, running off the screen, or cut by a frame
    /// that clips them. Each says what and why; a text scrolled wholly out of its frame is not in view.
    std::vector<std::string> cutTexts(DisplayObject* within = nullptr);
    std::string tree();
    /// Draws the stage into screenshots/<name>.png beside the test program.
    void screenshot(const std::string& name);

    // Acting, through the stage's hit test. A tap waits until a finger can reach its target.
    void tap(const std::string& nameOrText);
    void tap(DisplayObject& object);
    void tapAt(Point point);
    /// A press and its release that reach the game between the same two frames, as a quick click does.
    void quickTapAt(Point point);
    /// For what lies on the native layer, over the stage, in screen pixels.
    void tapOnScreen(DisplayObject& object);
    /// A control of the native layer by its name, or null.
    std::shared_ptr<DisplayObject> findOnScreen(const std::string& name);
    void drag(Point from, Point to, int frames = 12);
    /// One frame for each point.
    void trace(const std::vector<Point>& path);
    void press(Point point);
    void moveTo(Point point);
    void release(Point point);
    void type(const std::string& text);

    // Behind the scenes.
    devserver::DevServer& host() { return *_server; }
    devserver::GameServer& server() { return _server->game(); }
    /// Use this rather than the server's own, which cannot deliver a delayed reply by itself.
    void addFault(const devserver::Fault& fault);
    /// Otherwise the test fails if the server has seen a mismatch or refused a request.
    void allowServerProblems() { _allowsServerProblems = true; }
    /// Sends what is unreported, then fails the test unless the server's player equals the client's.
    void expectInSyncWithServer();

    Platform& platform() { return *_platform; }
    Loop& loop();
    Stage& stage();
    GamePlayer& player();
    PlayerProfile& profile();
    /// A model or service of the context.
    template <class T>
    T& get()
    {
        return injector().getInstance<T>();
    }
    Injector& injector();
    /// Sends an event on its bus, as a turn of the loop.
    void dispatch(const Event& event);

private:
    std::shared_ptr<DisplayObject> find(const NameOrText& wanted, DisplayObject* within);
    template <class Matches>
    std::vector<DisplayObject*> search(const Matches& matches, DisplayObject* within)
    {
        return visibleObjects(searchRoot(within), matches);
    }
    /// The stage, unless the search is within an object.
    DisplayObject& searchRoot(DisplayObject* within);

    bool runUntil(const std::function<bool()>& condition, double timeout);
    void sendPointer(PointerInput::Phase phase, Point point);
    void shareTimeWithServer();
    void reportPause(const Pause& pause, const Pause& end) const;
    void holdBackNews();
    [[noreturn]] void fail(const std::string& message);
    /// The clocks now, for a pause to be measured from: the game's own work leaves out the server's.
    Pause nowPause() const;
    void noteInput();

    std::atomic<std::int64_t> _serverTime;
    double _deviceClockSkew = 0;
    std::unique_ptr<devserver::DevServer> _server;
    /// Of a remote server.
    std::string _artVersion;
    std::unique_ptr<Platform> _platform;
    std::unique_ptr<Game> _game;
    long _frameCount = 0;
    /// Of the last frame of the current wait, or of its start, or of the launch.
    std::optional<Pause> _lastFrame;
    /// When the game was handed the input that the next wait waits after, which it handles before that wait.
    std::optional<Pause> _inputSent;
    /// What the game's thread has worked for a server, in milliseconds of its processor time.
    double _serverWork = 0;
    Pause _longestPause;
    Pause _longestLaunch;
    std::string _longestPauseScene;
    bool _awaitsFirstFrame = false;
    bool _hasAccount = false;
    bool _hasDelayedReplies = false;
    bool _allowsServerProblems = false;
    bool _isSkippingIntro = false;
};

} // namespace tarrowind
