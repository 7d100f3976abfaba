/*
 * Explains a card in three sections, the stars and the class side by side in the upper half and
 * the race across the lower. Each has a title, the thing itself and a description, which
 * addSection() builds while its callers only place the result. The dividers come first, because
 * the race section hangs from the ornament where they meet.
 */
#include "game/features/team/popups/CharacterDetailsInfoPopUp.h"

#include "base/Unicode.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/cards/RaceStrengthAndWeakness.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/theme/UITheme.h"

#include <numbers>

namespace tarrowind {

CharacterDetailsInfoPopUp::CharacterDetailsInfoPopUp(std::shared_ptr<CharacterCard> card)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _card(std::move(card))
{
}

void CharacterDetailsInfoPopUp::onInitialize()
{
    // The order counts: the background goes under everything else, and addDividers() sets _centre,
    // which setRaceLayout() uses as its anchor.
    setBackground();
    addDividers();
    setStarsLayout();
    setClassLayout();
    setRaceLayout();

    addCloseButton(20);
}

void CharacterDetailsInfoPopUp::addDividers()
{
    const auto& lobby = LobbyAssets::manager();
    const auto across = addChild(lobby.getImage("vertical-divider"));
    // The image is upright and is turned by a quarter below, so its height becomes the line's
    // length across. That is why it is taken from the popup's width, less a margin at either end.
    across->setHeight(NEW_POP_UP_WIDTH - 2 * MARGIN);
    across->setRotation(std::numbers::pi / 2);
    setLayoutData(*across, centerInParent());

    const auto upright = addChild(lobby.getImage("vertical-divider"));
    _centre = addChild(lobby.getImage("border-deco"));
    setLayoutData(*_centre, centerInParent());
    // This line runs from the top margin down to the ornament and stops there, since only the
    // upper half is split in two.
    setLayoutData(
        *upright,
        AnchorLayoutData{.top = MARGIN, .bottom = 0, .horizontalCenter = 0, .bottomAnchorDisplayObject = _centre});
}

std::shared_ptr<LayoutGroup> CharacterDetailsInfoPopUp::addSection(const std::string& topic,
                                                                   const std::shared_ptr<DisplayObject>& subject)
{
    auto section = addChild(make<LayoutGroup>(VerticalLayout{.gap = 2, .horizontalAlign = HorizontalAlign::Center}));
    // The topic is the stem of two text keys: "stars" reads "starsTitle" and "starsDescription". A
    // new topic needs both texts.
    section->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 28, 0xF0D78E),
                                  Localization::getText(topic + "Title")));

    const auto holder = section->addChild(make<LayoutGroup>(HorizontalLayout{.verticalAlign = VerticalAlign::Middle}));
    // A fixed height for the subject, whatever its own size, keeps the descriptions of the stars
    // and the class level with each other.
    holder->setHeight(SUBJECT_HEIGHT);
    holder->addChild(subject);

    const auto description =
        createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 19, 0xC9CEDC), section.get());
    description->setText(Localization::getText(topic + "Description"));
    // The description takes the section's full width, which the callers fix by anchoring it left
    // and right.
    setLayoutData(*description, VerticalLayoutData{.percentWidth = 100});
    return section;
}

void CharacterDetailsInfoPopUp::setStarsLayout()
{
    const auto stars = make<RarityContainer>("star", true);
    stars->setFromCardTemplateTO(_card->cardTemplate());
    stars->setScale(1.4);
    // The right edge stays MARGIN, 36, short of the popup's middle. setClassLayout() mirrors this
    // on the other side, so 72 lie between the two sections.
    setLayoutData(*addSection("stars", stars),
                  AnchorLayoutData{.top = MARGIN, .right = NEW_POP_UP_WIDTH / 2 + MARGIN, .left = MARGIN});
}

void CharacterDetailsInfoPopUp::setClassLayout()
{
    const auto name = make<Label>(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer,
                                  toUpperCase(Localization::getText(_card->cardTemplate().job)));
    setLayoutData(*addSection("class", name),
                  AnchorLayoutData{.top = MARGIN, .right = MARGIN, .left = NEW_POP_UP_WIDTH / 2 + MARGIN});
}

void CharacterDetailsInfoPopUp::setRaceLayout()
{
    const auto race = _card->race().raceStr();
    const auto symbol = make<RaceSymbol>();
    symbol->setRace(race);
    setLayoutData(*addSection("race", symbol),
                  AnchorLayoutData{.top = 4, .right = MARGIN, .left = MARGIN, .topAnchorDisplayObject = _centre});
    // This belongs to the popup and not to the race section, so it stays at the bottom edge
    // however long the description above is.
    setLayoutData(*addChild(make<RaceStrengthAndWeakness>(race)),
                  AnchorLayoutData{.bottom = MARGIN, .horizontalCenter = 0});
}

} // namespace tarrowind
