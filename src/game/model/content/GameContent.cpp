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
#include "proto/Arena.h"
#include "proto/GameContent.h"
#include "proto/Texts.h"
#include "rules/CardGrowth.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <span>

namespace tarrowind {

/// Entries of earlier editions that a newer one lacks, copied into it, so that it holds all that its index points to.
struct Carried {
    std::vector<rules::FormulaExpression> formulas;
    std::vector<proto::CardTemplateTO> cards;
    std::vector<proto::EnchantPatternTemplateTO> enchantPatterns;
    std::vector<proto::LocationTO> locations;
    std::vector<Skill> skills;
    std::vector<LeaderSkillVO> leaderSkills;
    std::vector<proto::PlayerLevelTemplateTO> levels;
    std::vector<proto::RaceTO> races;
    /// Screen texts of ids that this edition's language lacks; dialogues of languages that it lacks, whole.
    std::vector<proto::LangTO> langTexts;
    std::vector<proto::LangTO> dialogueTexts;
};

/// One content message, all that is compiled from it, what it carries of the editions before it and the index of
/// both. Making one touches nothing else, so a worker makes it; nothing in one changes once it is made.
struct GameContent::Edition {
    Edition() = default;
    /// From content that `judgeAndOrder` has passed, for the game's environment (none while it is not set), over the
    /// newest edition installed (none at first).
    Edition(proto::GameContentTO content, const std::optional<std::string>& environment, const Edition* before);
    Edition(const Edition&) = delete;
    Edition& operator=(const Edition&) = delete;

    /// Whether the entry lies in this edition: in its message or among what it built or carries.
    bool holds(const void* entry) const;

    proto::GameContentTO message;
    /// Where the message was decoded; null for one of nothing but empty lists.
    const proto::Arena* arena = nullptr;
    std::vector<rules::FormulaExpression> formulas;
    std::vector<Skill> skills;
    std::vector<LeaderSkillVO> leaderSkills;
    std::vector<std::string> cardIds;
    std::set<std::string_view, std::less<>> knownCardIds;
    ById<proto::CardTemplateTO> evolutionCards;
    ShopProducts shopProducts;
    LeaderBoardRankData rankData;
    /// Built anew with each install, from the client's own table.
    std::vector<TutorialInfo> tutorials;
    Carried carried;

