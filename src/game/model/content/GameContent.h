#pragma once

#include "base/Callback.h"
#include "game/core/SingletonBase.h"
#include "game/model/cards/RaceEnum.h"
#include "game/model/content/ContentPtr.h"
#include "game/model/content/TextTables.h"
#include "proto/Forward.h"
#include "proto/List.h"

#include <functional>
#include <list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace tarrowind {

namespace rules {
class FormulaExpression;
}
class IShopProduct;
class LeaderBoardRankData;
class LeaderSkillVO;
class Skill;
class TutorialInfo;
struct ContentCounts;

/// Something was asked of the content that it does not hold.
struct UnknownContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's content, cached on the device and indexed by id. Newer content replaces entries, but the older ones
/// are kept for the cards that stand on them: each edition carries a copy of those that it lacks, up to as many of
/// each kind as content may hold, so that it holds all that its index points to. Lookups answer from the newest
/// edition. An edition lives while anything holds it (a card, a screen, a value kept through `hold`), and once
/// nothing but the store does it goes, on a worker, at the next install.
class GameContent : public SingletonBase<GameContent> {
public:
    template <class T>
    using ById = std::map<std::string, const T*, std::less<>>;
    using ShopProducts = std::vector<std::shared_ptr<const IShopProduct>>;

    GameContent();
    ~GameContent() override;

    /// Of the content installed; 0 while none is.
    int contentVersion() const;
    bool hasContent() const { return _newest != nullptr; }
    /// Reads the content kept on the device and installs it, unless content has come by then; `done` follows, on the
    /// game thread, whatever the file held. The file is read, decoded and built on a worker; a damaged or refused one
    /// is deleted. Asked again while a read is under way, it waits for that one.
    void readKeptContent(Callback<> done);
    /// Throws, and changes nothing, when a formula does not compile or the content is refused (`judgeContent`).
    /// Content equal to the newest installed changes nothing either, so that what is built over it stays.
    void updateContent(proto::GameContentTO content);
    /// Weighs what came with some content against the counts of what the store will hold once that is installed. It
    /// runs on the worker that judges the content, so it owns all that it touches; what it throws refuses the content.
    using Weighing = std::function<void(const ContentCounts&)>;
    /// `updateContent` and then `cacheContent`, without holding up the game thread: a worker judges the content,
    /// weighs it with `weigh`, builds its edition from the bytes that it keeps and writes them beside the file, and
    /// the game thread installs the edition and calls `installed`, which builds over it what came with it. Unless
    /// `installed` refuses that with `withdrawContent`, the content is then kept in place of the file. What
    /// `updateContent` or `weigh` refuses goes to `refused`, with the reason, having installed and kept nothing.
    /// Content taken while some is under way waits for it, so that the newest taken is installed last.
    void takeContent(proto::GameContentTO content, Weighing weigh, Callback<> installed, Callback<std::string> refused);
    /// From within `installed` of `takeContent` only: takes the content back, so that the edition before it answers
    /// again, and keeps nothing of it. For a sync whose player cannot be built over it.
    void withdrawContent();
    /// The editions that the store has not let go yet, the newest among them.
    std::size_t editionCount() const { return _superseded.size() + (_newest ? 1 : 0); }
    /// The entry, kept with the edition that holds it, so that it stays good after newer content is installed.
    /// Throws `std::logic_error` for what no edition holds, such as a copy of an entry.
    template <class T>
    ContentPtr<T> hold(const T& entry) const
    {
        return {editionHolding(&entry), &entry};
    }
    /// Null for null.
    template <class T>
    ContentPtr<T> hold(const T* entry) const
    {
        return entry ? hold(*entry) : nullptr;
    }
    /// The edition that answers lookups, for what keeps many entries that it has just looked up; empty while none
    /// is installed.
    std::shared_ptr<const void> newestEdition() const;
    void cacheContent() const;

    const proto::GlobalSettingTO& globalSettings() const;

    // These throw `UnknownContentError` for an unknown key.
    const proto::CardTemplateTO& getCard(std::string_view id) const;
    const proto::EnchantPatternTemplateTO& getEnchantTemplate(std::string_view id) const;
    const Skill& getSkill(std::string_view id) const;
    const LeaderSkillVO& getLeaderSkill(std::string_view id) const;
    bool hasLeaderSkill(std::string_view id) const;
    const rules::FormulaExpression& getFormula(std::string_view name) const;
    const RaceDamageBonus& raceDamageBonus(RaceEnum race) const;

