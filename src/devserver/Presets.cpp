#include "devserver/Presets.h"

#include "base/Random.h"

namespace tarrowind::devserver {

namespace {

constexpr const char* FIRST_LOCATION = "theOldTower";
constexpr int RIVALS_PER_RARITY = 5;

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
    require(level, "the preset " + preset.id + " has an unknown level");
    player.account().progress = blankProgress(player.account());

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

proto::PlayerStateTO rivalState(const World& world, int number)
{
    const int rarity = 1 + number / RIVALS_PER_RARITY;
    std::vector<const proto::CardTemplateTO*> pool;
    for (const auto& card : world.content().cards) {
        if (card.maxLevel && card.rarity == rarity && !card.sellPrices.empty())
            pool.push_back(&card);
    }

    proto::PlayerProfileTO profile{.clide = rivalId(number),
                                   .name = world.server().rivalNames.at(number),
                                   .level = rivalLevel(number),
                                   .energy = proto::HarvestableTO{},
                                   .teamEntries = {{.teamId = 0}}};
    // Seeded by the number, so that a rival always has the same team.
    Random random(number);
    while (profile.cards.size() < Player::TEAM_SIZE && !pool.empty()) {
        const auto pick = pool.begin() + random.index(pool.size());
        const int id = static_cast<int>(profile.cards.size()) + 1;
        const int level = std::min(1 + number % RIVALS_PER_RARITY * rarity, *(*pick)->maxLevel);
        profile.cards.push_back(world.makeCard(id, (*pick)->id, level));
        profile.teamEntries.front().teamCardIds.push_back(id);
        pool.erase(pick);
    }
    return {.clide = profile.clide, .profile = profile, .playerTokens = proto::PlayerTokenTO{}};
}

} // namespace tarrowind::devserver
