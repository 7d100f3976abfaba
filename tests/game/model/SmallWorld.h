/*
 * Builds the content and the player state that the model tests sign in with. Both functions return
 * fresh values, so a test can edit one part and pass the result on without touching other tests.
 * The two belong together: the player's cards, resource and location cookie name entries of the
 * content, and costs are set so that his 7 dust, 100 coins and 5 gems just reach or just miss
 * them. Changing a number here shifts the sums in those tests.
 */
#pragma once

#include "proto/GameContent.h"
#include "proto/PlayerState.h"

/// Content and a player just large enough for the model's rules, with numbers that are easy to follow.
namespace tarrowind::smallworld {

inline proto::FormulaExpressionTO formula(std::string name, std::string expression, std::string variables)
{
    return {std::move(name), std::move(expression), std::move(variables)};
}

inline proto::GameContentTO content()
{
    using enum proto::EvolutionCostsType;
    // The speed has a fraction so that rounding would show in a sum. The two evolution costs are
    // alternatives, one for each currency.
    const proto::CardTemplateTO squire{
        .id = "squire",
        .race = "human",
        .attack = 10,
        .speed = 1.5,
        .maxLevel = 4,
        .sellPrices = {{.resourceId = "dust", .amount = 4}},
        .enchantPatterns = {"early", "late"},
        .nextEvolutionCharacterCardId = "squire_2",
        .evolutionCosts = {{100, EvolutionCost_Coins}, {3, EvolutionCost_Gems}},
    };
    // Covers the given level and the next: "early" holds for 1 and 2, "late" for 3 and 4, which
    // reaches the squire's highest level. The costs of 1 and 6 add up to the player's 7 dust.
    const auto pattern = [](std::string id, int level, const char* gain, int cost) {
        return proto::EnchantPatternTemplateTO{.id = std::move(id),
                                               .cost = {{.resourceId = "dust", .amount = cost}},
                                               .attack = formula("gain", gain, "base,level"),
                                               .levelRange = {level, level + 1}};
    };
    return {
        .version = 7,
        .resources = {{"Pearl"}, {"dust", 5}},
        .formula = {formula("double", "2*x", "x")},
        .cards = {squire, {.id = "squire_2", .race = "human", .attack = 50}},
        .locations = {{.id = "tower",
                       .rewardsDescription = {{.rewardId = "dust", .guaranteeChance = 3}, {.rewardId = "Pearl"}}},
                      {.id = "marsh", .lockedByTokens = {"tower"}}},
        .skillDamageBonus = {{0.75F, 2}, {0, 1}, {0.5F, 1.5F}},
        .globalSetting = proto::GlobalSettingTO{.growthSecPerEnergy = 360},
        .tarots = {{.id = "death", .description = "deathText", .properties = R"({"damage": 0.25})", .maxAmount = 3}},
        .playerLevels = {{1, 20}, {2, 21, 100, 0, 10}, {3, 22, 200, 0, 0, 2}},
        .enchantPatterns = {pattern("early", 1, "level", 1), pattern("late", 3, "100", 6)},
        .langTexts = {{"en", {{"deathText", "{damage}% or {damage}"}, {"retry", "Again"}}}},
        .shopProductTO = {{.id = "endless", .productType = proto::ProductType::ProductType_Stamina},
                          {.id = "quick", .productType = proto::ProductType::ProductType_QuickCombat}},
    };
}

// Cards 1 and 2 form team 0, and card 3 stays free as material. The cookie is included so that a
// plain sign-in leaves no audit change to report.
inline proto::PlayerStateTO player(std::string id = "ada")
{
    return {
        .clide = std::move(id),
        .profile = proto::PlayerProfileTO{.level = 1,
                                          .coins = 100,
                                          .gems = 5,
                                          .energy = proto::HarvestableTO{.maxCap = 20},
                                          .cards = {{1, "squire", 1}, {2, "squire", 1}, {3, "squire", 1}},
                                          .teamEntries = {{0, {1, 2}}},
                                          .resources = {{"dust", 7}},
                                          .lang = "en"},
        .playerTokens = proto::PlayerTokenTO{.cookies = proto::CookiesTO{{{"lastUnlockedLocation", "tower"}}}},
    };
}

} // namespace tarrowind::smallworld