    // These give null; an unknown location is also reported.
    const proto::LocationTO* getMapLocation(std::string_view id) const;
    const proto::LayerTemplateTO* getMapLayer(std::string_view locationId, int layerNumber) const;
    const proto::PlayerLevelTemplateTO* getPlayerLevelTemplate(int level) const;
    const proto::PlayerLevelTemplateTO* getPlayerNextLevelTemplate(int level) const;
    const proto::RaceTO* getRaceTO(std::string_view id) const;
    const TutorialInfo* getTutorialContent(std::string_view keyName) const;
    const proto::TarotTemplateTO* getTarotCardTemplate(std::string_view id) const;
    /// Null also for a resource that has no price in coins.
    const proto::ResourceCostTO* getResourceCost(std::string_view id) const;
    std::shared_ptr<const IShopProduct> getInGameCurrencyProduct(std::string_view id) const;
    const proto::EnchantPatternTemplateTO* getEnchantPattern(const proto::CardTemplateTO& card, int level) const;

    // Lists and tables.
    const std::vector<std::string>& getAllCardIds() const;
    /// Whether `getAllCardIds` holds the id.
    bool hasCard(std::string_view id) const;
    const ById<proto::LocationTO>& getAllNormalLocations() const;
    /// In the order in which they are unlocked.
    const proto::List<proto::Text>& getRaces() const;
    std::vector<const proto::DialogsTO*> getDialogDataByTriggerType(proto::DialogTiggerTypeTO trigger) const;
    const ShopProducts& shopProducts() const;
    ShopProducts getAllQuickCombatPurchases() const;
    ShopProducts getAllStaminaPurchases() const;
    ShopProducts getAllCoinPurchases() const;
    const proto::List<proto::TarotTemplateTO>& tarotCards() const;
    const proto::List<proto::ResourceCostTO>& resources() const;
    const proto::List<proto::DailyRewardsTO>& dailyRewards() const;
    const proto::List<proto::TimedLocationTO>& timedLocations() const;
    const proto::List<proto::GameBibleDataTO>& gameBibleData() const;
    const proto::List<proto::CardCollectionTO>& collectionBookCollections() const;
    const std::map<RaceEnum, RaceDamageBonus>& raceDamageBonusTO() const;
    /// For each evolved card's id, the card that evolves into it.
    const ById<proto::CardTemplateTO>& evolutionCards() const;
    const LeaderBoardRankData& leaderBoardRankData() const;

    // The bands that a gesture's match rate falls into, the lowest first.
    int getSkillGestureNum() const;
    double getSkillGestureRate(int index) const;
    double getSkillGestureScoreMultiplier(double rate) const;
    const proto::Text& getGestureSuccessSymbolName(double rate) const;

    // Texts; screens go through `Localization`.
    TextTables& langTexts() { return _langTexts; }
    std::string getLangText(std::string_view id, std::string_view language) const;
    std::string getDialogueText(std::string_view id, std::string_view language) const;
    bool hasLangText(std::string_view id, std::string_view language) const { return _langTexts.has(id, language); }
    std::vector<std::string> getLanguages() const { return _langTexts.languages(); }

private:
    struct Edition;
    struct Made;
    struct Kept;
    struct Taking;
    using Editions = std::vector<std::shared_ptr<const Edition>>;

    const Edition& edition() const;
    std::shared_ptr<const void> editionHolding(const void* entry) const;
    void install(std::shared_ptr<const Edition> edition);
    /// Frees, on a worker, every edition but the newest that nothing but the store holds.
    void releaseUnheld();
    /// Puts the content that a worker has made in place, and keeps it unless what is built over it refuses it.
    void installTaken(Made& made, const Callback<>& installed);
    void takeNextContent();
    /// The counts that the store will have once `content` is installed over the editions held, on a worker.
    static ContentCounts countsWith(const proto::GameContentTO& content, const Edition* newest,
                                    const std::optional<std::string>& environment);
    void tellKeptContentReaders();
    ShopProducts productsOfType(proto::ProductType type) const;
    const proto::SkillDamageBonusTO& gestureBand(double rate) const;

    /// The edition that answers lookups, shared with the worker that compares new content with it.
    std::shared_ptr<const Edition> _newest;
    /// Those before it that may still be held, the oldest first.
    Editions _superseded;
    /// Content that waits for the one under way, oldest first.
    std::list<Taking> _contentToTake;
    bool _isTakingContent = false;
    /// While `installed` of `takeContent` runs: whether it has taken the content back.
    std::optional<bool> _isWithdrawn;
    /// While an install is under way: whether an edition answered before it.
    bool _replacesAnEdition = false;
    /// Those who wait for the kept content while a worker reads it.
    std::vector<Callback<>> _keptContentReaders;
    /// The game's own texts, and those of the newest edition.
    TextTables _langTexts;
    TextTables _dialogueTexts;
};

} // namespace tarrowind
