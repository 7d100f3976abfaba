/*
 * Sells things for coins and gems: random heroes, energy, tarot refills, shop products and
 * evolutions. The purchases work out or check the price from the world's content and settings,
 * take it through the player's spend, and then change the account and fill in the reply. Draws
 * share drawHero, which picks among the races the player has unlocked. The flash sale that is
 * shown and the one that lets a hidden product be bought both come from flashSaleAt, so they
 * follow the same timetable.
 */
#include "base/Numbers.h"
#include "devserver/Lists.h"
#include "devserver/operations/Operations.h"

#include <set>

namespace tarrowind::devserver {

namespace {

constexpr int CARDS_ON_THE_TABLE = 3;

proto::Currency drawCurrency(const std::string& resourceId)
{
    // Callers compare the same text again to choose the price, so a third currency needs a change
    // there as well.
    require(resourceId == "coins" || resourceId == "gems", "a draw is paid in coins or gems");
    return resourceId == "coins" ? proto::Currency::CurrencyCoins : proto::Currency::CurrencyGems;
}

/// A hero of a race that the player has unlocked, weighted by its stars.
std::string drawHero(Call& call, proto::Currency currency)
{
    std::set<std::string> races;
    for (const auto& location : call.world.content().locations) {
        // Several locations may unlock the same race; the set keeps it once, so that its heroes do
        // not gain extra weight.
        if (location.raceUnlock && call.player.isUnlocked(location))
            races.insert(*location.raceUnlock);
    }
    const proto::ServerWorld& server = call.world.server();
    const auto& weights = currency == proto::Currency::CurrencyGems ? server.gemDrawWeights : server.coinDrawWeights;
    std::vector<const proto::Text*> lots;
    for (const auto& card : call.world.content().cards) {
        // A card is entered as many times as its weight: with one card of weight 5 and one of
        // weight 1, the first is drawn five times in six, and a weight of 0 keeps a card out.
        // Rarity counts from 1, the weights from 0, and a rarity beyond the table throws.
        if (card.callToArms && races.contains(card.race))
            lots.insert(lots.end(), weights.at(card.rarity - 1), &card.id);
    }
    require(!lots.empty(), "there is no hero to draw");
    return *lots[call.random.index(lots.size())];
}

/// The sale of the week that runs now, or else the next to start; none when the week has none.
std::optional<proto::FlashSaleTO> flashSaleAt(const proto::ServerWorld& server, Time now)
{
    // 1970-01-01 was a Thursday.
    const Time monday = now - now % DAY - ((now / DAY + 3) % 7) * DAY;
    std::optional<proto::FlashSaleTO> next;
    // Last week is included because a slot whose end hour is above 24 can run past Sunday, and
    // next week because this week's sales may all be over.
    for (const Time week : {monday - WEEK, monday, monday + WEEK}) {
        for (const auto& slot : server.flashSales) {
            const Time day = week + slot.weekday * DAY;
            // The week's number makes the id differ from week to week, so the same slot gives a
            // new sale each time.
            proto::FlashSaleTO sale{.id = slot.id + "-" + std::to_string(week / WEEK),
                                    .inGameSaleItems = slot.items,
                                    .nameKey = "flashSaleName",
                                    .startDateTime = day + slot.startHour * HOUR,
                                    .endDateTime = day + slot.endHour * HOUR};
            // The end is inclusive. If sales overlap, the one from the earlier week wins, then the
            // one listed first.
            if (sale.startDateTime <= now && now <= sale.endDateTime)
                return sale;
            // On equal starts the slot listed first is kept.
            if (sale.startDateTime > now && (!next || sale.startDateTime < next->startDateTime))
                next = std::move(sale);
        }
    }
    return next;
}

/// A package that is bought while one of its type runs adds to the time that is left.
proto::ShopProductExpirationTO startPackage(Player& player, const proto::ShopProductTO& product)
{
    proto::ShopProductExpirationTO* running = player.package(product.productType);
    // A new entry begins with the present as its expiry, so the addition below serves both cases:
    // a package of 24 hours ends in 24 hours when none runs, and in 26 when two hours are left.
    if (!running)
        running = &player.state().shopProductExpirations.emplace_back(product.id, player.now());
    // The entry is found by product type, so it takes the id of the product bought last.
    running->productId = product.id;
    running->expiryTime += product.amount;
    return *running;
}

void takeMaterials(Player& player, const proto::CardTemplateTO& base, const proto::ReqEvolveCharacter& request)
{
    const auto& ids = request.evoMaterialCharacterIds;
    require(!contains(ids, request.characterIdToEvolve), "a card cannot be its own material");
    std::vector<std::string> materials;
    for (const int id : ids) {
        // The refId is noted before the card goes, because the costs are checked against the
        // materials afterwards.
        materials.push_back(player.card(id).refId);
        player.removeCard(id);
    }
    for (const auto& cost : base.evolutionCosts) {
        if (cost.type != proto::EvolutionCostsType::EvolutionCost_Card)
            continue;
        // The cost names only the beginning of a refId, so every card whose refId starts with it
        // counts.
        const auto matches = [&](const std::string& refId) { return refId.starts_with(cost.costId.value()); };
        require(std::ranges::count_if(materials, matches) >= cost.amount, "too few cards of " + *cost.costId);
    }
}

// Prices in coins and in gems are alternatives: if the costs list 500 coins and 20 gems, choosing
// coins spends the 500 alone. Card costs are left to takeMaterials.
void payForEvolution(Player& player, const proto::CardTemplateTO& base, std::optional<proto::Currency> currency)
{
    bool hasPrice = false;
    bool paid = false;
    for (const auto& cost : base.evolutionCosts) {
        if (cost.type == proto::EvolutionCostsType::EvolutionCost_Card)
            continue;
        hasPrice = true;
        const bool inCoins = cost.type == proto::EvolutionCostsType::EvolutionCost_Coins;
        // Without a chosen currency nothing matches and nothing is spent, which the check below
        // accepts only for an evolution that has no price.
        if (currency == (inCoins ? proto::Currency::CurrencyCoins : proto::Currency::CurrencyGems)) {
            player.spend(*currency, cost.amount);
            paid = true;
        }
    }
    require(paid || !hasPrice, "the evolution has no price in this currency");
}

} // namespace

void drawCard(Call& call)
{
    const std::string& resourceId = call.request.reqBuyRandomCardByResource->resourceId;
    const proto::Currency currency = drawCurrency(resourceId);
    const proto::GlobalSettingTO& settings = call.world.settings();
    call.player.spend(currency, resourceId == "gems" ? settings.buyRandomCardGemCost : settings.buyRandomCardCoinCost);

    auto& cards = call.reply.respBuyRandomCardByResource.emplace().cards;
    // Only this first card joins the player's collection.
    cards.push_back(call.player.grantCard(drawHero(call, currency)));
    // The others are there to be shown: they are made with id 0 and not granted. They come from
    // the same draw, so one may equal the card that was won.
    while (cards.size() < CARDS_ON_THE_TABLE)
        cards.push_back(call.world.makeCard(0, drawHero(call, currency), 1));
}

void drawCardsInBulk(Call& call)
{
    const std::string& resourceId = call.request.reqBuyBulkRandomCardByResource->resourceId;
    const proto::Currency currency = drawCurrency(resourceId);
    const proto::GlobalSettingTO& settings = call.world.settings();
    call.player.spend(currency,
                      resourceId == "gems" ? settings.buyRandomBulkCardGemCost : settings.buyRandomBulkCardCoinCost);

    auto& cards = call.reply.respBuyBulkRandomCardByResource.emplace().cards;
    // Unlike in drawCard, each card here is granted. The draws are independent, so a hero can come
    // up more than once.
    while (std::ssize(cards) < settings.amountOfCardsToBuyInBulk)
        cards.push_back(call.player.grantCard(drawHero(call, currency)));
}

void buyEnergy(Call& call)
{
    const proto::ReqBuyEnergyByGems& request = *call.request.reqBuyEnergyByGems;
    require(request.energyAmount >= 0 && request.energyAmount <= call.player.profile().energy->maxCap,
            "the store cannot hold this much energy");
    // The price is worked out here again, and the game's figure is accepted only if it is the
    // same.
    require(request.spendingGems == rules::energyRefillPrice(request.energyAmount, call.world.settings()),
            "this is not the price of the energy");
    call.player.spend(proto::Currency::CurrencyGems, request.spendingGems);
    rules::Harvestable energy = call.player.energy();
    energy.topup(request.energyAmount);
    call.player.setEnergy(energy);
    // Read back from the profile after setEnergy, so the reply shows what the account now holds.
    call.reply.respBuyEnergyByGems.emplace().energy = call.player.profile().energy;
}

void refillTarot(Call& call)
{
    const proto::TarotTemplateTO& tarot = call.world.tarot(call.request.reqRefillTarot->tarotId);
    // The time it would take to regain the missing uses: with a rate of 30, a maximum of 5 and 2
    // left, that is 90. It must be taken before the used time is reset below.
    const double minutes = tarot.refillRate * (tarot.maxAmount - call.player.tarotUsesLeft(tarot.id));
    const int price = toInt(rules::FormulaExpression(*call.world.settings().gemCostPerTarot).calculate({minutes}));
    call.player.spend(proto::Currency::CurrencyGems, price);
    call.player.tarotUsedTime(tarot.id) = 0;
    call.reply.respRefillTarot.emplace().gems = price;
}

void buyProduct(Call& call)
{
    Player& player = call.player;
    const proto::ShopProductTO& product = call.world.product(call.request.reqBuyShopProduct->productId);
    if (product.hideInShop) {
        const auto sale = flashSaleAt(call.world.server(), player.now());
        // flashSaleAt may return a sale that is still to come, so its start has to be checked as
        // well. Products that are not hidden skip all this and can be bought at any time.
        requireByTheClock(sale && sale->startDateTime <= player.now() && contains(sale->inGameSaleItems, product.id),
                          product.id + " is not on sale");
    }
    const bool inCoins = product.currencyType == proto::ProductCurrencyType::ProductCurrencyType_Coins;
    player.spend(inCoins ? proto::Currency::CurrencyCoins : proto::Currency::CurrencyGems, product.price);

    auto& reply = call.reply.respBuyShopProduct.emplace();
    switch (product.productType) {
    case proto::ProductType::ProductType_QuickCombat:
    case proto::ProductType::ProductType_Stamina: reply.expiration = startPackage(player, product); break;
    case proto::ProductType::ProductType_Coins:
        reply.coinsAmount = static_cast<int>(product.amount);
        player.addCoins(*reply.coinsAmount);
        break;
    case proto::ProductType::ProductType_Cards:
        for (const auto& id : product.cardIds) {
            // The amount applies to each id: two ids with an amount of 3 give six cards.
            for (int copy = 0; copy < product.amount; ++copy)
                reply.cards.push_back(player.grantCard(id));
        }
        break;
    }
}

void findFlashSale(Call& call)
{
    auto& reply = call.reply.respCurrentOrNextFlashSale.emplace();
    // The sale may not have started yet; its start time tells. When there is none at all, the
    // field is left as it is.
    if (auto sale = flashSaleAt(call.world.server(), call.player.now()))
        reply.flashSale = std::move(*sale);
}

void listCardProducts(Call& call)
{
    auto& reply = call.reply.respShopCharacterCards.emplace();
    for (const auto& product : call.world.content().shopProductTO) {
        if (product.productType == proto::ProductType::ProductType_Cards)
            reply.shopProducts.push_back(product);
    }
}

void evolveCard(Call& call)
{
    const proto::ReqEvolveCharacter& request = *call.request.reqEvolveCharacter;
    Player& player = call.player;
    const int id = request.characterIdToEvolve;
    const proto::CardTemplateTO& base = call.world.card(player.card(id).refId);
    // Checked before any material or money is taken: the card must have a next stage and be at
    // exactly its maximum level.
    require(base.nextEvolutionCharacterCardId && player.card(id).level == base.maxLevel, base.id + " cannot evolve");

    takeMaterials(player, base, request);
    payForEvolution(player, base, request.currency);
    // The evolved card keeps its id and starts again at level 1, so whatever refers to the card by
    // id now finds the new stage.
    player.card(id) = call.world.makeCard(id, *base.nextEvolutionCharacterCardId, 1);
    // The card was replaced rather than granted, so the new stage is entered here. claimCollection
    // reads this list to tell what the player has owned.
    addOnce(player.tokens().ownedCardRefId, *base.nextEvolutionCharacterCardId);
    call.reply.respEvolveCharacter.emplace();
}

} // namespace tarrowind::devserver
