/*
 * Checks a compiled world for doubled ids, references to ids that do not exist, formulas that
 * cannot be built and values that break a rule. Each fault is appended to the list of problems and
 * the checks go on, so one run can report many. The ids are collected first because every later
 * lookup relies on them. The checks record the row under inspection in a shared field, which the
 * helpers use in their messages; checkEvolution relies on checkCard having just set it for the
 * same card.
 */
#include "content-compiler/Checks.h"

#include "rules/CardGrowth.h"
#include "rules/formula/FormulaExpression.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <span>

namespace tarrowind::contentcompiler {

using namespace proto;

namespace {

// Keeps references to the world and to the problem list, so both must outlive it.
class Checker {
public:
    Checker(const CompiledWorld& world, std::vector<Problem>& problems)
        : _game(world.game), _server(world.server), _problems(problems)
    {
    }

    void run()
    {
        collectIds();
        checkSettings();
        checkSkills();
        for (const auto& card : _game.cards) {
            checkCard(card);
            checkEvolution(card);
        }
        checkLocations();
        checkEncounters();
        checkDialogues();
        checkRewards();
        checkPresets();
    }

private:
    template <class Rows, class Id>
    void declare(const std::string& kind, const Rows& rows, Id id)
    {
        // Each row after the first with the same id is reported, so three alike give two problems.
        for (const auto& row : rows) {
            if (!_ids[kind].insert(row.*id).second)
                _problems.push_back({row.*id, fmt::format("there are two of the {} \"{}\"", kind, row.*id)});
        }
    }

    /// `_user` is the row under inspection.
    void need(const std::string& kind, const std::optional<std::string>& id)
    {
        // A text id is rarely spelled in the data files, so the problem points at its user.
        if (id && !_ids[kind].contains(*id))
            _problems.push_back({kind.ends_with("text") ? _user : *id,
                                 fmt::format("\"{}\" needs the {} \"{}\", which does not exist", _user, kind, *id)});
    }

    // A template cannot deduce its element type through a conversion to a span, so this overload
    // and the next name the type for lists and for braces.
    void needAll(const std::string& kind, const List<Text>& ids) { needAll(kind, std::span<const Text>(ids)); }

    void needAll(const std::string& kind, std::initializer_list<std::string> ids)
    {
        needAll(kind, std::span<const std::string>(ids.begin(), ids.size()));
    }

    template <class Id>
    void needAll(const std::string& kind, std::span<const Id> ids)
    {
        for (const auto& id : ids)
            need(kind, id);
    }

    // The fault is worded to follow the quoted name of the row, as in "x" has no layers.
    void expect(bool holds, std::string_view fault)
    {
        if (!holds)
            _problems.push_back({_user, fmt::format("\"{}\" {}", _user, fault)});
    }

    void compile(const Box<FormulaExpressionTO>& formula)
    {
        // The expression is built only to see whether its constructor throws, and is then
        // discarded. An empty box passes, and a problem points at the text of the expression.
        try {
            if (formula)
                rules::FormulaExpression{*formula};
        } catch (const std::runtime_error& error) {
            _problems.push_back({formula->expression, error.what()});
        }
    }

    void needResources(std::span<const ResourceTemplateTO> amounts)
    {
        for (const auto& amount : amounts) {
            need("resource", amount.resourceId);
            need("formula", amount.amountFormulaId);
        }
    }

    /// Every reward enumeration numbers cards 1 and resources 2; those that have tarot cards, 3.
    template <class Type>
    void needReward(Type type, const std::optional<std::string>& id)
    {
        // need() passes over an absent id. The fallbacks for cards and resources give it a string
        // to look up instead, so leaving out the id does not skip the check; a tarot reward may go
        // without one. Other numbers are not checked.
        const auto number = static_cast<int>(type);
        if (number == 1)
            need("card", id.value_or(""));
        else if (number == 2)
            need("resource", id.value_or(""));
        else if (number == 3)
            need("tarot", id);
    }

    void collectIds()
    {
        // The kinds must be spelled exactly as in the calls to need(). A kind that is not declared
        // here has an empty set of ids, so each id looked up in it would be reported as missing.
        declare("card", _game.cards, &CardTemplateTO::id);
        declare("skill", _game.skills, &SkillTemplateTO::id);
        declare("leader skill", _game.leaderSkills, &LeaderSkillTemplateTO::id);
        declare("enchant pattern", _game.enchantPatterns, &EnchantPatternTemplateTO::id);
        declare("formula", _game.formula, &FormulaExpressionTO::name);
        declare("resource", _game.resources, &ResourceCostTO::id);
        declare("race", _game.races, &RaceTO::id);
        declare("tarot", _game.tarots, &TarotTemplateTO::id);
        declare("location", _game.locations, &LocationTO::id);
        declare("timed location", _game.timedLocations, &TimedLocationTO::id);
        declare("product", _game.shopProductTO, &ShopProductTO::id);
        declare("collection", _game.cardCollections, &CardCollectionTO::id);
        declare("dialogue", _game.dialogs, &DialogsTO::dialogId);
        // Only the first entry of langTexts supplies ids, and likewise for the dialogue texts
        // below; the other entries are not compared with it.
        declare("text", _game.langTexts.at(0).texts, &TextTO::id);
        declare("dialogue text", _game.dialogTexts.at(0).texts, &TextTO::id);
    }

