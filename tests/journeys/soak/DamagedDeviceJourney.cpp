/*
 * Breaks what the game has stored or downloads, or leaves it no room to store, and checks that it
 * still gets back to play. Stored files are damaged through the fixture, on disk; news pages and
 * intro videos are damaged only in the host's answers, so the host's own files stay whole. One
 * helper makes the damaged bytes for both ways. Tests on stored files mostly follow one order:
 * play once to have an account and files, damage, start again, then compare the account's id and
 * the state with the server. Random choices come from the soak seed, so a run can be repeated with
 * the same seed.
 */
#include "base/Files.h"
#include "base/Random.h"
#include "devserver/Periods.h"
#include "engine/web/PageDrawer.h"
#include "game/core/GameMonitor.h"
#include "game/features/news/NewsPopUp.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/ui/popups/ErrorPopup.h"
#include "journeys/soak/SoakSettings.h"
#include "journeys/soak/WayToTheMap.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "support/SampleAssets.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <vector>

namespace tarrowind {

namespace {

// The values serve as indexes into DAMAGE_NAMES, so both must keep the same order.
enum class Damage { Removed, Emptied, CutShort, Noise, OneBit };

// OneBit must stay last: the test of damaged art shortens the range by one to leave it out for
// files where it would go unnoticed.
constexpr Damage ALL_DAMAGE[] = {Damage::Removed, Damage::Emptied, Damage::CutShort, Damage::Noise, Damage::OneBit};
constexpr char ASKED_FOR_NEW_ART[] = "is incomplete; asking for new art";
constexpr const char* DAMAGE_NAMES[] = {"removed", "emptied", "cut short", "noise in", "one bit flipped in"};

/// While it lives, no file of this process can grow past the size.
class FullDisk {
public:
    // With SIGXFSZ at its default, a write past the limit would kill the process; ignored, the
    // write fails with an error that the game can report. The signal is therefore ignored before
    // the limit is lowered. The limit holds for the whole process, the server in it included, and
    // the default of 0 lets no file take even one byte.
    explicit FullDisk(rlim_t largestFile = 0) : _formerHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_formerLimit);
        // Only the soft limit is lowered. A process without privileges cannot raise its hard limit
        // again, and the destructor has to restore the old value.
        const rlimit limit{largestFile, _formerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        // The limit goes back first, so that no write can meet the low limit once the signal's
        // former handler is in place.
        setrlimit(RLIMIT_FSIZE, &_formerLimit);
        std::signal(SIGXFSZ, _formerHandler);
    }

private:
    rlimit _formerLimit{};
    void (*_formerHandler)(int);
};

// Works on its own copy of the bytes. Removed and Emptied give the same empty result here, so
// callers that must tell them apart handle Removed before they call. Noise keeps the length and
// changes the content; OneBit flips the lowest bit of one byte, and so needs at least one byte to
// work on.
Bytes damaged(Bytes bytes, Damage kind, Random& random)
{
    switch (kind) {
    case Damage::Removed:
    case Damage::Emptied: bytes.clear(); break;
    case Damage::CutShort: bytes.resize(random.index(bytes.size())); break;
    case Damage::Noise: std::ranges::generate(bytes, [&] { return random.nextBits(); }); break;
    case Damage::OneBit: bytes[random.index(bytes.size())] ^= 1; break;
    }
    return bytes;
}

/// What the file host sends for this damage to one of its files: a removed one is not found.
devserver::HttpOverride damagedDownload(const std::string& path, const std::filesystem::path& file, Damage kind,
                                        Random& random)
{
    // A removed file answers 404, while an emptied one answers 200 with no body: the game sees a
    // download that succeeded and brought nothing.
    if (kind == Damage::Removed)
        return {.pathPrefix = path, .status = 404};
    return {.pathPrefix = path, .status = 200, .body = std::string(asText(damaged(readWholeFile(file), kind, random)))};
}

// play() notes the account's id while all is still well, and expectTheSameAccount() compares with
// it later. A test that does not call play() has to set playerId itself or do without that check.
struct DamagedDevice : Journey {
    void play()
    {
        game.start("mid");
        findTheMap(game);
        playerId = AccountManager::instance().clide();
    }