    // The index, of this edition's entries and of those that it carries.
    ById<rules::FormulaExpression> formulaIndex;
    ById<proto::CardTemplateTO> cards;
    ById<proto::EnchantPatternTemplateTO> enchantPatterns;
    ById<proto::LocationTO> locations;
    ById<Skill> skillIndex;
    ById<LeaderSkillVO> leaderSkillIndex;
    ById<proto::RaceTO> races;
    std::map<int, const proto::PlayerLevelTemplateTO*> levels;
    std::map<RaceEnum, RaceDamageBonus> raceDamageBonuses;
    ContentTexts langTexts;
    ContentTexts dialogueTexts;
};

namespace {

std::string cacheFileName()
{
    return fmt::format("{}-{}", Constants::GAME_CONTENT, Constants::CLIENT_APP_VERSION());
}

/// Content taken from a sync, written before it is installed and put in place of the file once what is built over
/// it has taken it.
std::string takenFileName()
{
    return cacheFileName() + ".taken";
}

void removeDraft(const std::optional<std::filesystem::path>& draft)
{
    std::error_code ignored;
    if (draft)
        std::filesystem::remove(*draft, ignored);
}

/// The arena that a decoded message's lists lie in.
const proto::Arena* arenaOf(const proto::GameContentTO& message)
{
    const proto::Arena* found = nullptr;
    const auto look = [&](const auto&... lists) { ((found = found ? found : lists.get_allocator().arena()), ...); };
    look(message.resources, message.formula, message.cards, message.locations, message.timedLocations,
         message.raceDamageBonus, message.skillDamageBonus, message.skills, message.leaderSkills, message.tarots,
         message.playerLevels, message.enchantPatterns, message.dialogTexts, message.langTexts, message.dialogs,
         message.races, message.dailyRewards, message.gameBibleData, message.cardCollections,
         message.leaderboardRankMonths, message.shopProductTO);
    return found;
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

/// The most entries of a kind that an edition carries over: as many as it holds itself, so that carrying at most
/// doubles what an edition holds, and never fewer than a tenth of what content may hold, for content that shrinks.
/// Whether `entry` lies among the elements of `range`, by its address.
template <class Range>
bool liesIn(const void* entry, const Range& range)
{
    const auto at = reinterpret_cast<std::uintptr_t>(entry);
    const auto begin = reinterpret_cast<std::uintptr_t>(std::data(range));
    return at >= begin && at - begin < std::size(range) * sizeof(*std::data(range));
}

std::size_t mostCarried(std::size_t own, std::size_t bound)
{
    return std::max(own, bound / 10);
}

/// Copies into `carried` the entries that `before` indexes and `mine` lacks, and indexes them in `mine`: first those
/// that were its edition's own, then those that it carried itself, at most `mostCarried`, so that past it the oldest
/// go.
template <class Index, class T>
void carryOver(Index& mine, std::vector<T>& carried, const Index& before, const std::vector<T>& carriedBefore,
               std::size_t bound)
{
    const std::size_t most = mostCarried(mine.size(), bound);
    std::vector<typename Index::const_iterator> lacking;
    for (const bool older : {false, true}) {
        for (auto entry = before.begin(); entry != before.end() && lacking.size() < most; ++entry) {
            if (liesIn(entry->second, carriedBefore) == older && !mine.contains(entry->first))
                lacking.push_back(entry);
        }
    }
    // Reserved, so that what is indexed stays where it is.
    carried.reserve(lacking.size());
    for (const auto& entry : lacking)
        mine.emplace(entry->first, &carried.emplace_back(*entry->second));
}

/// Copies the texts of `before` that `lacks` picks, language by language, while `left` lasts.
template <class Lacks>
std::vector<proto::LangTO> carryTexts(const ContentTexts& before, std::size_t& left, Lacks lacks)
{
    std::vector<proto::LangTO> carried;
    before.forEach([&](std::string_view language, const proto::TextTO& text) {
        if (left == 0 || !lacks(language, text))
            return;
        if (carried.empty() || carried.back().lang.view() != language)
            carried.push_back({.lang = language});
        carried.back().texts.push_back(text);
        --left;
    });
    return carried;
}

} // namespace

GameContent::Edition::Edition(proto::GameContentTO content, const std::optional<std::string>& environment,
                              const Edition* before)
    : message(std::move(content)), arena(arenaOf(message))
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
    for (const auto& product : message.shopProductTO)
        shopProducts.push_back(ShopProduct::createNewShopProduct(product));
    rankData = LeaderBoardRankData(message.leaderboardRankMonths);

    // Of two entries of one id, the later wins.
    for (std::size_t i = 0; i < formulas.size(); ++i)
        formulaIndex.insert_or_assign(message.formula[i].name, &formulas[i]);
    for (const auto& card : message.cards)
        cards.insert_or_assign(card.id, &card);
    for (const auto& pattern : message.enchantPatterns)
        enchantPatterns.insert_or_assign(pattern.id, &pattern);
    for (const auto& location : message.locations) {
        if (isInstalledHere(location, environment))
            locations.insert_or_assign(location.id, &location);
    }
    for (const auto& skill : skills)
        skillIndex.insert_or_assign(skill.id(), &skill);
    for (const auto& leaderSkill : leaderSkills)
        leaderSkillIndex.insert_or_assign(leaderSkill.id(), &leaderSkill);
    for (const auto& level : message.playerLevels)
        levels.insert_or_assign(level.level, &level);
    for (const auto& race : message.races)
        races.insert_or_assign(race.id, &race);
    if (before)
        raceDamageBonuses = before->raceDamageBonuses;
    for (const auto& row : message.raceDamageBonus) {
        const auto race = RaceEnum::stringToEnum(row.race);
        raceDamageBonuses.insert_or_assign(race, RaceDamageBonus{RaceEnum::stringToEnum(row.opponent), row.bonusRate});
    }

    std::vector<const proto::LangTO*> ownLangTexts;
    for (const auto& language : message.langTexts)
        ownLangTexts.push_back(&language);
    std::vector<const proto::LangTO*> ownDialogueTexts;
    for (const auto& language : message.dialogTexts)
        ownDialogueTexts.push_back(&language);

