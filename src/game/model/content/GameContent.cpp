#include "game/model/content/GameContent.h"

#include "base/Files.h"
#include "base/Unicode.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/model/cards/LeaderSkillVO.h"
#include "game/model/cards/Skill.h"
#include "game/model/content/ContentBounds.h"
#include "game/model/content/LeaderBoardRankData.h"
#include "game/model/player/PlayerStateBounds.h"
#include "game/model/shop/ShopProduct.h"
#include "game/model/tutorial/TutorialModel.h"
#include "game/transfer/LocalStorage.h"
#include "platform/Platform.h"
#include "platform/Workers.h"
#include "proto/GameContent.h"
#include "rules/CardGrowth.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace tarrowind {

/// One content message and all that is compiled from it. Making one touches nothing else, so a worker makes it.
struct GameContent::Edition {
    Edition() = default;
    /// From content that `judgeAndOrder` has passed, for the game's environment (none while it is not set).
    Edition(proto::GameContentTO content, const std::optional<std::string>& environment);

    proto::GameContentTO message;
    std::vector<rules::FormulaExpression> formulas;
    std::vector<Skill> skills;
    std::vector<LeaderSkillVO> leaderSkills;
    std::vector<std::string> cardIds;
    std::set<std::string_view, std::less<>> knownCardIds;
    std::vector<const proto::LocationTO*> locations;
    ById<proto::CardTemplateTO> evolutionCards;
    ShopProducts shopProducts;
    LeaderBoardRankData rankData;
    /// Built anew with each install, from the client's own table.
    std::vector<TutorialInfo> tutorials;
};