    std::filesystem::path stored(const std::string& name) { return game.settings.dataDirectory / "storage" / name; }

    /// The file is replaced, not written to: the art is linked to the build's own.
    void damage(const std::filesystem::path& file, Damage kind)
    {
        if (kind == Damage::Removed) {
            std::filesystem::remove(file);
            return;
        }
        replaceFile(file, damaged(readWholeFile(file), kind, random));
    }

    /// What the game may report of such damage, and nothing else: reports that name the file (it did not load, or
    /// what it holds is missing), the textures of an atlas that did not load, and a folder that has shrunk.
    void allowReportsOfDamageTo(const std::filesystem::path& file, Damage kind)
    {
        // Matches by the name without folder or extension, so reports that name the file in either
        // form pass.
        game.errors.allow(file.stem().string());
        if (file.extension() == ".png" || file.extension() == ".xml")
            game.errors.allow(" texture could not be found.");
        // Noise and a flipped bit keep the file's length, so for them this report stays an error.
        if (kind == Damage::Removed || kind == Damage::Emptied || kind == Damage::CutShort)
            game.errors.allow("No art update, but assets folder does not have enough files.");
    }

    std::vector<std::filesystem::path> filesLoadedAtTheStart()
    {
        std::vector<std::filesystem::path> files;
        for (const char* folder : {"SD/ui", "SD/heroProfileImages", "SD/worldmap", "common/sounds"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(stored(folder))) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
        }
        // Directory iteration has no fixed order. Sorting makes the same random index pick the
        // same file when a seed is run again.
        std::ranges::sort(files);
        return files;
    }

    /// With the page that the host sends now.
    void showAndCloseTheNews()
    {
        // The page shows once a day.
        game.server().moveClock(devserver::DAY);
        // Whatever the host is to answer must be set before this call. The game is quit at the
        // end, so each call begins with a fresh start.
        game.start();
        const auto news = game.waitFor<NewsPopUp>();
        game.runFor(2000);
        game.tap(*news->getChildByName("closeButton"));
        game.waitUntilGone<NewsPopUp>();
        findTheMap(game);
        game.expectInSyncWithServer();
        game.quit();
    }

    void expectTheSameAccount()
    {
        findTheMap(game);
        EXPECT_EQ(AccountManager::instance().clide(), playerId);
        game.expectInSyncWithServer();
    }

    Random random{static_cast<std::uint64_t>(soakSeed())};
    std::optional<std::string> playerId;
};

} // namespace

// The account must outlive preferences that can no longer be decoded: each launch has to reach the
// map under the id noted by play().
TEST_F(DamagedDevice, DamagedPreferencesCostAtMostADownload)
{
    game.errors.allow("Unable to decode preferences file");
    play();
    for (const auto kind : {Damage::CutShort, Damage::Noise}) {
        game.quit();
        damage(stored("preferences.byteArray"), kind);
        game.launch();
        expectTheSameAccount();
    }
}

TEST_F(DamagedDevice, ADamagedContentCacheIsFetchedAnew)
{
    play();
    const auto cache = stored("1818-1.0.0");
    // Read before any damage, as the measure for every round. A round that passes also leaves the
    // cache whole for the next one.
    const Bytes intact = readWholeFile(cache);
    for (const auto kind : ALL_DAMAGE) {
        game.quit();
        damage(cache, kind);
        game.restart();
        // The number is the enum's value: "damage 2" means cut short.
        EXPECT_TRUE(readWholeFile(cache) == intact) << "damage " << static_cast<int>(kind);
    }
    expectTheSameAccount();
}

