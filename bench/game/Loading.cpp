/*
 * Sets the time that a start of the game takes to load its packs against the time needed to decode
 * the same images one after another. The image files are read once, before the rounds; each round
 * times the decoding in turn, then launches the game, watches its load and quits it. The watch
 * works from the game's own events and frames, so it is made after the launch and before the wait
 * for the load to finish.
 */
#include "Measurements.h"
#include "Samples.h"
#include "base/Files.h"
#include "base/ZipArchive.h"
#include "engine/assets/ImageFile.h"
#include "engine/context/EventBus.h"
#include "game/events/LoadingEvents.h"
#include "game/model/content/Localization.h"
#include "platform/Loop.h"
#include "support/driver/Driver.h"

namespace tarrowind {
namespace {

/// The files of all images in the lobby's and the map's packs, those inside archives too.
std::vector<Bytes> imagesOfThePacks()
{
    std::vector<Bytes> images;
    for (const char* folder : {"heroProfileImages", "ui", "worldmap"}) {
        for (const auto& item :
             std::filesystem::recursive_directory_iterator(executableDirectory() / "pack/SD" / folder)) {
            const auto extension = item.path().extension();
            if (extension == ".png" || extension == ".jpg") {
                images.push_back(readWholeFile(item.path()));
            } else if (extension == ".zip" || extension == ".psim") {
                const auto archive = ZipArchive::fromFile(item.path());
                for (const auto& entry : archive.entries()) {
                    if (entry.name.ends_with(".png"))
                        images.push_back(archive.read(entry));
                }
            }
        }
    }
    return images;
}

/// The pictures are kept until the end, as a load keeps them.
double timeToDecodeInTurn(std::vector<Bytes> files)
{
    std::vector<ImageFile> images;
    const double start = wallTime();
    // Moves from this call's own copy, so the caller's list stays whole for the next round, and
    // the copying is over before the clock starts.
    for (Bytes& file : files)
        images.emplace_back(std::move(file), ImageFile::Decoding::Now);
    return wallTime() - start;
}

/// Times the packs' load within a start of the game, and the preloader's frames meanwhile.
class LoadWatch : public Owner {
public:
    explicit LoadWatch(Driver& game)
    {
        auto& bus = game.get<EventBus>();
        bus.addEventListener(SetPreloaderTextEvent::TYPE, *this, [this](const SetPreloaderTextEvent& event) {
            // The load counts from this text's appearance, which also begins the first pause.
            if (event.mainText == Localization::getText("preloaderStartingText"))
                _start = _lastFrame = wallTime();
        });
        bus.addEventListener(ResourcesEvent::RESOURCE_LOADING_PROGRESS, *this, [this](const ResourcesEvent& event) {
            if (_start && event.loadingProgress == 1) {
                // Must come before `_end` is set, as no pause is noted after that; it counts the
                // stretch from the last frame to the load's end.
                notePause();
                _end = wallTime();
            }
        });
        game.loop().frame.add(*this, [this] { notePause(); });
    }

    bool isOver() const { return _end.has_value(); }
    // Throws unless both ends were seen, so ask only once `isOver()` holds.
    double duration() const { return _end.value() - _start.value(); }
    double longestPause() const { return _longestPause; }

private:
    // Measures the gap since the previous call and keeps the longest: a start at 100, frames at
    // 116 and 150 and an end at 160 give gaps of 16, 34 and 10, so 34.
    void notePause()
    {
        const double now = wallTime();
        if (_start && !_end)
            _longestPause = std::max(_longestPause, now - std::exchange(_lastFrame, now));
    }

    std::optional<double> _start;
    std::optional<double> _end;
    double _lastFrame = 0;
    double _longestPause = 0;
};

} // namespace

void loadingPacks(benchmark::State& state)
{
    constexpr int ROUNDS = 9;

    // On real time, so that the preloader is drawn while the workers decode.
    Driver game;
    game.settings.timeMode = TimeMode::Real;
    game.settings.decodeImagesWhenDrawn = false;
    game.installAccount("all");
    game.installArt();

    const auto images = imagesOfThePacks();
    Samples loads;
    Samples ratios;
    Samples pauses;
    for (int round = 0; round < ROUNDS; ++round) {
        const double inTurn = timeToDecodeInTurn(images);
        game.launch();
        const LoadWatch watch(game);
        game.waitUntil("the packs", [&] { return watch.isOver(); });
        game.quit();

        loads.add(watch.duration());
        // Divided within the round, so each load is weighed against the decoding timed just before
        // it; 0.25 means a load in a quarter of that time.
        ratios.add(watch.duration() / inTurn);
        pauses.add(watch.longestPause());
    }
    state.counters["images"] = double(images.size());
    state.counters["loadMs"] = loads.median();
    state.counters["load/inTurn"] = ratios.median();
    state.counters["longestPauseMs"] = pauses.median();
}

} // namespace tarrowind
