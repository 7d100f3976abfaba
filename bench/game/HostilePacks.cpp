#include "Measurements.h"
#include "Meters.h"
#include "Samples.h"
#include "base/Amf3.h"
#include "base/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/ImageFile.h"
#include "engine/particles/Emitter.h"
#include "engine/render/Png.h"
#include "game/ui/particles/SimLoader.h"
#include "game/ui/particles/emitter/Particle2DSnapshot.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/sound/Sound.h"
#include "support/SampleAssets.h"

#include <unistd.h>
#include <zlib.h>

#include <optional>
#include <set>

namespace tarrowind {
namespace {

/// The pictures that the game holds together: the loads of these packs' folders, each by a manager of its own as the
/// packs' holders load them, and these files, each alone as a screen's image loaders load them. All are held until the
/// last has come, as a screen holds its pictures.
Cost holdTogether(const std::vector<std::vector<std::filesystem::path>>& loads,
                  const std::vector<std::filesystem::path>& lonePictures)
{
    Platform platform({.timeMode = TimeMode::Real, .decodeImagesWhenDrawn = false});
    Owner owner;
    std::size_t refused = 0;
    platform.loop().uncaughtError.add(owner, [&refused](const std::exception_ptr&) { ++refused; });
    std::vector<std::shared_ptr<AssetManager>> managers;
    std::vector<std::shared_ptr<Texture>> pictures;
    std::size_t left = loads.size() + lonePictures.size();

    MemoryWatch memory;
    const double start = wallTime();
    const auto load = [&] {
        for (const auto& folders : loads) {
            managers.push_back(make<AssetManager>(1));
            for (const auto& folder : folders)
                managers.back()->enqueueFiles(folder);
            managers.back()->loadQueue(owner, [&](double ratio) { left -= ratio == 1 ? 1 : 0; });
        }
        for (const auto& file : lonePictures) {
            const auto loaded = [&](const std::shared_ptr<Texture>& texture) {
                pictures.push_back(texture);
                --left;
            };
            loadTexture(owner, file, {}, {owner, loaded}, {owner, [&](const std::string&) {
                                                               ++refused;
                                                               --left;
                                                           }});
        }
    };
    Cost cost{.longestHoldMs = runWatchingTurns(platform, load, [&] { return left == 0; })};
    cost.ms = wallTime() - start;
    cost.peakMB = memory.peakMegabytes();
    cost.held = pictures.size();
    for (const auto& manager : managers)
        manager->forEachTexture("", [&cost](const std::string&, const std::shared_ptr<Texture>&) { ++cost.held; });
    cost.refused = refused;
    return cost;
}

/// A sound read and decoded whole, as the mixer does on a worker, or refused.
Cost decodeSound(const std::filesystem::path& file)
{
    MemoryWatch memory;
    const double start = wallTime();
    std::size_t refused = 0;
    try {
        const Sound sound(readWholeFile(file));
        benchmark::DoNotOptimize(sound.decode());
    } catch (const std::runtime_error&) {
        refused = 1;
    }
    return {.ms = wallTime() - start, .peakMB = memory.peakMegabytes(), .refused = refused};
}

/// An archive of one deflated entry of zeros beside the entries of `base`, written a piece at a time.
void addZeros(const std::filesystem::path& base, const std::filesystem::path& target, std::uint64_t size)
{
    constexpr std::size_t PIECE = 1 << 20;
    const std::string name = "unused/zeros.png";
    const std::string zeros(PIECE, '\0');
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string deflated;
    std::uint32_t crc = crc32(0, nullptr, 0);
    std::string out(PIECE, '\0');
    for (std::uint64_t done = 0; done < size;) {
        const auto count = static_cast<uInt>(std::min<std::uint64_t>(PIECE, size - done));
        done += count;
        crc = static_cast<std::uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(zeros.data()), count));
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = count;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, done == size ? Z_FINISH : Z_NO_FLUSH);
            deflated.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    // The base's local records stay where they are; the new entry follows them, and the directories follow it.
    const auto bytes = readWholeFile(base);
    const std::string archive(bytes.begin(), bytes.end());
    const auto read = [&](std::size_t at, int size) {
        std::size_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | std::uint8_t(archive.at(at + std::size_t(i)));
        return value;
    };
    const auto end = archive.rfind("PK\5\6");
    const std::size_t count = read(end + 10, 2);
    const std::size_t directorySize = read(end + 12, 4);
    const std::size_t directoryAt = end - directorySize;
    const auto word = [](std::size_t value, int size) { return sample::littleEndian(value, size); };
    const std::string facts = word(20, 2) + word(0, 2) + word(8, 2) + word(0, 4) + word(crc, 4) +
                              word(deflated.size(), 4) + word(size, 4) + word(name.size(), 2) + word(0, 2);
    std::string result = archive.substr(0, directoryAt);
    const std::size_t localAt = result.size();
    result += "PK\3\4" + facts + name + deflated;
    const std::size_t newDirectoryAt = result.size();
    result += archive.substr(directoryAt, directorySize);
    result += "PK\1\2" + word(20, 2) + facts + std::string(10, '\0') + word(localAt, 4) + name;
    const std::size_t newDirectorySize = result.size() - newDirectoryAt;
    result += "PK\5\6" + word(0, 4) + word(count + 1, 2) + word(count + 1, 2) + word(newDirectorySize, 4) +
              word(newDirectoryAt, 4) + word(0, 2);
    replaceFile(target, asBytes(result));
}