TEST_F(DamagedDevice, DamagedArtIsAnnouncedAndFetchedAtTheNextStart)
{
    game.settings.decodeImagesWhenDrawn = false;
    play();
    const auto files = filesLoadedAtTheStart();
    for (int round = 0; round < soakSetting("SOAK_FILES", 2); ++round) {
        const auto& file = files[random.index(files.size())];
        // A flipped bit in a sound or a description is not noticed; all other damage is.
        const bool hasChecksum = file.extension() == ".png";
        // Steps of 3 share no factor with 5 or 4, so successive rounds vary the kind. With seed 1,
        // round 0 gives 3 for either range, which is Noise; round 1 gives 6, which is Emptied for
        // a .png (6 % 5 = 1) and CutShort for other files (6 % 4 = 2).
        const auto kind = ALL_DAMAGE[(soakSeed() + 3 * round + 2) % (std::size(ALL_DAMAGE) - (hasChecksum ? 0 : 1))];
        const std::string what = fmt::format("{} {}", DAMAGE_NAMES[static_cast<int>(kind)],
                                             std::filesystem::relative(file, stored("")).string());
        SCOPED_TRACE(what);
        allowReportsOfDamageTo(file, kind);
        // Has to be read before the damage, as the art fetched later is compared with it byte for
        // byte.
        const Bytes intact = readWholeFile(file);
        game.quit();
        damage(file, kind);

        try {
            // Art that has shrunk is fetched anew at once; damage that only its use reveals is announced, and the
            // art comes at the next start.
            const int freshRequests = game.errors.linesWith(ASKED_FOR_NEW_ART);
            game.launch();
            // The log may still hold such lines from earlier rounds, so only a count above the one
            // taken before the launch shows that this damage was noticed.
            game.waitUntil("the damage to be noticed", [&] {
                return game.shows("Failed to initialize game art") ||
                       game.errors.linesWith(ASKED_FOR_NEW_ART) > freshRequests;
            });
            game.runFor(3000);
            game.restart();
        } catch (const std::exception& error) {
            // Caught here, the failure still names the file and its damage. An exception that left
            // the test would unwind SCOPED_TRACE before GoogleTest reported it.
            FAIL() << "With " << what << ": " << error.what();
        }

        EXPECT_TRUE(readWholeFile(file) == intact);
        fmt::print("tally: 1 damaged {} files\n", file.extension().string());
    }
    expectTheSameAccount();
}

TEST_F(DamagedDevice, ADamagedNewsPageShowsWhatItCanAndClosesAsUsual)
{
    game.showsNews = true;
    // Only installs the account; the game itself is started in showAndCloseTheNews(), once the
    // host's answer has been replaced.
    game.installAccount("mid");
    const auto page = executableDirectory() / "host/newspage/newsPage_en.html";
    for (const auto kind : ALL_DAMAGE) {
        SCOPED_TRACE(DAMAGE_NAMES[static_cast<int>(kind)]);
        game.host().overrideHttp(damagedDownload("/newspage/newsPage_en", page, kind, random));
        showAndCloseTheNews();
    }
}