    if (before) {
        const auto& older = before->carried;
        carryOver(formulaIndex, carried.formulas, before->formulaIndex, older.formulas, MOST_FORMULAS);
        carryOver(cards, carried.cards, before->cards, older.cards, MOST_CARD_TEMPLATES);
        carryOver(enchantPatterns, carried.enchantPatterns, before->enchantPatterns, older.enchantPatterns,
                  MOST_ENCHANT_PATTERNS);
        carryOver(locations, carried.locations, before->locations, older.locations, MOST_LOCATIONS);
        carryOver(skillIndex, carried.skills, before->skillIndex, older.skills, MOST_SKILLS);
        carryOver(leaderSkillIndex, carried.leaderSkills, before->leaderSkillIndex, older.leaderSkills,
                  MOST_LEADER_SKILLS);
        carryOver(levels, carried.levels, before->levels, older.levels, MOST_PLAYER_LEVELS);
        carryOver(races, carried.races, before->races, older.races, MOST_RACES);

        // Screen texts are merged over those before them; a language's dialogues are replaced whole.
        const ContentTexts ownTexts(ownLangTexts);
        const ContentTexts ownDialogues(ownDialogueTexts);
        std::size_t textsLeft = mostCarried(ownTexts.size() + ownDialogues.size(), MOST_TEXTS);
        carried.langTexts = carryTexts(before->langTexts, textsLeft, [&](std::string_view language, const auto& text) {
            return ownTexts.find(text.id, language) == nullptr;
        });
        carried.dialogueTexts =
            carryTexts(before->dialogueTexts, textsLeft,
                       [&](std::string_view language, const auto&) { return !ownDialogues.hasLanguage(language); });
    }
    // What is carried applies first, so that the edition's own texts stand over it.
    const auto textsOf = [](const std::vector<proto::LangTO>& carriedTexts, std::vector<const proto::LangTO*> own) {
        std::vector<const proto::LangTO*> lists;
        for (const auto& language : carriedTexts)
            lists.push_back(&language);
        lists.insert(lists.end(), own.begin(), own.end());
        return ContentTexts(lists);
    };
    langTexts = textsOf(carried.langTexts, std::move(ownLangTexts));
    dialogueTexts = textsOf(carried.dialogueTexts, std::move(ownDialogueTexts));
}

bool GameContent::Edition::holds(const void* entry) const
{
    const auto within = [entry](const auto& range) { return liesIn(entry, range); };
    return (arena && arena->owns(entry)) || within(std::span(this, 1)) || within(formulas) || within(skills) ||
           within(leaderSkills) || within(tutorials) || within(carried.formulas) || within(carried.cards) ||
           within(carried.enchantPatterns) || within(carried.locations) || within(carried.skills) ||
           within(carried.leaderSkills) || within(carried.levels) || within(carried.races);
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
    if (_newest && _newest->message == content)
        return;
    // Decoded, as content from the server or the file is, so that all its entries lie in its arena.
    install(std::make_shared<const Edition>(proto::decode<proto::GameContentTO>(proto::encode(content)),
                                            currentEnvironment(), _newest.get()));
    releaseUnheld();
}

/// What a worker made of content from the server: its edition, none for the content installed already, and the
/// checksum of the draft of the file that keeps it, or why that could not be written.
struct GameContent::Made {
    std::shared_ptr<const Edition> edition;
    std::string checksum;
    std::optional<std::filesystem::path> draft;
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

void GameContent::takeNextContent()
{
    // One at a time, as each is compared with, and weighed against, what the one before has installed.
    if (_contentToTake.empty())
        return;
    _isTakingContent = true;
    auto taking = std::move(_contentToTake.front());
    _contentToTake.pop_front();

    auto work = [content = std::move(taking.content), weigh = std::move(taking.weigh), held = _newest,
                 draft = LocalStorage::locationOf(takenFileName()), environment = currentEnvironment()]() mutable {
        // Taken out of the capture, so that what is let go is let go here, not on the game thread.
        auto message = std::move(content);
        const auto newest = std::move(held);
        const auto weighing = std::move(weigh);
        judgeAndOrder(message);
        if (weighing)
            weighing(countsWith(message, newest.get(), environment));
        Made made;
        if (newest && newest->message == message)
            return made;
        // The edition is made from the bytes that are kept: the message that came may lie in the memory of its
        // whole reply, which would then stay as long as the edition.
        const auto bytes = proto::encode(message);
        message = {};
        made.edition =
            std::make_shared<const Edition>(proto::decode<proto::GameContentTO>(bytes), environment, newest.get());
        made.checksum = checksumOf(bytes);
        try {
            if (!draft)
                throw std::runtime_error("the path leaves the storage directory");
            replaceFile(*draft, asBytes(bytes));
            made.draft = draft;
        } catch (const std::exception& error) {
            made.keepingError = error.what();
        }
        return made;
    };
    Platform::current().workers().run(
        *this, std::move(work),
        [this, installed = std::move(taking.installed)](Made& made) {
            _isTakingContent = false;
            try {
                if (made.edition)
                    installTaken(made, installed);
                else
                    installed();
            } catch (...) {
                // What waits is taken still, whatever the caller made of this one.
                takeNextContent();
                throw;
            }
            takeNextContent();
        },
        [this, refused = std::move(taking.refused)](const std::string& reason) {
            _isTakingContent = false;
            takeNextContent();
            refused(reason);
        });
}

ContentCounts GameContent::countsWith(const proto::GameContentTO& content, const Edition* newest,
                                      const std::optional<std::string>& environment)
{
    // The lists that the store keeps whole are the content's own; only the map of locations folds ids, and carries
    // over those of earlier installations that the content lacks, as an edition does.
    std::set<std::string_view> locations;
    for (const auto& location : content.locations) {
        if (isInstalledHere(location, environment))
            locations.insert(location.id);
    }
    std::size_t carried = 0;
    if (newest) {
        for (const auto& [id, location] : newest->locations)
            carried += locations.contains(id) ? 0 : 1;
    }
    return {.cardTemplates = content.cards.size(),
            .tarots = content.tarots.size(),
            .resources = content.resources.size(),
            .locations = locations.size() + std::min(carried, mostCarried(locations.size(), MOST_LOCATIONS)) +
                         content.timedLocations.size(),
            .shopProducts = content.shopProductTO.size(),
            .collections = content.cardCollections.size()};
}

void GameContent::install(std::shared_ptr<const Edition> edition)
{
    if (_newest)
        _superseded.push_back(std::move(_newest));
    _newest = std::move(edition);
    _langTexts.show(&_newest->langTexts);
    _dialogueTexts.show(&_newest->dialogueTexts);
}

void GameContent::installTaken(Made& made, const Callback<>& installed)
{
    _replacesAnEdition = _newest != nullptr;
    install(std::move(made.edition));
    _isWithdrawn = false;
    try {
        installed();
    } catch (...) {
        if (!*_isWithdrawn)
            withdrawContent();
        _isWithdrawn.reset();
        removeDraft(made.draft);
        releaseUnheld();
        throw;
    }
    const bool isWithdrawn = *std::exchange(_isWithdrawn, std::nullopt);
    if (isWithdrawn) {
        removeDraft(made.draft);
    } else if (made.keepingError) {
        LocalStorage::reportStoreFailure(cacheFileName(), *made.keepingError);
    } else if (const auto location = LocalStorage::locationOf(cacheFileName())) {
        // A rename only, so that what the file keeps is the content that was taken, or the content before it.
        std::error_code error;
        std::filesystem::rename(*made.draft, *location, error);
        if (error)
            LocalStorage::reportStoreFailure(cacheFileName(), error.message());
        else
            LocalStorage::storeMessage(checksumKey(), made.checksum);
    }
    // What the content before is let go for (the player of the sync before, a refused one's cards) goes only as
    // this turn ends.
    Platform::current().loop().post({*this, &GameContent::releaseUnheld});
}

void GameContent::withdrawContent()
{
    if (!_isWithdrawn || *_isWithdrawn)
        throw std::logic_error("no content is being taken");
    _isWithdrawn = true;
    auto withdrawn = std::move(_newest);
    // The edition that the install put aside is the last superseded; with none, those there are withdrawn ones.
    if (_replacesAnEdition) {
        _newest = std::move(_superseded.back());
        _superseded.pop_back();
    }
    // Still found by `hold`, for anything that holds it yet.
    _superseded.insert(_superseded.begin(), std::move(withdrawn));
    _langTexts.show(_newest ? &_newest->langTexts : nullptr);
    _dialogueTexts.show(_newest ? &_newest->dialogueTexts : nullptr);
}

void GameContent::releaseUnheld()
{
    Editions released;
    Editions held;
    for (auto& edition : _superseded)
        (edition.use_count() == 1 ? released : held).push_back(std::move(edition));
    _superseded = std::move(held);
    if (released.empty())
        return;

    // Freeing an edition at the content's bounds holds a thread for tens of milliseconds. Nothing in one belongs
    // to the game thread (no object, no callback), and nothing holds these any more.
    if (Platform::exists())
        Platform::current().workers().run(
            *this, [released = std::move(released)]() mutable { released.clear(); }, [](std::monostate&) {});
}

std::shared_ptr<const void> GameContent::newestEdition() const
{
    return _newest;
}

std::shared_ptr<const void> GameContent::editionHolding(const void* entry) const
{
    if (_newest && _newest->holds(entry))
        return _newest;
    for (auto edition = _superseded.rbegin(); edition != _superseded.rend(); ++edition) {
        if ((*edition)->holds(entry))
            return *edition;
    }
    // What the store answers before any content is installed lives as long as the program.
    if (edition().holds(entry))
        return nullptr;
    throw std::logic_error("no edition of the content holds this entry");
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
            kept.edition = std::make_shared<const Edition>(std::move(content), environment, nullptr);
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
            if (!_newest && kept.damage) {
                Debug::log(fmt::format("Error parsing cached game content {}. This is normal if the protos changed.",
                                       *kept.damage));
                LocalStorage::deleteFile(cacheFileName());
            } else if (!_newest && kept.edition) {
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
    return _newest ? *_newest : NOTHING;
}

const proto::GlobalSettingTO& GameContent::globalSettings() const
{
    return *edition().message.globalSetting;
}

const proto::CardTemplateTO& GameContent::getCard(std::string_view id) const
{
    return entryOrThrow(edition().cards, id, "unknown card ref id ");
}

const proto::EnchantPatternTemplateTO& GameContent::getEnchantTemplate(std::string_view id) const
{
    return entryOrThrow(edition().enchantPatterns, id, "unknown enchant ref id ");
}

const Skill& GameContent::getSkill(std::string_view id) const
{
    return entryOrThrow(edition().skillIndex, id, "unknown skill ref id ");
}

bool GameContent::hasLeaderSkill(std::string_view id) const
{
    return edition().leaderSkillIndex.contains(id);
}

const LeaderSkillVO& GameContent::getLeaderSkill(std::string_view id) const
{
    return entryOrThrow(edition().leaderSkillIndex, id, "unknown leader skill ref id ");
}

const rules::FormulaExpression& GameContent::getFormula(std::string_view name) const
{
    return entryOrThrow(edition().formulaIndex, name, "unknown _formula name ");
}

const RaceDamageBonus& GameContent::raceDamageBonus(RaceEnum race) const
{
    const auto& bonuses = edition().raceDamageBonuses;
    const auto found = bonuses.find(race);
    if (found == bonuses.end())
        throw UnknownContentError("unknown  race " + race.raceStr());
    return found->second;
}

const proto::LocationTO* GameContent::getMapLocation(std::string_view id) const
{
    const auto* location = entryOrNull(edition().locations, id);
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
    const auto* found = entryOrNull(edition().levels, level);
    if (!found)
        Debug::log(fmt::format("MAX LEVEL OR UNKNOWN LEVEL REACHED {}", level));
    return found;
}

const proto::PlayerLevelTemplateTO* GameContent::getPlayerNextLevelTemplate(int level) const
{
    const auto& levels = edition().levels;
    const auto next = levels.upper_bound(level);
    return next != levels.end() && next->first - 1 == level ? next->second : nullptr;
}

const proto::RaceTO* GameContent::getRaceTO(std::string_view id) const
{
    return entryOrNull(edition().races, id);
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

const GameContent::ById<proto::LocationTO>& GameContent::getAllNormalLocations() const
{
    return edition().locations;
}

const std::map<RaceEnum, RaceDamageBonus>& GameContent::raceDamageBonusTO() const
{
    return edition().raceDamageBonuses;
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