/// Silent MPEG-1 layer III frames of stereo at 48 kHz and 32 kbit/s: twenty minutes in 4.8 MB.
std::string silentMinutes(int minutes)
{
    constexpr std::size_t FRAME_SIZE = 96;
    const int frames = minutes * 60 * 48'000 / 1152;
    std::string frame(FRAME_SIZE, '\0');
    frame.replace(0, 4, std::string("\xFF\xFB\x14\x00", 4));
    std::string file;
    file.reserve(FRAME_SIZE * std::size_t(frames));
    for (int i = 0; i < frames; ++i)
        file += frame;
    return file;
}

/// Throws unless the game took all of an honest case, as a hostile case's figures are read beside it, and those of
/// a hostile case that ought to be taken; with `files`, unless it unpacked as many.
void expectTaken(const std::string& what, const Cost& cost, std::optional<std::size_t> files = {})
{
    if (cost.refused != 0)
        throw std::runtime_error("The game refused " + what);
    if (files && cost.held != *files) {
        throw std::runtime_error("Of " + what + ", " + std::to_string(cost.held) + " files were unpacked where " +
                                 std::to_string(*files) + " were due");
    }
}

/// So many effects of so many emitters, each emitting so many particles at once that live for the whole run, played
/// together for a second; the longest hold is the processor time of the frame that stepped them all for longest.
Cost playEffects(int effects, int emittersEach, int burst)
{
    constexpr int FRAMES = 60;

    const Platform platform({.timeMode = TimeMode::Virtual});
    const auto description = EmitterDescription::fromXml(
        "<emitter><impulseClock ticksPerCall='" + std::to_string(burst) +
        "'/><initializers><position><circle radius='40'/></position><life min='100'/></initializers>"
        "<actions><fields><uniform forceY='10'/></fields><alphaCurve values='1 0'/></actions></emitter>");
    MemoryWatch memory;
    const double start = wallTime();
    std::vector<std::shared_ptr<Emitter>> emitters;
    for (int emitter = 0; emitter < effects * emittersEach; ++emitter)
        emitters.push_back(make<Emitter>("e", description, std::uint64_t(emitter)));
    Cost cost;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const double frameStart = threadMilliseconds();
        for (const auto& emitter : emitters)
            emitter->step(1.0 / 60);
        cost.longestHoldMs = std::max(cost.longestHoldMs, threadMilliseconds() - frameStart);
    }
    for (const auto& emitter : emitters)
        cost.held += emitter->numParticles();
    cost.ms = wallTime() - start;
    cost.peakMB = memory.peakMegabytes();
    return cost;
}

/// A particle snapshot's file read as a worker reads it, or refused.
Cost readSnapshot(const std::string& file)
{
    MemoryWatch memory;
    const double start = wallTime();
    std::size_t refused = 0;
    try {
        benchmark::DoNotOptimize(Particle2DSnapshot::readAll(asBytes(file)));
    } catch (const std::runtime_error&) {
        refused = 1;
    }
    return {.ms = wallTime() - start, .peakMB = memory.peakMegabytes(), .refused = refused};
}

