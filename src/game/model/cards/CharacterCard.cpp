/*
 * Joins a card's content template with its own growth, that is its level and stat bonuses. The
 * template side is looked up by kindOf and replaced as a whole by evolve; the growth side is
 * advanced by enchant and enchantToLevel through the rules functions. Stats are computed from both
 * on request, so nothing needs refreshing after a change. Costs and prices come from content
 * formulas.
 */
#include "game/model/cards/CharacterCard.h"

#include "base/Numbers.h"
#include "game/model/RuleErrors.h"
#include "game/model/cards/JobEnum.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "proto/Battle.h"

namespace tarrowind {

namespace {

// Handed to the rules functions as a callback, so they can look up a formula by name.
const rules::FormulaExpression& contentFormula(std::string_view name)
{
    return GameContent::instance().getFormula(name);
}

} // namespace

CharacterCard::CharacterCard(std::string_view refId, int id) : _id(id), _kind(kindOf(refId)) {}

std::shared_ptr<CharacterCard> CharacterCard::cardFromTO(const proto::CharacterCardTO& card)
{
    // The constructor gives a fresh card; the stored level and bonuses then replace its growth
    // without a check against maxLevel.
    auto result = make<CharacterCard>(card.refId, card.id);
    result->_growth = {.level = card.level,
                       .bonusAttack = card.bonusAttack,
                       .bonusDefence = card.bonusDefence,
                       .bonusHealth = card.bonusHealth,
                       .bonusSpeed = card.bonusSpeed};
    return result;
}

std::shared_ptr<CharacterCard> CharacterCard::cardFromRewardTO(const proto::BattleRewardTO& reward)
{
    // A reward without a generated id gives a card with id 0, the same as the constructor's
    // default.
    return make<CharacterCard>(reward.rewardId.value_or(""), reward.generatedId.value_or(0));
}

std::shared_ptr<CharacterCard> CharacterCard::cardFromDailyReward(std::string_view refId, int id)
{
    return make<CharacterCard>(refId, id);
}

std::string CharacterCard::name() const
{
    return Localization::getText(templateName());
}

bool CharacterCard::isRanged() const
{
    return JobEnum::isRanged(cardTemplate().job);
}

int CharacterCard::getAttack() const
{
    return wrappingSum(cardTemplate().attack, _growth.bonusAttack);
}

int CharacterCard::getDefence() const
{
    return wrappingSum(cardTemplate().defence, _growth.bonusDefence);
}

int CharacterCard::getHealth() const
{
    return wrappingSum(cardTemplate().health, _growth.bonusHealth);
}

std::vector<Resource> CharacterCard::enchant()
{
    // A template without maxLevel counts as 0, so even a fresh card of level 1 is refused.
    if (getLevel() >= maxLevel())
        throw CardReadyMaxLevelled(_id, maxLevel(), getLevel());
    // Going from level 4 to 5 grows by the pattern of level 4 but costs what the pattern of level
    // 5 says, so both must exist. Either lookup can throw, so _growth is assigned last and a
    // failure leaves the card unchanged.
    const auto growth = rules::grown(_growth, cardTemplate(), patternOfLevel(getLevel()));
    auto costs = costsOfLevel(growth.level);
    _growth = growth;
    return costs;
}

void CharacterCard::enchantToLevel(int targetLevel)
{
    // A target equal to maxLevel is allowed, and one at or below the present level does nothing.
    // Growth is stored after each step, so a missing pattern part way keeps the levels already
    // reached.
    if (targetLevel > maxLevel())
        throw CardReadyMaxLevelled(_id, maxLevel(), getLevel());
    while (getLevel() < targetLevel)
        _growth = rules::grown(_growth, cardTemplate(), patternOfLevel(getLevel()));
}

std::shared_ptr<CharacterCard> CharacterCard::enchantedCardStatsClone() const
{
    // The clone looks its template up again, so it may use a newer content edition than this card.
    // It throws like enchant at the maximum level.
    auto clone = make<CharacterCard>(getRefId(), _id);
    clone->_growth = _growth;
    clone->enchant();
    return clone;
}

void CharacterCard::evolve()
{
    // next refers into the old template. The new kind is complete before it replaces the old one,
    // which also gives up the hold on the old edition, so next must not be used after that.
    if (const auto& next = cardTemplate().nextEvolutionCharacterCardId) {
        _kind = kindOf(*next);
        _growth = {};
    }
}

std::vector<Resource> CharacterCard::sellPrices() const
{
    std::vector<Resource> prices;
    for (const auto& price : rules::sellPrices(cardTemplate(), getLevel(), contentFormula))
        prices.push_back({.resourceId = price.resourceId, .amount = price.amount});
    return prices;
}

proto::CharacterCardTO& CharacterCard::populateToTO(proto::CharacterCardTO& card) const
{
    card.id = _id;
    card.refId = getRefId();
    card.level = _growth.level;
    card.bonusAttack = _growth.bonusAttack;
    card.bonusDefence = _growth.bonusDefence;
    card.bonusHealth = _growth.bonusHealth;
    card.bonusSpeed = static_cast<float>(_growth.bonusSpeed);
    return card;
}

CharacterCard::Kind CharacterCard::kindOf(std::string_view refId)
{
    const auto& content = GameContent::instance();
    const auto& card = content.getCard(refId);
    // The card keeps raw pointers into the content, and the shared edition pointer stored beside
    // them keeps that content alive.
    return {.edition = content.newestEdition(),
            .cardTemplate = &card,
            .skill = card.skill1 ? &content.getSkill(*card.skill1) : nullptr,
            .leaderSkill = card.leaderSkill ? &content.getLeaderSkill(*card.leaderSkill) : nullptr,
            .race = RaceEnum::stringToEnum(card.race)};
}

const proto::EnchantPatternTemplateTO& CharacterCard::patternOfLevel(int level) const
{
    const auto* pattern = GameContent::instance().getEnchantPattern(cardTemplate(), level);
    if (!pattern)
        throw EnchantNotAvailable(getRefId(), static_cast<int>(cardTemplate().enchantPatterns.size()), level);
    return *pattern;
}

std::vector<Resource> CharacterCard::costsOfLevel(int level) const
{
    std::vector<Resource> costs;
    for (const auto& cost : rules::enchantCosts(patternOfLevel(level), level, contentFormula)) {
        const auto* price = GameContent::instance().getResourceCost(cost.resourceId);
        // costAmount is the price of one unit and is not multiplied: 3 units at 50 coins give
        // amount 3 and costAmount 50. hasCost tells a material without a price from one priced at
        // 0.
        costs.push_back({.resourceId = cost.resourceId,
                         .amount = cost.amount,
                         .hasCost = price != nullptr,
                         .costAmount = price ? *price->coinsCost : 0});
    }
    return costs;
}

} // namespace tarrowind
