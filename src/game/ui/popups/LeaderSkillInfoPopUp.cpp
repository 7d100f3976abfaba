/*
 * Explains a leader skill with two independent chains of parts. Picture, name and description run
 * down from the top edge, while the explanation and its heading are built up from the bottom edge.
 * The constructor looks the skill up and holds it, and `onInitialize()` later reads the texts from
 * it.
 */
#include "game/ui/popups/LeaderSkillInfoPopUp.h"

#include "base/Unicode.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/LeaderSkillVO.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/controls/cards/SkillButtons.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

// The id is a view that this class does not keep. The popup holds the skill itself instead, so
// `onInitialize()` needs no second lookup.
LeaderSkillInfoPopUp::LeaderSkillInfoPopUp(std::string_view leaderSkillId)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT),
      _leaderSkill(GameContent::instance().hold(GameContent::instance().getLeaderSkill(leaderSkillId)))
{
    setBackground();
}

void LeaderSkillInfoPopUp::onInitialize()
{
    const auto picture = addChild(make<SkillButtonImageBase>());
    picture->setSkill(_leaderSkill->id());
    picture->setScale(1.2);
    setLayoutData(*picture, AnchorLayoutData{.top = 95, .horizontalCenter = 0});

    const auto name = addText(_leaderSkill->name(), FontHelper::FRONTENAC_BOLD_DESC(), 22, TextRenderUtils::WHITE);
    name->setSize(150, 75);
    setLayoutData(*name, AnchorLayoutData{.top = 10, .horizontalCenter = 0, .topAnchorDisplayObject = picture});

    // The skill's description is a key for the localization, whereas its name above is shown as it
    // stands.
    const auto description =
        addText(Localization::getText(_leaderSkill->description()), FontHelper::FRONTENAC_DESC(), 20, LIGHT_GREY);
    setLayoutData(
        *description,
        AnchorLayoutData{.top = 0, .right = SIDE_MARGIN, .left = SIDE_MARGIN, .topAnchorDisplayObject = name});

    // The explanation is placed before its heading, because the heading is anchored to it. With a
    // height of 575, the heading's lower edge comes to 575 - 5 - 75 - 10 = 485.
    const auto explanation = addText(Localization::getText("leaderSkillInfoPopUpLeaderSkillDescription"),
                                     FontHelper::ROBOTO_DESC(), 20, UITheme::GREY);
    explanation->setHeight(75);
    setLayoutData(*explanation, AnchorLayoutData{.right = SIDE_MARGIN, .bottom = 5, .left = SIDE_MARGIN});

    const auto heading =
        addText(toUpperCase(Localization::getText("leaderSkill")), FontHelper::ROBOTO_ITALIC_DESC(), 22, UITheme::GREY);
    heading->setWidth(325);
    setLayoutData(*heading,
                  AnchorLayoutData{.bottom = 10, .horizontalCenter = 0, .bottomAnchorDisplayObject = explanation});

    addCloseButton(25);
}

// Sets font, size, colour and text, and leaves the label's size and place to the caller.
std::shared_ptr<Label> LeaderSkillInfoPopUp::addText(std::string text, FontDescription font, double size,
                                                     std::uint32_t color)
{
    auto label = createLabel(TextRenderUtils::createCenteredRenderer(std::move(font), size, color));
    label->setText(std::move(text));
    return label;
}

} // namespace tarrowind