    void checkSettings()
    {
        _user = "globalSetting";
        const GlobalSettingTO& settings = *_game.globalSetting;
        const auto& chances = settings.npcSkillSuccessPercent;
        // Chances of 20, 30 and 50 pass if there are three skillDamageBonus rows; with any other
        // number of rows they fail, although they add up to 100.
        expect(chances.size() == _game.skillDamageBonus.size() && std::reduce(chances.begin(), chances.end()) == 100,
               "needs one npcSkillSuccessPercent for each gesture band, 100 in all");
        compile(settings.gemCostPerTarot);
        needAll("race", settings.raceUnlockOrder);
        // These two must exist by name, whatever the rows refer to.
        needAll("formula", {"attackDamage", "skillPowerMatchRate"});
        for (const auto& formula : _game.formula)
            compile(formula);
        for (const auto& race : _game.races) {
            _user = race.id;
            // A race's id is also the id of its name text, and its description has "desc" in
            // front: a race "Elf" needs "Elf" and "descElf".
            needAll("text", {race.id, "desc" + race.id});
            // Both a missing bonus and a second one are faults.
            expect(std::ranges::count(_game.raceDamageBonus, race.id, &RaceDamageBonusTO::race) == 1,
                   "needs one raceDamageBonus");
        }
        for (const auto& bonus : _game.raceDamageBonus) {
            _user = bonus.race;
            needAll("race", {bonus.race, bonus.opponent});
        }
        // The assignment is an argument, so it takes effect before need() runs and reads _user.
        // The braced lists below use the same trick.
        for (const auto& resource : _game.resources)
            need("text", _user = resource.id);
        for (const auto& page : _game.gameBibleData)
            needAll("text", {_user = page.id, page.textId});
    }

    void checkSkills()
    {
        for (const auto& skill : _game.skills) {
            needAll("text", {_user = skill.id, skill.description});
            compile(skill.formula);
        }
        for (const auto& skill : _game.leaderSkills) {
            needAll("text", {_user = skill.id, skill.description});
            for (const auto& formula : skill.formula)
                compile(formula);
        }
        for (const auto& tarot : _game.tarots)
            needAll("text", {_user = tarot.id, tarot.description, tarot.flavorText});
        for (const auto& pattern : _game.enchantPatterns) {
            _user = pattern.id;
            needResources(pattern.cost);
            // Pointers, so that the list does not copy the boxes.
            for (const auto* formula : {&pattern.attack, &pattern.defence, &pattern.health, &pattern.speed})
                compile(*formula);
        }
    }

    void checkCard(const CardTemplateTO& card)
    {
        _user = card.id;
        needAll("text", {card.name, card.job});
        need("text", card.description);
        need("race", card.race);
        need("skill", card.skill1);
        need("leader skill", card.leaderSkill);
        needAll("enchant pattern", card.enchantPatterns);
        needResources(card.sellPrices);
        // Each level must be covered by a pattern that the card itself lists. If those patterns
        // reach level 20 and the maximum is 30, there are ten problems, one for each level left
        // over. A card without a maximum level is not checked for this.
        for (int level = 1; level <= card.maxLevel.value_or(0); ++level) {
            const auto covers = [&](const EnchantPatternTemplateTO& pattern) {
                return std::ranges::count(card.enchantPatterns, pattern.id) > 0 && rules::coversLevel(pattern, level);
            };
            expect(std::ranges::any_of(_game.enchantPatterns, covers),
                   fmt::format("has no enchant pattern for level {}", level));
        }
    }

    void checkEvolution(const CardTemplateTO& card)
    {
        need("card", card.nextEvolutionCharacterCardId);
        for (const auto& cost : card.evolutionCosts)
            need("card", cost.costId);
        // One card id may begin with another only if an underscore follows: beside "wolf",
        // "wolf_2" passes and "wolf2" does not. Equal ids are skipped, being reported by declare()
        // already, so the longer id always has a character at that index.
        for (const auto& other : _game.cards) {
            if (card.id != other.id && card.id.starts_with(other.id))
                expect(card.id[other.id.size()] == '_', fmt::format("begins with the card id \"{}\"", other.id));
        }
    }