TEST_F(DamagedDevice, AHostileNewsPageShowsWhatItCanAndClosesAsUsual)
{
    game.showsNews = true;
    game.installAccount("mid");
    const std::string intact(asText(readWholeFile(executableDirectory() / "host/newspage/newsPage_en.html")));
    const auto withBody = [&](const std::string& inside) {
        std::string page = intact;
        // The 6 is the length of the body tag, so the text lands just inside it. The page must
        // contain that tag without attributes.
        return page.insert(page.find("<body>") + 6, inside);
    };
    const auto repeated = [](const std::string& text, std::size_t count) {
        std::string all;
        for (std::size_t i = 0; i < count; ++i)
            all += text;
        return all;
    };
    // Every picture gets its own name, from many0.png upwards, so that no two share an address.
    // All of them fall under the one path prefix that the host answers below.
    const auto pictures = [](std::size_t count) {
        std::string all;
        for (std::size_t i = 0; i < count; ++i)
            all += "<img src=images/many" + std::to_string(i) + ".png>";
        return all;
    };
    std::string withNul = intact;
    // Inserted by count and character, since a string literal holding only a NUL would count as
    // empty and add nothing.
    withNul.insert(random.index(withNul.size()), 1, '\0');
    // In a PNG, width and height are the eight bytes from offset 16, after the signature (8), the
    // chunk's length (4) and its type (4). Replacing them makes a picture of one pixel claim 16384
    // by 16384.
    const std::string huge[] = {sample::jpeg(20000, 20000), sample::gif(1, 1, 16000, 16000),
                                sample::png(1, 1).replace(16, 8, sample::bigEndian(16384) + sample::bigEndian(16384))};
    const std::string picture = "/newspage/images/";
    // Each with what the host sends for it, by path.
    const std::pair<const char*, std::vector<devserver::HttpOverride>> hostile[] = {
        {"deep nesting", {{"/newspage/newsPage_en", 200, withBody(repeated("<div>", 200 + random.index(4000)))}}},
        {"style sheets that import themselves and each other",
         {{"/newspage/newsPage_en", 200, withBody("<link rel=stylesheet href=other.css>")},
          {"/newspage/news.css", 200, "@import url(news.css); @import url(other.css); body { color: #ff0000; }"},
          {"/newspage/other.css", 200, "@import url(news.css); h1 { color: #00ff00; }"}}},
        {"a huge picture", {{picture, 200, huge[random.index(std::size(huge))]}}},
        {"hundreds of pictures",
         {{"/newspage/newsPage_en", 200, withBody(pictures(300 + random.index(900)))},
          {picture, 200, sample::png(40, 40), int(PageDrawer::MAX_PICTURES)}}},
        {"a NUL byte", {{"/newspage/newsPage_en", 200, withNul}}},
    };
    for (const auto& [what, answers] : hostile) {
        SCOPED_TRACE(what);
        // All answers must be in place before the game starts: the style sheet case needs three
        // that refer to one another.
        for (const auto& answer : answers)
            game.host().overrideHttp(answer);
        showAndCloseTheNews();
        fmt::print("tally: 1 hostile news pages with {}\n", what);
    }
}

/// Each damage needs a new player, and so a driver of its own.
TEST(DamagedDownloads, ADamagedIntroVideoLeadsIntoTheFirstBattle)
{
    const auto video = executableDirectory() / "host/streaming/Tarrowind-TheStory.mp4";
    const std::string film(asText(readWholeFile(video)));
    Random random{static_cast<std::uint64_t>(soakSeed())};
    // Functions rather than finished answers, because the playlist needs the address of a host
    // that exists only once its player's driver does.
    std::vector<std::pair<std::string, std::function<devserver::HttpOverride(const std::string& host)>>> damages;
    // The kind is captured by value, as the function runs only after this loop has ended; the
    // film's path and the random source outlive it and are captured by reference.
    for (const auto kind : ALL_DAMAGE)
        damages.emplace_back(DAMAGE_NAMES[static_cast<int>(kind)], [&, kind](const std::string&) {
            return damagedDownload("/streaming/", video, kind, random);
        });
    // The download breaks off at half its announced length; it never ends; a playlist or another form stands in.
    damages.emplace_back("cut in the middle", [&](const std::string&) {
        return devserver::HttpOverride{.pathPrefix = "/streaming/", .status = 200, .body = film, .cut = true};
    });
    damages.emplace_back("endless", [&](const std::string&) {
        // The body is the whole film, but the announced size is the largest a 64-bit number can
        // hold, so the download never reaches it.
        return devserver::HttpOverride{.pathPrefix = "/streaming/", .status = 200, .body = film, .size = UINT64_MAX};
    });
    damages.emplace_back("a playlist in place of", [](const std::string& host) {
        // Stands where the film is expected, but its entries lead to a configuration file on the
        // host and to a local file instead of to video.
        const std::string playlist = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1000\n" + host +
                                     "/clientconfig/clientConfig.json\n#EXTINF:1,\nfile:///etc/passwd\n";
        return devserver::HttpOverride{.pathPrefix = "/streaming/", .status = 200, .body = playlist};
    });
    damages.emplace_back("raw pictures in place of", [](const std::string&) {
        // Uncompressed video of one second: 25 frames at 25 a second. With 4:2:0 colour a frame of
        // 16 by 16 takes 256 bytes of brightness and twice 64 of colour, which is the 384 written
        // below.
        std::string pictures = "YUV4MPEG2 W16 H16 F25:1 Ip A1:1 C420jpeg\n";
        for (int i = 0; i < 25; ++i)
            pictures += "FRAME\n" + std::string(16 * 16 * 3 / 2, 'x');
        return devserver::HttpOverride{.pathPrefix = "/streaming/", .status = 200, .body = pictures};
    });

    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Driver newPlayer;
        newPlayer.skipsIntroVideo = false;
        newPlayer.errors.allow("Video connect");
        newPlayer.startAsNewPlayer("Ada");
        // Set after the start, which provides the host's address, and before the way into the
        // battle, where the video plays.
        newPlayer.host().overrideHttp(damage(newPlayer.host().httpUrl()));
        askToEnter(newPlayer, "theOldTower");
        // A video that still plays is skipped, as a player may.
        newPlayer.waitUntil("the video or the battle", [&] {
            return newPlayer.findOnScreen("skipVideoButton") || GameMonitor::currentSceneName() == "BATTLE";
        });
        // The wait also ends when the battle has begun without the video, and then there is no
        // button to tap.
        if (const auto skip = newPlayer.findOnScreen("skipVideoButton"))
            newPlayer.tapOnScreen(*skip);
        waitForFight(newPlayer);
        fmt::print("tally: 1 intro videos {}\n", name);
    }
}

