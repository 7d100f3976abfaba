/*
 * Shows which races the player can get, as a strip of symbols that are enabled or disabled, and
 * wraps the same strip in a popup with an explanation. A race counts as available when at least
 * one location that unlocks it is open to the player. The strip works this out when it is
 * initialized, from the game's content and the signed-in player, and keeps the result for
 * isAvailable. Strip and popup share the title's text and style rules, but not its sizes.
 */
#include "game/features/draws/AvailableRaces.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/utils/StringUtils.h"
#include "proto/Locations.h"

#include <fmt/format.h>

#include <algorithm>

namespace tarrowind {

namespace {

// Writes one style rule per class: titleStyle(20, 19) gives "normal" the size 20 and "small" the
// size 19. The doubled braces in the pattern come out as single ones.
std::string titleStyle(double normalSize, double smallSize)
{
    const auto rule = [](std::string_view name, double size) {
        return fmt::format(".{}{{font-family: {}; font-size: {}; color: #ffffff; text-align: center}}", name,
                           FontHelper::FRONTENAC_BOLD(), size);
    };
    return rule("normal", normalSize) + rule("small", smallSize);
}

std::string titleText()
{
    // The class names must match those in titleStyle, or the spans would go without their font and
    // size.
    return StringUtils::format(Localization::getText("availableRacesBoxTitle"),
                               StringUtils::generateClassSpanStrings({"small", "normal"}));
}

} // namespace

// Returns the races in the order of raceOrder, each with a flag that starts as false and is raised
// by the first open location that unlocks it. With races A and B, a locked location for A and an
// open one for B, the result is A false, B true.
std::vector<std::pair<std::string, bool>>
AvailableRaces::findAvailable(std::span<const proto::Text> raceOrder,
                              const std::vector<const proto::LocationTO*>& locations,
                              const std::function<bool(const proto::LocationTO&)>& isLocked)
{
    std::vector<std::pair<std::string, bool>> races;
    for (const auto& race : raceOrder)
        races.emplace_back(race, false);
    for (const auto* location : locations) {
        // The lock is asked about only for locations that unlock a race.
        if (!location->raceUnlock || isLocked(*location))
            continue;
        const auto found = std::ranges::find(races, *location->raceUnlock, &std::pair<std::string, bool>::first);
        // A race that raceOrder does not name is passed over, so a location cannot add an entry to
        // the result.
        if (found != races.end())
            found->second = true;
    }
    return races;
}

AvailableRaces::AvailableRaces() : SpriteBase(false, WIDTH, HEIGHT)
{
    setLayout(AnchorLayout{});
}

// A race that is not in the map counts as unavailable. The map is filled in onInitialize, so
// before that the answer is false for any race.
bool AvailableRaces::isAvailable(const std::string& race) const
{
    const auto found = _availability.find(race);
    return found != _availability.end() && found->second;
}

void AvailableRaces::onInitialize()
{
    addBackground();

    const auto& content = GameContent::instance();
    // Holds pointers to the content's own locations and is used within this method alone; nothing
    // is copied or owned.
    std::vector<const proto::LocationTO*> locations;
    for (const auto& [id, location] : content.getAllNormalLocations())
        locations.push_back(location);
    const GamePlayer& player = signedInPlayer();
    const auto races = findAvailable(content.getRaces(), locations, [&player](const proto::LocationTO& location) {
        return player.isMapLocked(location.id);
    });

    const auto row = addChild(make<LayoutGroup>(HorizontalLayout{.gap = 5, .verticalAlign = VerticalAlign::Middle}));
    for (const auto& [race, available] : races) {
        _availability[race] = available;
        auto symbol = make<RaceSymbol>();
        symbol->setName("availableRace:" + race);
        symbol->setRace(race);
        symbol->setEnabled(available);
        _symbols.push_back(row->addChild(std::move(symbol)));
    }

    // Read once, while the strip is built, so the flag must be set before the strip is
    // initialized. Without the title the row of symbols takes the middle.
    if (!_showRacesAvailableText) {
        setLayoutData(*row, centerInParent());
        return;
    }
    const auto title = addChild(make<Label>(TextRenderUtils::createHtmlRenderer(titleStyle(20, 19)), titleText()));
    setLayoutData(*title, AnchorLayoutData{.left = 10, .verticalCenter = 0});
    setLayoutData(*row, AnchorLayoutData{.left = 5, .verticalCenter = 0, .leftAnchorDisplayObject = title});
}

void AvailableRaces::addBackground()
{
    // Two quads side by side make the fade, since alpha runs evenly between a quad's corners. Each
    // half has its outer corners at 0 and leaves the inner ones as they are, so the halves meet
    // without a seam.
    for (const bool isLeft : {true, false}) {
        const auto half = make<Quad>(WIDTH / 2, HEIGHT, 0x000000);
        // Transparent at the strip's ends, opaque in its middle.
        const double outer = 0;
        half->setVertexAlpha(isLeft ? Quad::TopLeft : Quad::TopRight, outer);
        half->setVertexAlpha(isLeft ? Quad::BottomLeft : Quad::BottomRight, outer);
        half->setX(isLeft ? 0 : WIDTH / 2);
        // The half is placed by its x, and the anchor layout must not move it.
        setIncludeInLayout(*half, false);
        addChild(half);
    }
    for (const bool isTop : {true, false}) {
        const auto line = addChild(EmbeddedAssets::manager().getImage("fadingLine"));
        line->setWidth(WIDTH);
        // One line along the top edge and one along the bottom, both over the full width.
        setLayoutData(*line, isTop ? AnchorLayoutData{.top = 0, .left = 0} : AnchorLayoutData{.bottom = 0, .left = 0});
    }
}

AvailableRacesInfoPopUp::AvailableRacesInfoPopUp() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT)
{
    setBackground();
}

// The parts hang from one another: the title starts at 70 and is 110 high, so the strip starts at
// 70 + 110 + 15 = 195, and the message 15 below the strip. Moving the title moves all three.
void AvailableRacesInfoPopUp::onInitialize()
{
    const auto title = addChild(make<Label>(TextRenderUtils::createHtmlRenderer(titleStyle(52, 29)), titleText()));
    title->setHeight(110);
    // The popup is tall for so little; the content sits nearer its middle.
    setLayoutData(*title, AnchorLayoutData{.top = 70, .right = 20, .left = 20});

    auto strip = make<AvailableRaces>();
    // Set before the strip is added, because its onInitialize reads the flag. The popup has a
    // larger title of its own.
    strip->setShowRacesAvailableText(false);
    addChild(strip);
    setLayoutData(*strip, AnchorLayoutData{.top = 15, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    const auto message = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), 24));
    message->setText(Localization::getText("availableRacesInfoPopUpMessageText"));
    // Ten more than it measures, so that nothing of the last line is cut.
    message->setPadding({.bottom = 10});
    setLayoutData(*message, AnchorLayoutData{.top = 15, .right = 30, .left = 30, .topAnchorDisplayObject = strip});

    addCloseButton(25);
}

} // namespace tarrowind