/// A particle as the editor writes it.
amf3::Value editorsParticle()
{
    amf3::Record record{std::string(Particle2DSnapshot::CLASS_ALIAS)};
    for (const char* name : {"x", "y", "vx", "vy", "rotation", "omega", "initLife", "initScale", "initAlpha", "life",
                             "scale", "alpha", "mass", "colorR", "colorG", "colorB"})
        record.members.push_back({name, {12.345}});
    record.members.push_back({"isDead", {false}});
    record.members.push_back({"currentAnimationFrame", {0}});
    return {record};
}

/// A snapshot of so many particles as the editor writes them.
std::string fullSnapshot(std::size_t count)
{
    return std::string(asText(amf3::encode({amf3::Array(count, editorsParticle())})));
}

/// A snapshot of so many particles, all but the first of them references to it, two bytes each.
std::string packedSnapshot(std::size_t count)
{
    // An array's count is written as an integer is; the particle is the value at index 1.
    const Bytes one = amf3::encode({amf3::Array{editorsParticle()}});
    const Bytes countBytes = amf3::encode({std::int32_t(count << 1 | 1)});
    Bytes bytes{one.front()};
    bytes.insert(bytes.end(), countBytes.begin() + 1, countBytes.end());
    bytes.insert(bytes.end(), one.begin() + 2, one.end());
    for (std::size_t reference = 1; reference < count; ++reference)
        bytes.insert(bytes.end(), {0x0A, 0x02});
    return std::string(asText(bytes));
}

/// A snapshot of one particle carrying a member that the game does not read: a list of one text of 4 KiB, which the
/// file holds once and repeats by reference, so that 16 KB of it stand for all that a snapshot may take decoded.
std::string paddedSnapshot()
{
    constexpr std::size_t TEXT = 4096;
    // Each copy takes its value and its place in the list beside its letters.
    constexpr std::size_t TEXTS = Particle2DSnapshot::MAX_DECODED_BYTES / (TEXT + 4 * sizeof(std::string)) - 16;
    amf3::Value particle = editorsParticle();
    std::get<amf3::Record>(particle.data)
        .members.push_back({"padding", {amf3::Array(TEXTS, {std::string(TEXT, 'p')})}});
    return std::string(asText(amf3::encode({amf3::Array{particle}})));
}

/// Particle projects loaded together, as a pack's folder of them is, and held until the last has come; what is held
/// is how many were loaded.
Cost loadProjects(const std::vector<Bytes>& archives)
{
    Platform platform({.timeMode = TimeMode::Real, .decodeImagesWhenDrawn = false});
    Owner owner;
    platform.loop().uncaughtError.add(owner, [](const std::exception_ptr&) {});
    std::vector<std::shared_ptr<SimLoader>> loaders;
    std::size_t left = archives.size();
    std::size_t refused = 0;

    MemoryWatch memory;
    const double start = wallTime();
    const auto load = [&] {
        for (const auto& archive : archives) {
            loaders.push_back(make<SimLoader>());
            loaders.back()->addEventListener(Event::COMPLETE, owner, [&] { --left; });
            loaders.back()->failed.add(owner, [&](const std::string&) {
                ++refused;
                --left;
            });
            loaders.back()->loadSim(archive);
        }
    };
    Cost cost{.longestHoldMs = runWatchingTurns(platform, load, [&] { return left == 0; })};
    cost.ms = wallTime() - start;
    cost.peakMB = memory.peakMegabytes();
    cost.held = std::size_t(std::ranges::count_if(loaders, [](const auto& loader) { return loader->projectLoaded(); }));
    cost.refused = refused;
    return cost;
}

void report(benchmark::State& state, const std::string& name, const Cost& cost)
{
    state.counters[name + "Ms"] = cost.ms;
    state.counters[name + "HoldMs"] = cost.longestHoldMs;
    state.counters[name + "MB"] = cost.peakMB;
    state.counters[name + "DiskMB"] = cost.diskMB;
    state.counters[name + "Held"] = double(cost.held);
    state.counters[name + "Refused"] = double(cost.refused);
}

} // namespace