namespace {

std::string cacheFileName()
{
    return fmt::format("{}-{}", Constants::GAME_CONTENT, Constants::CLIENT_APP_VERSION());
}

/// The preference that holds the cache's checksum. Most damage leaves a message that still decodes, and its version
/// would then keep the server from ever sending a sound one.
std::string checksumKey()
{
    return "checksum_" + cacheFileName();
}

std::string checksumOf(std::string_view bytes)
{
    return std::to_string(std::hash<std::string_view>{}(bytes));
}

template <class Map, class Key>
typename Map::mapped_type entryOrNull(const Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

template <class T>
const T& entryOrThrow(const GameContent::ById<T>& map, std::string_view key, std::string_view complaint)
{
    const T* entry = entryOrNull(map, key);
    if (!entry)
        throw UnknownContentError(fmt::format("{}{}", complaint, key));
    return *entry;
}

/// The game's environment, read here for a worker, which must not: none while it is not set.
std::optional<std::string> currentEnvironment()
{
    try {
        return Constants::environment();
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

/// Locations for the developers are installed only in their environment, which must be set to tell.
bool isInstalledHere(const proto::LocationTO& location, const std::optional<std::string>& environment)
{
    if (location.id.find("debugLocation") == std::string::npos)
        return true;
    if (!environment)
        throw std::logic_error("environment is null or not initialized");
    return *environment == Constants::ENVIRONMENT_DEV;
}

template <class Range, class Predicate>
auto firstOrNull(const Range& range, Predicate matches) -> decltype(&*range.begin())
{
    const auto found = std::ranges::find_if(range, matches);
    return found == range.end() ? nullptr : &*found;
}

/// Refuses content from outside that the game will not take, and orders, in the message itself, the lists that the
/// store keeps in order.
void judgeAndOrder(proto::GameContentTO& content)
{
    judgeContent(content);
    const auto foldedId = [](const auto& entry) { return toLowerCase(entry.id); };
    std::ranges::stable_sort(content.resources, {}, foldedId);
    std::ranges::stable_sort(content.tarots, {}, foldedId);
    std::ranges::stable_sort(content.skillDamageBonus, [](const auto& a, const auto& b) {
        return std::is_lt(std::weak_order(a.minMatchRate, b.minMatchRate));
    });
}

} // namespace

GameContent::Edition::Edition(proto::GameContentTO content, const std::optional<std::string>& environment)
    : message(std::move(content))
{
    for (const auto& formula : message.formula)
        formulas.emplace_back(formula);
    for (const auto& skill : message.skills)
        skills.emplace_back(skill);
    for (const auto& leaderSkill : message.leaderSkills)
        leaderSkills.emplace_back(leaderSkill);
    for (const auto& entry : TutorialModel::tutorials())
        tutorials.emplace_back(entry);

    for (const auto& card : message.cards) {
        cardIds.push_back(card.id);
        knownCardIds.insert(card.id);
        if (card.nextEvolutionCharacterCardId)
            evolutionCards[*card.nextEvolutionCharacterCardId] = &card;
    }
    for (const auto& location : message.locations) {
        if (isInstalledHere(location, environment))
            locations.push_back(&location);
    }
    for (const auto& product : message.shopProductTO)
        shopProducts.push_back(ShopProduct::createNewShopProduct(product));
    rankData = LeaderBoardRankData(message.leaderboardRankMonths);
}

GameContent::GameContent() = default;
GameContent::~GameContent() = default;

int GameContent::contentVersion() const
{
    return edition().message.version;
}

void GameContent::updateContent(proto::GameContentTO content)
{
    judgeAndOrder(content);
    // A server may send its content again with every sync: building it anew would only hold up the game.
    if (!_editions.empty() && _editions.back()->message == content)
        return;
    install(std::make_shared<const Edition>(std::move(content), currentEnvironment()));
}

/// What a worker made of content from the server: its edition, none for the content installed already, and the
/// checksum of the file that keeps it, or why that could not be written.
struct GameContent::Made {
    std::shared_ptr<const Edition> edition;
    std::string checksum;
    std::optional<std::string> keepingError;
};

/// Content that waits to be taken.
struct GameContent::Taking {
    proto::GameContentTO content;
    Weighing weigh;
    Callback<> installed;
    Callback<std::string> refused;
};

void GameContent::takeContent(proto::GameContentTO content, Weighing weigh, Callback<> installed,
                              Callback<std::string> refused)
{
    _contentToTake.push_back({std::move(content), std::move(weigh), std::move(installed), std::move(refused)});
    if (!_isTakingContent)
        takeNextContent();
}

void GameContent::takeContent(proto::GameContentTO content, Callback<> installed, Callback<std::string> refused)
{
    takeContent(std::move(content), {}, std::move(installed), std::move(refused));
}

void GameContent::takeNextContent()
{
    // One at a time, as each is compared with, and weighed against, what the one before has installed.
    if (_contentToTake.empty())
        return;
    _isTakingContent = true;
    auto taking = std::move(_contentToTake.front());
    _contentToTake.pop_front();

    auto work = [content = std::move(taking.content), weigh = std::move(taking.weigh), held = _editions,
                 location = LocalStorage::locationOf(cacheFileName()), environment = currentEnvironment()]() mutable {
        // Taken out of the capture, so that what is let go is let go here, not on the game thread.
        auto message = std::move(content);
        const auto editions = std::move(held);
        const auto weighing = std::move(weigh);
        judgeAndOrder(message);
        if (weighing)
            weighing(countsWith(message, editions, environment));
        Made made;
        if (!editions.empty() && editions.back()->message == message)
            return made;
        // The edition is made from the bytes that are kept: the message that came may lie in the memory of its
        // whole reply, which would then stay as long as the edition.
        const auto bytes = proto::encode(message);
        message = {};
        made.edition = std::make_shared<const Edition>(proto::decode<proto::GameContentTO>(bytes), environment);
        made.checksum = checksumOf(bytes);
        try {
            if (!location)
                throw std::runtime_error("the path leaves the storage directory");
            replaceFile(*location, asBytes(bytes));
        } catch (const std::exception& error) {
            made.keepingError = error.what();
        }
        return made;
    };
    Platform::current().workers().run(
        *this, std::move(work),
        [this, installed = std::move(taking.installed)](Made& made) {
            _isTakingContent = false;
            if (made.edition) {
                install(std::move(made.edition));
                if (made.keepingError)
                    LocalStorage::reportStoreFailure(cacheFileName(), *made.keepingError);
                LocalStorage::storeMessage(checksumKey(), made.checksum);
            }
            takeNextContent();
            installed();
        },
        [this, refused = std::move(taking.refused)](const std::string& reason) {
            _isTakingContent = false;
            takeNextContent();
            refused(reason);
        });
}

ContentCounts GameContent::countsWith(const proto::GameContentTO& content) const
{
    return countsWith(content, _editions, currentEnvironment());
}

ContentCounts GameContent::countsWith(const proto::GameContentTO& content, const Editions& held,
                                      const std::optional<std::string>& environment)
{
    // The lists that the store keeps whole are the content's own; only the map of locations folds ids, and keeps
    // those of earlier installations. Those are the ids of the editions held, as one goes only once none of its
    // entries is indexed.
    std::set<std::string_view> locations;
    for (const auto& edition : held) {
        for (const auto* location : edition->locations)
            locations.insert(location->id);
    }
    for (const auto& location : content.locations) {
        if (isInstalledHere(location, environment))
            locations.insert(location.id);
    }
    return {.cardTemplates = content.cards.size(),
            .tarots = content.tarots.size(),
            .resources = content.resources.size(),
            .locations = locations.size() + content.timedLocations.size(),
            .shopProducts = content.shopProductTO.size(),
            .collections = content.cardCollections.size()};
}

void GameContent::install(std::shared_ptr<const Edition> edition)
{
    _editions.push_back(std::move(edition));
    index(*_editions.back());
    releaseSuperseded();
}

void GameContent::releaseSuperseded()
{
    // The newest and the one before it: the player and the scenes built over that one go only as this turn ends.
    constexpr std::size_t KEPT = 2;
    if (_editions.size() <= KEPT)
        return;
    Editions kept;
    Editions released;
    for (std::size_t i = 0; i < _editions.size(); ++i) {
        auto& edition = _editions[i];
        if (i + KEPT >= _editions.size() || isIndexed(*edition)) {
            kept.push_back(std::move(edition));
            continue;
        }
        // Texts that still wait for their language are taken in now, so that they outlive the edition.
        for (const auto& language : edition->message.langTexts)
            _langTexts.release(language);
        for (const auto& language : edition->message.dialogTexts)
            _dialogueTexts.release(language);
        released.push_back(std::move(edition));
    }
    _editions = std::move(kept);

    // Freeing an edition at the content's bounds holds a thread for tens of milliseconds. Nothing in one belongs
    // to the game thread (no object, no callback), and nothing there points into these any more.
    if (!released.empty() && Platform::exists())
        Platform::current().workers().run(
            *this, [released = std::move(released)]() mutable { released.clear(); }, [](std::monostate&) {});
}

bool GameContent::isIndexed(const Edition& edition) const
{
    const auto& message = edition.message;
    const auto holds = [](const auto& map, const auto& key, const auto* entry) {
        const auto found = map.find(key);
        return found != map.end() && found->second == entry;
    };
    for (std::size_t i = 0; i < edition.formulas.size(); ++i) {
        if (holds(_formulas, message.formula[i].name, &edition.formulas[i]))
            return true;
    }
    const auto anyHeld = [&](const auto& map, const auto& entries, const auto& keyOf) {
        return std::ranges::any_of(entries, [&](const auto& entry) { return holds(map, keyOf(entry), &entry); });
    };
    const auto byId = [](const auto& entry) -> const auto&
    {
        return entry.id;
    };
    const auto byIdCall = [](const auto& entry) -> const auto&
    {
        return entry.id();
    };
    return anyHeld(_cards, message.cards, byId) || anyHeld(_enchantPatterns, message.enchantPatterns, byId) ||
           std::ranges::any_of(edition.locations,
                               [&](const auto* location) { return holds(_locations, location->id, location); }) ||
           anyHeld(_skills, edition.skills, byIdCall) || anyHeld(_leaderSkillVOs, edition.leaderSkills, byIdCall) ||
           anyHeld(_levels, message.playerLevels, [](const auto& level) { return level.level; }) ||
           anyHeld(_raceTOs, message.races, byId);
}

void GameContent::cacheContent() const
{
    const auto bytes = proto::encode(edition().message);
    LocalStorage::storeFile(cacheFileName(), asBytes(bytes));
    LocalStorage::storeMessage(checksumKey(), checksumOf(bytes));
}

/// What a worker found in the file that keeps the content: nothing, its edition, or why it cannot be used.
struct GameContent::Kept {
    std::shared_ptr<const Edition> edition;
    std::optional<std::string> damage;
};

void GameContent::readKeptContent(Callback<> done)
{
    const bool isReading = !_keptContentReaders.empty();
    _keptContentReaders.push_back(std::move(done));
    if (isReading)
        return;
    auto work = [location = LocalStorage::locationOf(cacheFileName()),
                 stored = LocalStorage::retrieveMessage(checksumKey()), environment = currentEnvironment()] {
        Kept kept;
        if (!location || !std::filesystem::exists(*location))
            return kept;
        const auto bytes = readWholeFile(*location);
        try {
            if (stored && *stored != checksumOf(asText(bytes)))
                throw std::runtime_error("wrong checksum");
            auto content = proto::decode<proto::GameContentTO>(asText(bytes));
            judgeAndOrder(content);
            kept.edition = std::make_shared<const Edition>(std::move(content), environment);
        } catch (const std::runtime_error& error) {
            // Damage may also show as a formula that no longer compiles, which would then stop every request.
            kept.damage = error.what();
        }
        return kept;
    };
    Platform::current().workers().run(
        *this, std::move(work),
        [this](Kept& kept) {
            // Content that came meanwhile wins, and has replaced the file.
            if (_editions.empty() && kept.damage) {
                Debug::log(fmt::format("Error parsing cached game content {}. This is normal if the protos changed.",
                                       *kept.damage));
                LocalStorage::deleteFile(cacheFileName());
            } else if (_editions.empty() && kept.edition) {
                install(std::move(kept.edition));
                Debug::log(fmt::format("Local content version: {}", edition().message.version));
            }
            tellKeptContentReaders();
        },
        [this](const std::string& error) {
            Debug::logError(fmt::format("Error reading file {} {}\n", cacheFileName(), error));
            tellKeptContentReaders();
        });
}

void GameContent::tellKeptContentReaders()
{
    for (const auto& reader : std::exchange(_keptContentReaders, {}))
        reader();
}

const GameContent::Edition& GameContent::edition() const
{
    static const Edition NOTHING;
    return _editions.empty() ? NOTHING : *_editions.back();
}

void GameContent::index(const Edition& edition)
{
    const auto& message = edition.message;
    for (std::size_t i = 0; i < edition.formulas.size(); ++i)
        _formulas[message.formula[i].name] = &edition.formulas[i];
    for (const auto& card : message.cards)
        _cards[card.id] = &card;
    for (const auto& pattern : message.enchantPatterns)
        _enchantPatterns[pattern.id] = &pattern;
    for (const auto* location : edition.locations)
        _locations[location->id] = location;
    for (const auto& skill : edition.skills)
        _skills[skill.id()] = &skill;
    for (const auto& leaderSkill : edition.leaderSkills)
        _leaderSkillVOs[leaderSkill.id()] = &leaderSkill;
    for (const auto& level : message.playerLevels)
        _levels[level.level] = &level;
    for (const auto& race : message.races)
        _raceTOs[race.id] = &race;
    for (const auto& row : message.raceDamageBonus) {
        const auto race = RaceEnum::stringToEnum(row.race);
        _raceDamageBonuses.insert_or_assign(race, RaceDamageBonus{RaceEnum::stringToEnum(row.opponent), row.bonusRate});
    }

    // Screen texts are merged, which keeps the built-in ones; a language's dialogues are replaced.
    for (const auto& language : message.langTexts)
        _langTexts.merge(language.lang, language);
    for (const auto& language : message.dialogTexts)
        _dialogueTexts.replace(language.lang, language);
}

const proto::GlobalSettingTO& GameContent::globalSettings() const
{
    return *edition().message.globalSetting;
}

const proto::CardTemplateTO& GameContent::getCard(std::string_view id) const
{
    return entryOrThrow(_cards, id, "unknown card ref id ");
}

const proto::EnchantPatternTemplateTO& GameContent::getEnchantTemplate(std::string_view id) const
{
    return entryOrThrow(_enchantPatterns, id, "unknown enchant ref id ");
}

const Skill& GameContent::getSkill(std::string_view id) const
{
    return entryOrThrow(_skills, id, "unknown skill ref id ");
}

const LeaderSkillVO& GameContent::getLeaderSkill(std::string_view id) const
{
    return entryOrThrow(_leaderSkillVOs, id, "unknown leader skill ref id ");
}

const rules::FormulaExpression& GameContent::getFormula(std::string_view name) const
{
    return entryOrThrow(_formulas, name, "unknown _formula name ");
}

const RaceDamageBonus& GameContent::raceDamageBonus(RaceEnum race) const
{
    const auto found = _raceDamageBonuses.find(race);
    if (found == _raceDamageBonuses.end())
        throw UnknownContentError("unknown  race " + race.raceStr());
    return found->second;
}

const proto::LocationTO* GameContent::getMapLocation(std::string_view id) const
{
    const auto* location = entryOrNull(_locations, id);
    if (!location)
        Debug::logError(fmt::format("unknown location ref id {}", id));
    return location;
}

const proto::LayerTemplateTO* GameContent::getMapLayer(std::string_view locationId, int layerNumber) const
{
    const auto* location = getMapLocation(locationId);
    if (!location)
        return nullptr;
    return firstOrNull(location->layers, [&](const auto& layer) { return layer.layerNumber == layerNumber; });
}

const proto::PlayerLevelTemplateTO* GameContent::getPlayerLevelTemplate(int level) const
{
    const auto* found = entryOrNull(_levels, level);
    if (!found)
        Debug::log(fmt::format("MAX LEVEL OR UNKNOWN LEVEL REACHED {}", level));
    return found;
}

const proto::PlayerLevelTemplateTO* GameContent::getPlayerNextLevelTemplate(int level) const
{
    const auto next = _levels.upper_bound(level);
    return next != _levels.end() && next->first - 1 == level ? next->second : nullptr;
}

const proto::RaceTO* GameContent::getRaceTO(std::string_view id) const
{
    return entryOrNull(_raceTOs, id);
}

const TutorialInfo* GameContent::getTutorialContent(std::string_view keyName) const
{
    return firstOrNull(edition().tutorials, [&](const auto& info) { return info.tutorialKeyName() == keyName; });
}

const proto::TarotTemplateTO* GameContent::getTarotCardTemplate(std::string_view id) const
{
    return firstOrNull(tarotCards(), [&](const auto& tarot) { return tarot.id == id; });
}

const proto::ResourceCostTO* GameContent::getResourceCost(std::string_view id) const
{
    return firstOrNull(resources(), [&](const auto& resource) { return resource.id == id && resource.coinsCost; });
}

std::shared_ptr<const IShopProduct> GameContent::getInGameCurrencyProduct(std::string_view id) const
{
    const auto* found = firstOrNull(shopProducts(), [&](const auto& product) { return product->id() == id; });
    return found ? *found : nullptr;
}

const proto::EnchantPatternTemplateTO* GameContent::getEnchantPattern(const proto::CardTemplateTO& card,
                                                                      int level) const
{
    for (const auto& id : card.enchantPatterns) {
        if (const auto& pattern = getEnchantTemplate(id); rules::coversLevel(pattern, level))
            return &pattern;
    }
    return nullptr;
}

const proto::List<proto::Text>& GameContent::getRaces() const
{
    return globalSettings().raceUnlockOrder;
}

std::vector<const proto::DialogsTO*> GameContent::getDialogDataByTriggerType(proto::DialogTiggerTypeTO trigger) const
{
    std::vector<const proto::DialogsTO*> dialogues;
    for (const auto& dialogue : edition().message.dialogs) {
        if (dialogue.dialogTrigger == trigger)
            dialogues.push_back(&dialogue);
    }
    return dialogues;
}

GameContent::ShopProducts GameContent::productsOfType(proto::ProductType type) const
{
    auto products = shopProducts();
    std::erase_if(products, [&](const auto& product) { return product->productType() != type; });
    return products;
}

GameContent::ShopProducts GameContent::getAllQuickCombatPurchases() const
{
    return productsOfType(proto::ProductType::ProductType_QuickCombat);
}

GameContent::ShopProducts GameContent::getAllStaminaPurchases() const
{
    return productsOfType(proto::ProductType::ProductType_Stamina);
}

GameContent::ShopProducts GameContent::getAllCoinPurchases() const
{
    return productsOfType(proto::ProductType::ProductType_Coins);
}

const GameContent::ShopProducts& GameContent::shopProducts() const
{
    return edition().shopProducts;
}

const std::vector<std::string>& GameContent::getAllCardIds() const
{
    return edition().cardIds;
}

bool GameContent::hasCard(std::string_view id) const
{
    return edition().knownCardIds.contains(id);
}

const proto::List<proto::TarotTemplateTO>& GameContent::tarotCards() const
{
    return edition().message.tarots;
}

const proto::List<proto::ResourceCostTO>& GameContent::resources() const
{
    return edition().message.resources;
}

const proto::List<proto::DailyRewardsTO>& GameContent::dailyRewards() const
{
    return edition().message.dailyRewards;
}

const proto::List<proto::TimedLocationTO>& GameContent::timedLocations() const
{
    return edition().message.timedLocations;
}

const proto::List<proto::GameBibleDataTO>& GameContent::gameBibleData() const
{
    return edition().message.gameBibleData;
}

const proto::List<proto::CardCollectionTO>& GameContent::collectionBookCollections() const
{
    return edition().message.cardCollections;
}

const GameContent::ById<proto::CardTemplateTO>& GameContent::evolutionCards() const
{
    return edition().evolutionCards;
}

const LeaderBoardRankData& GameContent::leaderBoardRankData() const
{
    return edition().rankData;
}

int GameContent::getSkillGestureNum() const
{
    return static_cast<int>(edition().message.skillDamageBonus.size());
}

double GameContent::getSkillGestureRate(int index) const
{
    return edition().message.skillDamageBonus.at(index).minMatchRate;
}

double GameContent::getSkillGestureScoreMultiplier(double rate) const
{
    return gestureBand(rate).bonusRate;
}

const proto::Text& GameContent::getGestureSuccessSymbolName(double rate) const
{
    return gestureBand(rate).textId;
}

const proto::SkillDamageBonusTO& GameContent::gestureBand(double rate) const
{
    const auto& bands = edition().message.skillDamageBonus;
    if (bands.empty())
        throw UnknownContentError("the content has no gesture bands");
    const auto above =
        std::find_if(bands.begin() + 1, bands.end(), [&](const auto& band) { return band.minMatchRate > rate; });
    return *(above - 1);
}

std::string GameContent::getLangText(std::string_view id, std::string_view language) const
{
    return _langTexts.text(id, language);
}

std::string GameContent::getDialogueText(std::string_view id, std::string_view language) const
{
    return _dialogueTexts.text(id, language);
}

} // namespace tarrowind
