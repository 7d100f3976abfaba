/*
 * Builds starting accounts from presets, and makes up the other players, rivals and ranked ones,
 * from their numbers. applyPreset replaces an account's progress and then grants step by step
 * through Player, in an order that later steps rely on. Rival and ranked states are not stored
 * here: each call makes them anew from the world's content and a random generator seeded from the
 * number, so the same number and content give the same player. Their cards are dealt team by team,
 * each team from a pool of one rarity.
 */
#include "devserver/Presets.h"

#include "base/Random.h"

namespace tarrowind::devserver {

namespace {

constexpr const char* FIRST_LOCATION = "theOldTower";
constexpr int RIVALS_PER_RARITY = 5;

// Keeps the name, language and settings of the old progress and drops the rest, mail, honour and
// card numbering included. Old progress must have a profile and tokens.
proto::AccountProgress blankProgress(const proto::StoredAccount& account)
{
    proto::PlayerProfileTO profile{.clide = account.id, .name = "Wanderer", .xp = 0, .lang = "en"};
    proto::PlayerTokenTO tokens;
    if (account.progress) {
        const proto::PlayerStateTO& old = *account.progress->state;
        profile.name = old.profile->name;
        profile.lang = old.profile->lang;
        tokens.setting = old.playerTokens->setting;
    }
    return {.state = proto::PlayerStateTO{.clide = account.id, .profile = profile, .playerTokens = tokens}};
}

void markBeaten(Player& player, const proto::LocationTO& location)
{
    player.earnToken(location.id);
    // The last location with a successor wins, so the order of calls decides where the player
    // stands.
    if (location.nextLocation) {
        player.profile().lastLocationRefId = location.id;
        player.setCookie("lastUnlockedLocation", location.nextLocation);
    }
}

void grantEverything(Player& player)
{
    const proto::GameContentTO& content = player.world().content();
    for (const auto& location : content.locations)
        markBeaten(player, location);
    for (const auto& tarot : content.tarots)
        player.unlockTarot(tarot.id);
    for (const auto& card : content.cards) {
        if (card.maxLevel)
            player.grantCard(card.id);
    }
}

// The dialogue loop reads location tokens, so locations must be marked beaten first. The
// onboarding list is replaced, so single tutorials can be appended only after this.
void finishTutorials(Player& player)
{
    player.tokens().onboardingTokens = player.world().server().tutorialKeys;
    player.setCookie("theOldTowerIntro", "played");
    for (const auto& dialogue : player.world().content().dialogs) {
        if (player.hasToken(dialogue.locationId))
            player.setCookie("DIALOGUE_" + dialogue.dialogId, dialogue.dialogId);
    }
}

} // namespace

void applyPreset(Player& player, const proto::PlayerPreset& preset)
{
    const World& world = player.world();
    const auto* level = world.level(preset.level);
    // Checked before the progress is replaced, so a preset with an unknown level leaves the
    // account as it was.
    require(level, "the preset " + preset.id + " has an unknown level");
    player.account().progress = blankProgress(player.account());

    // Taken only now, as the assignment above replaces the old profile.
    proto::PlayerProfileTO& profile = player.profile();
    profile.level = preset.level;
    profile.coins = preset.coins;
    profile.gems = preset.gems;
    profile.lastLocationRefId = FIRST_LOCATION;
    profile.energy = proto::HarvestableTO{.maxCap = level->maxEnergyCap, .lastHarvestTime = player.now()};
    rules::Harvestable energy = player.energy();
    energy.topup(level->maxEnergyCap);
    player.setEnergy(energy);

    for (const auto& card : preset.cards) {
        const int id = player.newCardId();
        player.addCard(world.makeCard(id, card.id, card.level.value_or(1)));
        // The first cards fill the active team: with a team size of 4 and six cards, the last two
        // stay out of it.
        if (std::ssize(player.activeTeam()) < preset.teamSize)
            player.activeTeam().push_back(id);
    }
    for (const auto& resource : world.content().resources)
        player.addResource(resource.id, preset.resourceAmount);
    for (const auto& id : preset.beaten)
        markBeaten(player, world.location(id));
    for (const auto& id : preset.tarots)
        player.unlockTarot(id);
    if (preset.equippedTarot) {
        player.unlockTarot(*preset.equippedTarot);
        player.profile().equippedTarotId = preset.equippedTarot;
    }
    if (preset.everything)
        grantEverything(player);
    if (preset.tutorialsDone)
        finishTutorials(player);
    for (const auto& key : preset.finishedTutorials)
        player.tokens().onboardingTokens.push_back(key);
}

int rivalCount(const World& world)
{
    return static_cast<int>(world.server().rivalNames.size());
}

int rivalLevel(int number)
{
    return 3 + 2 * number;
}

std::string rivalId(int number)
{
    return "rival-" + std::to_string(number);
}

namespace {

std::vector<const proto::CardTemplateTO*> cardsOfRarity(const World& world, int rarity)
{
    std::vector<const proto::CardTemplateTO*> pool;
    for (const auto& card : world.content().cards) {
        // Cards without a top level are left out, which lets dealTeam read `maxLevel` unchecked.
        if (card.maxLevel && card.rarity == rarity && !card.sellPrices.empty())
            pool.push_back(&card);
    }
    return pool;
}

/// Deals a team of different cards from the pool, each of the level given, and adds it to the profile.
void dealTeam(const World& world, proto::PlayerProfileTO& profile, std::vector<const proto::CardTemplateTO*> pool,
              int level, Random& random)
{
    proto::TeamEntriesTO& team = profile.teamEntries.emplace_back();
    team.teamId = static_cast<int>(profile.teamEntries.size()) - 1;
    while (team.teamCardIds.size() < Player::TEAM_SIZE && !pool.empty()) {
        const auto pick = pool.begin() + random.index(pool.size());
        // Counts the cards of all the profile's teams, so ids start at 1 and do not repeat from
        // team to team.
        const int id = static_cast<int>(profile.cards.size()) + 1;
        profile.cards.push_back(world.makeCard(id, (*pick)->id, std::min(level, *(*pick)->maxLevel)));
        team.teamCardIds.push_back(id);
        // Keeps a team free of doubles; a pool of three cards gives a team of three.
        pool.erase(pick);
    }
}

proto::PlayerStateTO stateOf(proto::PlayerProfileTO profile)
{
    return {.clide = profile.clide, .profile = profile, .playerTokens = proto::PlayerTokenTO{}};
}

constexpr const char* RANKED_ID_PREFIX = "ranked-";

} // namespace

proto::PlayerStateTO rivalState(const World& world, int number)
{
    // Rival 7 gets rarity 1 + 7 / 5 = 2 and cards of level 1 + 7 % 5 * 2 = 5, before each card's
    // own cap. The number must be below rivalCount, or `at` throws.
    const int rarity = 1 + number / RIVALS_PER_RARITY;
    proto::PlayerProfileTO profile{.clide = rivalId(number),
                                   .name = world.server().rivalNames.at(number),
                                   .level = rivalLevel(number),
                                   .energy = proto::HarvestableTO{}};
    // Seeded by the number, so that a rival always has the same team.
    Random random(number);
    dealTeam(world, profile, cardsOfRarity(world, rarity), 1 + number % RIVALS_PER_RARITY * rarity, random);
    return stateOf(std::move(profile));
}

int rankedCount(const World& world)
{
    const proto::ServerWorld& server = world.server();
    const auto names = server.rankedFirstNames.size() * server.rankedFamilyNames.size();
    // A missing or negative count means none. With 10 first and 8 family names, a count of 100 is
    // cut to 80.
    return static_cast<int>(std::min<std::size_t>(names, std::max(server.rankedPlayerCount.value_or(0), 0)));
}

std::string rankedId(int number)
{
    return RANKED_ID_PREFIX + std::to_string(number);
}

int rankedNumberOf(const World& world, const std::string& id)
{
    // Compares whole ids instead of parsing, so that "ranked-07" matches nobody.
    for (int number = 0; number < rankedCount(world); ++number) {
        if (id == rankedId(number))
            return number;
    }
    return -1;
}

std::string rankedName(const World& world, int number)
{
    // A number below rankedCount implies that neither list is empty, which the remainders below
    // need.
    const auto& first = world.server().rankedFirstNames;
    const auto& family = world.server().rankedFamilyNames;
    const auto index = static_cast<std::size_t>(number);
    // Walks the two lists at different paces, so that neighbours share neither name.
    return first[index % first.size()] + " " + family[(index + index / first.size()) % family.size()];
}

int rankedLevel(int number)
{
    // Runs from 1 to 45. Since 7 and 45 share no factor, 45 numbers in a row have 45 different
    // levels: 0 gives 1, 1 gives 8, 7 gives 5.
    return 1 + (number * 7) % 45;
}

proto::PlayerStateTO rankedState(const World& world, int number)
{
    proto::PlayerProfileTO profile{.clide = rankedId(number),
                                   .name = rankedName(world, number),
                                   .level = rankedLevel(number),
                                   .energy = proto::HarvestableTO{}};
    Random random(1000 + number);
    // One in five has three teams, one in seven all five (the last of them empty), one in two two.
    const int teams = number % 7 == 0 ? 5 : number % 5 == 0 ? 3 : number % 2 == 0 ? 2 : 1;
    for (int team = 0; team < teams; ++team) {
        const int rarity = 1 + (number + team) % 4;
        // An empty pool still makes dealTeam add the team's entry, with no cards in it.
        const bool isEmpty = teams == 5 && team == teams - 1;
        dealTeam(world, profile, isEmpty ? std::vector<const proto::CardTemplateTO*>{} : cardsOfRarity(world, rarity),
                 1 + rankedLevel(number) / 2, random);
    }
    // Names a team that exists, though for some players it is the empty one: number 14 has five
    // teams, and 14 % 5 = 4.
    profile.activeTeam = number % teams;
    return stateOf(std::move(profile));
}

} // namespace tarrowind::devserver