void hostilePacks(benchmark::State& state)
{
    constexpr std::uint64_t UNUSED_BYTES = std::uint64_t(1) << 30;
    constexpr int CROWD = 65'000;
    constexpr int LARGE_PICTURES = 8;

    const auto work = std::filesystem::temp_directory_path() / ("hostile-packs-" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    const auto pack = samplePack();

    const auto art = executableDirectory() / "pack/SD";
    {
        // Each just within the bound of one picture.
        Bitmap bitmap{.width = 4096, .height = 8000};
        bitmap.pixels.resize(std::size_t(bitmap.width) * bitmap.height * Bitmap::BYTES_PER_PIXEL);
        saveAsPng(bitmap, work / "large/picture0.png");
    }
    // What the start loads, the lobby's and the map's packs, and then what a screen and the other packs' holders load
    // beside them: the battle's, the draws', the daily calendar's and the book's.
    const std::vector<std::vector<std::filesystem::path>> startsPacks{{art / "heroProfileImages", art / "ui"},
                                                                      {art / "worldmap"}};
    auto honestLoads = startsPacks;
    for (const auto& folders :
         std::vector<std::vector<std::filesystem::path>>{{art / "battleui", art / "backgrounds/forest"},
                                                         {art / "callToArms"},
                                                         {art / "dailyReward"},
                                                         {art / "arcana"}})
        honestLoads.push_back(folders);
    // The pictures that the screens load one by one: the heroes' cards and heads, the tarots, the skills, the
    // dialogues' portraits, the events' banners; two of each.
    std::vector<std::filesystem::path> honestLonePictures;
    for (const std::string folder :
         {"heroCardImages", "characterHeadImages", "tarotCards", "skills", "dialogueProfiles", "specialLocations"}) {
        std::set<std::filesystem::path> files;
        for (const auto& item : std::filesystem::directory_iterator(art / folder))
            files.insert(item.path());
        honestLonePictures.insert(honestLonePictures.end(), files.begin(), std::next(files.begin(), 2));
    }
    // Each in a process of its own, made first, before any other thread: without a window, the pixels of a large
    // picture stay with the pages that wait for a frame to take them.
    const auto inAChild = [](const std::vector<std::vector<std::filesystem::path>>& loads,
                             const std::vector<std::filesystem::path>& lonePictures) {
        const auto figures = figuresOfAChild([&] {
            const Cost cost = holdTogether(loads, lonePictures);
            return std::vector{cost.ms, cost.longestHoldMs, cost.peakMB, double(cost.held), double(cost.refused)};
        });
        return Cost{.ms = figures.at(0),
                    .longestHoldMs = figures.at(1),
                    .peakMB = figures.at(2),
                    .held = std::size_t(figures.at(3)),
                    .refused = std::size_t(figures.at(4))};
    };
    const Cost honestLonePicturesCost = inAChild(startsPacks, honestLonePictures);
    expectTaken("the start's packs and the screens' pictures", honestLonePicturesCost);
    report(state, "honestLonePictures", honestLonePicturesCost);
    const Cost honestLoadsCost = inAChild(honestLoads, {});
    expectTaken("the packs' loads", honestLoadsCost);
    report(state, "honestLoads", honestLoadsCost);
    // The same lone pictures, each of its own file just within the bound of one picture; and every load of two such
    // pictures, just within the bound of a load.
    std::vector<std::filesystem::path> largeLonePictures;
    for (std::size_t picture = 0; picture < honestLonePictures.size(); ++picture) {
        largeLonePictures.push_back(work / "lone" / ("picture" + std::to_string(picture) + ".png"));
        std::filesystem::create_directories(largeLonePictures.back().parent_path());
        std::filesystem::copy_file(work / "large/picture0.png", largeLonePictures.back());
    }
    report(state, "largeLonePictures", inAChild(startsPacks, largeLonePictures));
    std::vector<std::vector<std::filesystem::path>> largeLoads;
    for (std::size_t load = 0; load < honestLoads.size(); ++load) {
        const auto folder = work / ("load" + std::to_string(load));
        std::filesystem::create_directories(folder);
        for (const char* name : {"a.png", "b.png"})
            std::filesystem::copy_file(work / "large/picture0.png", folder / name);
        largeLoads.push_back({folder});
    }
    report(state, "largeLoads", inAChild(largeLoads, {}));

    const Cost honestPack = unpack(pack);
    expectTaken("the sample pack", honestPack);
    report(state, "honestPack", honestPack);
    // All that the sample pack holds is unpacked beside what is not, as the ratio weighs only what is.
    addZeros(pack, work / "unused.zip", UNUSED_BYTES);
    const Cost unusedEntries = unpack(work / "unused.zip");
    expectTaken("the unused entries' pack", unusedEntries, honestPack.held);
    report(state, "unusedEntries", unusedEntries);
    std::filesystem::remove(work / "unused.zip");

    sample::Entries crowd;
    for (int entry = 0; entry < CROWD; ++entry)
        crowd.push_back({"SD/ui/e" + std::to_string(entry) + ".xml", "x"});
    replaceFile(work / "crowd.zip", asBytes(sample::zip(crowd)));
    report(state, "manyEntries", unpack(work / "crowd.zip"));

    const Cost honestPictures = loadPictures({art / "heroProfileImages", art / "ui", art / "worldmap"});
    expectTaken("the start's packs", honestPictures);
    report(state, "honestPictures", honestPictures);
    for (int picture = 1; picture < LARGE_PICTURES; ++picture)
        std::filesystem::copy_file(work / "large/picture0.png",
                                   work / "large" / ("picture" + std::to_string(picture) + ".png"));
    report(state, "manyPictures", loadPictures({work / "large"}));

    // The sample's largest burst, in the two emitters of each of sixteen effects; then as many effects whose sixteen
    // emitters each hold their bound.
    const Cost honestEffects = playEffects(16, 2, 26);
    if (honestEffects.held != 16 * 2 * 26)
        throw std::runtime_error("The sample's bursts held " + std::to_string(honestEffects.held) + " particles");
    report(state, "honestEffects", honestEffects);
    report(state, "crowdedEffects", playEffects(16, 16, int(Emitter::MAX_PARTICLES)));
    const Cost fullSnapshotCost = readSnapshot(fullSnapshot(Particle2DSnapshot::MAX_PARTICLES));
    expectTaken("a full emitter's snapshot", fullSnapshotCost);
    report(state, "fullSnapshot", fullSnapshotCost);
    report(state, "packedSnapshot", readSnapshot(packedSnapshot(Particle2DSnapshot::MAX_FILE_BYTES / 2 - 1'000)));
    report(state, "paddedSnapshot", readSnapshot(paddedSnapshot()));
    // The sample's projects, all loaded at once; then as many, each of eight emitters that begin full.
    std::vector<Bytes> honestProjects;
    for (const auto& item : std::filesystem::recursive_directory_iterator(art)) {
        if (item.path().extension() == ".psim")
            honestProjects.push_back(readWholeFile(item.path()));
    }
    const Cost honestProjectsCost = loadProjects(honestProjects);
    expectTaken("the sample's particle projects", honestProjectsCost);
    report(state, "honestProjects", honestProjectsCost);
    sample::Entries emitters;
    sample::Entries snapshots;
    for (int emitter = 0; emitter < 8; ++emitter) {
        emitters.push_back({"e" + std::to_string(emitter), "<emitter/>"});
        snapshots.push_back({"emitterSnapshot_e" + std::to_string(emitter) + ".bytearray",
                             packedSnapshot(Particle2DSnapshot::MAX_PARTICLES)});
    }
    const std::string fullProject = sample::particleProject(emitters, snapshots);
    report(state, "fullProjects",
           loadProjects(std::vector(honestProjects.size(), Bytes(fullProject.begin(), fullProject.end()))));

    const Cost honestSound = decodeSound(executableDirectory() / "pack/common/sounds/mus_map.mp3");
    expectTaken("the longest music", honestSound);
    report(state, "honestSound", honestSound);
    replaceFile(work / "long.mp3", asBytes(silentMinutes(20)));
    report(state, "longSound", decodeSound(work / "long.mp3"));

    std::filesystem::remove_all(work);
}

} // namespace tarrowind
