/*
 * Makes large game contents out of the small sample, and puts them in folders for a development
 * server to read. A `ContentGrowth` says how many entries are wanted, `grownContent` fills each
 * list up to that number with renamed copies, and `ContentFolder` writes the result to disk for as
 * long as the object lives.
 */
#include "support/GrownContent.h"

#include "base/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace tarrowind {

namespace fs = std::filesystem;

namespace {

/// Appends copies of the list's first entries, in turn, until it holds `count`; `rename` gives each copy its
/// number, counted from 1 over all the copies.
template <class Entry, class Rename>
void growTo(proto::List<Entry>& list, std::size_t count, Rename rename)
{
    // The count is taken before anything is added, so copies are made from the originals only.
    // With 3 entries and a count of 5, the first two are copied, as numbers 1 and 2. A list that
    // is already long enough stays as it is, and an empty one has nothing to copy and would make
    // the remainder below divide by zero.
    const std::size_t originals = list.size();
    if (originals == 0)
        return;
    for (std::size_t copy = 1; list.size() < count; ++copy) {
        Entry entry = list[(copy - 1) % originals];
        rename(entry, copy);
        list.push_back(std::move(entry));
    }
}

std::string copyId(std::string_view id, std::size_t copy)
{
    return fmt::format("{}Copy{}", id, copy);
}

// The map's buttons stand within these bounds of the map's own pixels.
constexpr int MAP_LEFT = 300;
constexpr int MAP_TOP = 300;
constexpr int MAP_WIDTH = 2800;
constexpr int MAP_HEIGHT = 3200;
constexpr int BUTTON_SPACING = 90;

} // namespace

// A sample of 60 locations times 20 would be 1,200 and is held at 1,000. Texts are counted over
// both lists and all their languages, the same way as `grownContent` counts them.
ContentGrowth ContentGrowth::timesTheSample(const proto::GameContentTO& sample, std::size_t times)
{
    const auto most = atTheBounds();
    const auto grown = [times](std::size_t count, std::size_t bound) { return std::min(count * times, bound); };
    std::size_t texts = 0;
    for (const auto& language : sample.langTexts)
        texts += language.texts.size();
    for (const auto& language : sample.dialogTexts)
        texts += language.texts.size();
    return {.cards = grown(sample.cards.size(), most.cards),
            .locations = grown(sample.locations.size(), most.locations),
            .events = grown(sample.timedLocations.size(), most.events),
            .products = grown(sample.shopProductTO.size(), most.products),
            .collections = grown(sample.cardCollections.size(), most.collections),
            .days = grown(sample.dailyRewards.size(), most.days),
            .texts = grown(texts, most.texts)};
}

ContentGrowth ContentGrowth::atTheBounds()
{
    // Texts as many as a large game holds in all its languages, well within their own bound: the reply's
    // bytes would end them first.
    return {.cards = 4'000,
            .locations = 1'000,
            .events = 500,
            .products = 500,
            .collections = 500,
            .days = 1'000,
            .texts = 30'000};
}

// The content is taken by value, so the caller's sample stays as it was.
proto::GameContentTO grownContent(proto::GameContentTO sample, const ContentGrowth& growth)
{
    auto& content = sample;
    content.version += 1;
    growTo(content.cards, growth.cards, [](auto& card, std::size_t copy) {
        card.id = copyId(card.id, copy);
        // A copy evolves along a line of copies, which the sample's longest line keeps short.
        if (card.nextEvolutionCharacterCardId)
            card.nextEvolutionCharacterCardId.reset();
    });
    growTo(content.locations, growth.locations, [](auto& location, std::size_t copy) {
        location.id = copyId(location.id, copy);
        // Without a next location or token locks, a copy neither leads back into the sample's
        // chain nor waits for a player's progress.
        location.nextLocation.reset();
        location.lockedByTokens.clear();
        const int spot = static_cast<int>(copy) * BUTTON_SPACING;
        if (location.locationType != "special_location") {
            location.x = MAP_LEFT + spot % MAP_WIDTH;
            // The whole division comes first and gives the row. Copy 1 stands at 390, 300; copy 32
            // has a spot of 2,880, which is one full row and 80 more, so it stands at 380, 390.
            location.y = MAP_TOP + (spot / MAP_WIDTH * BUTTON_SPACING) % MAP_HEIGHT;
        }
    });
    growTo(content.timedLocations, growth.events,
           [](auto& event, std::size_t copy) { event.id = copyId(event.id, copy); });
    growTo(content.shopProductTO, growth.products,
           [](auto& product, std::size_t copy) { product.id = copyId(product.id, copy); });
    growTo(content.cardCollections, growth.collections,
           [](auto& collection, std::size_t copy) { collection.id = copyId(collection.id, copy); });
    // The copy is numbered before it is appended, so the size plus one is its own place in the
    // list, counted from 1.
    growTo(content.dailyRewards, growth.days,
           [&](auto& day, std::size_t) { day.id = static_cast<int>(content.dailyRewards.size()) + 1; });

    std::size_t texts = 0;
    for (const auto* languages : {&content.langTexts, &content.dialogTexts}) {
        for (const auto& language : *languages)
            texts += language.texts.size();
    }
    const auto english = std::ranges::find(content.langTexts, "en", &proto::LangTO::lang);
    // The number wanted covers all languages, but only English grows. With 1,000 texts in all, 300
    // of them English, and 1,500 wanted, English grows to 800. The check for fewer also keeps the
    // unsigned subtraction from wrapping round.
    if (english != content.langTexts.end() && texts < growth.texts)
        growTo(english->texts, english->texts.size() + growth.texts - texts,
               [](auto& text, std::size_t copy) { text.id = copyId(text.id, copy); });
    return sample;
}

// The process id in the path keeps test processes that run side by side out of each other's
// folders.
ContentFolder::ContentFolder(const proto::GameContentTO& content, const std::string& name)
    : _path(executableDirectory() / "contents" / fmt::format("{}-{}", name, getpid()))
{
    fs::create_directories(_path);
    fs::copy_file(executableDirectory() / "content/serverWorld.bin", _path / "serverWorld.bin",
                  fs::copy_options::overwrite_existing);
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before a server can be pointed at the folder.
    std::ofstream(_path / "gameContent.bin", std::ios::binary) << proto::encode(content);
}

ContentFolder::~ContentFolder()
{
    std::error_code ignored;
    // With an error code, a folder that cannot be removed is passed over instead of throwing out
    // of a destructor.
    fs::remove_all(_path, ignored);
}

} // namespace tarrowind