    void checkLocations()
    {
        for (const auto& location : _game.locations) {
            _user = location.id;
            need("text", location.name);
            need("text", location.description);
            // The tokens that lock a location are ids of other locations, as are the tokens of the
            // drops in checkEncounters.
            needAll("location", location.lockedByTokens);
            need("location", location.nextLocation);
            need("race", location.raceUnlock);
            expect(!location.layers.empty(), "has no layers");
        }
        for (const auto& event : _game.timedLocations) {
            _user = event.id;
            need("text", event.locationName);
            needAll("location", event.locationIds);
        }
    }

    void checkEncounters()
    {
        for (const auto& encounter : _server.encounters) {
            // Encounters are named in problems by the id of their location.
            _user = encounter.locationId;
            need("tarot", encounter.tarot);
            for (const auto& wave : encounter.waves) {
                needAll("card", wave.enemies);
                // An empty wave is a fault, and so is a fifth enemy.
                expect(!wave.enemies.empty() && wave.enemies.size() <= 4, "needs one to four enemies in each wave");
            }
            for (const auto& drop : encounter.drops) {
                needReward(drop.type, drop.id);
                need("location", drop.untilToken);
                need("location", drop.afterToken);
            }
        }
    }

    void checkDialogues()
    {
        for (const auto& dialogue : _game.dialogs) {
            _user = dialogue.dialogId;
            need("location", dialogue.locationId);
            for (const auto& line : dialogue.dialogs) {
                // Despite its name, the field holds a card id.
                need("card", line.actorName);
                // Looked up apart from the ordinary texts, so an id that exists only among those
                // is reported.
                need("dialogue text", line.textId);
            }
        }
    }

    void checkRewards()
    {
        for (const auto& product : _game.shopProductTO) {
            _user = product.id;
            need("text", product.nameKey);
            needAll("card", product.cardIds);
        }
        for (const auto& collection : _game.cardCollections) {
            _user = collection.id;
            need("text", collection.displayNameId);
            needAll("card", collection.cardIds);
            for (const auto& reward : collection.cardCollectionRewards)
                needReward(reward.type, reward.rewardId);
        }
        for (const auto& sale : _server.flashSales) {
            _user = sale.id;
            for (const auto& id : sale.items) {
                // An item must be a product that is hidden in the shop; an unknown product and a
                // visible one give the same message. The problem points at the item rather than at
                // the sale, which is why expect() is not used.
                const auto product = std::ranges::find(_game.shopProductTO, id, &ShopProductTO::id);
                if (product == _game.shopProductTO.end() || !product->hideInShop)
                    _problems.push_back(
                        {id, fmt::format("\"{}\" offers \"{}\", which is no sale product", sale.id, id)});
            }
            // Weekdays run from 0 to 6, and the start must come before the end on the same day: a
            // sale from 22 to 2 is reported.
            if (sale.weekday < 0 || sale.weekday > 6 || sale.startHour >= sale.endHour)
                _problems.push_back({sale.id, fmt::format("\"{}\" has no time in the week", sale.id)});
        }
        // Daily rewards are reported under one fixed name for them all, and so are the leaderboard
        // prizes below, including those of the weekly and monthly slots.
        _user = "dailyWeek";
        for (const auto& day : _game.dailyRewards) {
            for (const auto& reward : day.rewards)
                needReward(reward.type, reward.rewardId);
        }
        _user = "leaderboards";
        for (const auto& band : _game.leaderboardRankMonths) {
            for (const auto& reward : band.leaderboardRank->rewards)
                needPrize(reward);
        }
        for (const auto* slots : {&_server.weeklySlots, &_server.monthlySlots}) {
            // A slot without a reward becomes an empty prize, which needPrize() passes over.
            for (const auto& slot : *slots)
                needPrize(slot.leaderboardReward.value_or({}));
        }
    }

    void needPrize(const LeaderboardRewardTO& reward)
    {
        // A prize without a type is no prize, so its id is not looked up.
        if (reward.rewardType)
            needReward(*reward.rewardType, reward.rewardId);
    }

    void checkPresets()
    {
        for (const auto& preset : _server.presets) {
            _user = preset.id;
            // Beaten places are location ids.
            needAll("location", preset.beaten);
            needAll("tarot", preset.tarots);
            if (preset.equippedTarot)
                need("tarot", *preset.equippedTarot);
            for (const auto& card : preset.cards)
                need("card", card.id);
        }
    }

    const GameContentTO& _game;
    const ServerWorld& _server;
    std::vector<Problem>& _problems;
    // The known ids of each kind, filled by collectIds().
    std::map<std::string, std::set<std::string>> _ids;
    // Keeps its value from one check to the next, so a new check must set it before calling a
    // helper, or its problems will name the previous row.
    std::string _user;
};

} // namespace

// Adds to the list and leaves what it already holds.
void check(const CompiledWorld& world, std::vector<Problem>& problems)
{
    Checker(world, problems).run();
}

} // namespace tarrowind::contentcompiler
