/*
 * Places a race between two sides: on the left the race it is weak against, on the right the one
 * it is strong against. The constructor looks both up in the content's damage bonuses, and
 * `onInitialize()` builds the row from what was found. A race that is its own strength and
 * weakness gets a single line of text instead.
 */
#include "game/ui/controls/cards/RaceStrengthAndWeakness.h"

#include "base/Unicode.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "proto/Races.h"

namespace tarrowind {

RaceStrengthAndWeakness::RaceStrengthAndWeakness(const std::string& race) : SpriteBase(false, 0, 0)
{
    const auto& content = GameContent::instance();
    const auto own = RaceEnum::stringToEnum(race);
    // Keeps the enum's spelling rather than the argument's, as this id is compared and drawn
    // later.
    _race = own.raceStr();
    // An entry gives `attacker` a bonus against `bonus.opponent`, so it is read both ways: an
    // entry from A to B makes B the strength of A, and A the weakness of B.
    for (const auto& [attacker, bonus] : content.raceDamageBonusTO()) {
        if (attacker == own)
            _strongAgainst = content.hold(content.getRaceTO(bonus.opponent.raceStr()));
        // If several attackers have a bonus against this race, the first one found is kept.
        if (bonus.opponent == own && !_weakAgainst)
            _weakAgainst = content.hold(content.getRaceTO(attacker.raceStr()));
    }
}

void RaceStrengthAndWeakness::onInitialize()
{
    setLayout(
        HorizontalLayout{.gap = 8, .horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle});
    // The null check comes first because the id is read through the pointer right after it.
    if (_strongAgainst && _strongAgainst->id == _race && _weakAgainst == _strongAgainst) {
        addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), TEXT_SIZE),
                             Localization::getText("raceNoWeakness")));
        return;
    }

    const auto& lobby = LobbyAssets::manager();
    const auto centre = make<LayoutGroup>(AnchorLayout{});
    centre->setBackgroundSkin(lobby.getImage("raceContainer"));
    setLayoutData(*centre->addChild(makeSymbol(_race)), centerInParent());

    // The order of these calls is the order on screen, from left to right.
    const auto weakSide = addChild(makeSide(_weakAgainst.get(), "raceWeakAgainst", true));
    addChild(lobby.getImage("doubleArrow"));
    addChild(centre);
    addChild(lobby.getImage("doubleArrow"));
    const auto strongSide = addChild(makeSide(_strongAgainst.get(), "raceStrongAgainst", false));

    // Equal sides keep the race itself in the middle.
    const double sideWidth = std::max(weakSide->width(), strongSide->width());
    // With sides 140 and 180 wide, both become 180. The inward alignment keeps the contents of the
    // widened side next to its arrow.
    weakSide->setWidth(sideWidth);
    strongSide->setWidth(sideWidth);
}

std::shared_ptr<DisplayObject> RaceStrengthAndWeakness::makeSymbol(const std::string& race)
{
    auto symbol = make<RaceSymbol>();
    symbol->setRace(race);
    symbol->setScale(SYMBOL_SCALE);
    return symbol;
}

std::shared_ptr<LayoutGroup> RaceStrengthAndWeakness::makeSide(const proto::RaceTO* race, const char* titleId,
                                                               bool isLeft)
{
    // Contents lean towards the middle: the left side aligns right, and the right side aligns
    // left.
    const auto inward = isLeft ? HorizontalAlign::Right : HorizontalAlign::Left;
    auto side = make<LayoutGroup>(
        HorizontalLayout{.gap = 10, .horizontalAlign = inward, .verticalAlign = VerticalAlign::Middle});
    // Without a race the side is an empty group, which still gets the other side's width.
    if (race) {
        const auto texts = side->addChild(make<LayoutGroup>(VerticalLayout{.horizontalAlign = inward}));
        texts->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_ITALIC_DESC(), TEXT_SIZE),
                                    Localization::getText(titleId)));
        texts->addChild(
            make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), TEXT_SIZE, race->colourKey),
                        toUpperCase(race->id)));
        // Index 1 comes after the texts and index 0 before them, so the symbol is next to the
        // middle on either side.
        side->addChildAt(makeSymbol(race->id), isLeft ? 1 : 0);
    }
    // Laid out now, because the caller reads the width straight away.
    side->validate();
    return side;
}

} // namespace tarrowind