TEST_F(DamagedDevice, ABattleWithADamagedFighterIsResumedAfterTheDownload)
{
    game.errors.allow("towerRatAnimations");
    play();
    // Done while the game runs, without a restart: the damage comes to light only when the battle
    // needs this fighter.
    damage(stored("SD/characters/towerRatAnimations.zip"), Damage::Noise);

    askToEnter(game, "theOldTower");
    game.waitFor("Failed to initialize game art");
    game.runFor(3000);
    // The battle had already been entered when the art failed, so this start is expected to lead
    // back into it and not to the map.
    game.restart("BATTLE");

    expectTheSameAccount();
}

TEST_F(DamagedDevice, AFullDiskDoesNotStopAnInstalledGame)
{
    game.errors.allow("Error storing file");
    game.errors.allow("BTRANSFER");
    play();
    // Gives the restart new content to fetch, which the full disk then keeps it from storing.
    game.server().bumpContentVersion();
    {
        const FullDisk full;
        game.restart();
        findTheMap(game);
        enterLocation(game, "theOldTower");
        expectTheSameAccount();
    }
    // With room on the disk again, a further start must still find the same account.
    game.restart();
    expectTheSameAccount();
}

TEST_F(DamagedDevice, AFirstStartOnAFullDiskWaitsForRoomAndKeepsItsAccount)
{
    for (const char* report : {"Error storing file", "BTRANSFER", "Cannot store permanent message"})
        game.errors.allow(report);
    {
        const FullDisk full;
        game.launch();
        game.tap("nameInput");
        game.type("Ada");
        game.tap("localStart");
        game.waitFor("Failed to save your account :(");
        // The id already exists in memory although saving it has just failed. It is noted here, as
        // play() is not used, to show later that trying again keeps this account and makes no
        // second one.
        playerId = AccountManager::instance().clide();
    }
    {
        // Files of up to 1000 bytes can now be stored, so the retry gets past saving the account
        // and fails at the larger downloads. The first limit has ended with its own block, so the
        // two never overlap.
        const FullDisk roomForSmallFiles(1000);
        game.tap("confirmButton");
        game.waitFor("Error downloading assets :(");
    }
    game.tap("confirmButton");
    game.waitForScene("GAME_MENU");

    // A new launch has to take the account from the disk, which shows that it was really stored.
    game.launch();
    expectTheSameAccount();
}

} // namespace tarrowind
