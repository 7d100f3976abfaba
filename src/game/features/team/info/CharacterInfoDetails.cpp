/*
 * Builds one panel about a card, in one of three layouts chosen by the type string given at
 * construction. The skill and leader skill layouts share the same helpers: a header, an image
 * above it, a description hung below it and a footer at the bottom edge. The story layout puts a
 * scrolling text under the header instead, with an arrow that dims once the text is scrolled to
 * its end. The children are built in onInitialize(), from the card as it is at that moment, and
 * nothing here rebuilds them later.
 */
#include "game/features/team/info/CharacterInfoDetails.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/features/team/info/SkillDescription.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/LeaderSkillVO.h"
#include "game/model/cards/Skill.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/cards/SkillButtons.h"
#include "game/ui/theme/UITheme.h"

#include <numbers>

namespace tarrowind {

namespace {

TextRendererFactory detailsTextStyle(TextAlign align)
{
    return TextRenderUtils::createRenderer(FontHelper::ROBOTO_DESC(), 19, 0xC9CEDC, align, 3);
}

} // namespace

CharacterInfoDetails::CharacterInfoDetails(std::shared_ptr<CharacterCard> card, std::string detailsType, double width,
                                           double height)
    : SpriteBase(true, width, height), _card(std::move(card)), _detailsType(std::move(detailsType))
{
    setLayout(AnchorLayout{});
    setBackgroundSkin(make<Scale9Image>(UITheme::boxBorderTextures()));
}

void CharacterInfoDetails::onInitialize()
{
    // The ids are compared by content, and any string other than the two skill ids ends up as the
    // story.
    if (_detailsType == SKILL_DETAILS)
        buildSkill();
    else if (_detailsType == LEADER_SKILL_DETAILS)
        buildLeaderSkill();
    else
        buildStory();
}

void CharacterInfoDetails::buildSkill()
{
    const auto* skill = _card->skill();
    // A card without a skill still gets a header that says so, and the footer. The image and the
    // description are left out, as both read the skill.
    const auto header = addHeader(skill ? skill->skillName() : Localization::getText("noSkill"), HEADER_UNDER_IMAGE);
    if (skill) {
        const auto image = make<SkillImageButton>();
        image->setSkill(skill->id());
        addSkillImage(image);
        addDescription(SkillDescription::of(*skill), header);
    }
    addFooter("skill");
}

void CharacterInfoDetails::buildLeaderSkill()
{
    const auto* skill = _card->leaderSkill();
    const auto header = addHeader(skill ? skill->name() : Localization::getText("noLeaderSkill"), HEADER_UNDER_IMAGE);
    if (skill) {
        const auto image = make<LeaderSkillImageButton>();
        image->setName("leaderSkillImage");
        image->setSkill(skill->id());
        addSkillImage(image);
        // This text is looked up and used as it stands, whereas buildSkill() has numbers filled in
        // by SkillDescription.
        addDescription(Localization::getText(skill->description()), header);
    }
    addFooter("leaderSkill");
}

void CharacterInfoDetails::buildStory()
{
    const auto header = addHeader(_card->name(), MARGIN);

    _story = addChild(make<ScrollContainer>(
        VerticalLayout{.paddingRight = MARGIN, .paddingLeft = MARGIN, .horizontalAlign = HorizontalAlign::Justify}));
    _story->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // With the header as top anchor, the story starts 12 below the name however tall that is. The
    // 48 at the bottom keeps a strip free for the arrow, which stands 12 above the edge.
    setLayoutData(*_story,
                  AnchorLayoutData{.top = 12, .right = 0, .bottom = 48, .left = 0, .topAnchorDisplayObject = header});
    // The template's story id is optional, so it is tested before it is dereferenced.
    const auto& storyId = _card->cardTemplate().description;
    createLabel(detailsTextStyle(TextAlign::Justify), &_story->content())
        ->setText(storyId ? Localization::getText(*storyId) : "");

    _moreArrow = addChild(make<LayoutGroup>(AnchorLayout{}));
    _moreArrow->setName("moreArrow");
    _moreArrow->setTouchable(false);
    setLayoutData(*_moreArrow, AnchorLayoutData{.bottom = 12, .horizontalCenter = 0});
    const auto arrow = _moreArrow->addChild(LobbyAssets::manager().getImage("swap-for-arrow-right"));
    // A quarter turn, so that the arrow pointing right points down, the way the text goes on.
    arrow->setRotation(std::numbers::pi / 2);
    setLayoutData(*arrow, centerInParent());

    // Both handlers use _moreArrow, so they are connected after it exists. The first update waits
    // until the container is complete, because the scroll range depends on its content; later ones
    // follow each finished scroll.
    _story->creationComplete.add(*this, &CharacterInfoDetails::updateMoreArrow);
    _story->scrollCompleted.add(*this, &CharacterInfoDetails::updateMoreArrow);
}

void CharacterInfoDetails::updateMoreArrow()
{
    // With a maximum of 200, position 150 leaves the arrow lit and position 200 dims it. If both
    // are 0, there is nothing to scroll and it is dimmed from the start.
    const bool hasMore = _story->verticalScrollPosition() < _story->maxVerticalScrollPosition();
    setIsEnabled(_moreArrow, hasMore, UITheme::HALF_BRIGHTNESS_FILTER());
}

void CharacterInfoDetails::addSkillImage(const std::shared_ptr<Button>& image)
{
    // The image starts at 40 and the header at HEADER_UNDER_IMAGE, 160, so an image taller than
    // 120 would run into the title.
    setLayoutData(*addChild(image), AnchorLayoutData{.top = 40, .horizontalCenter = 0});
}

std::shared_ptr<Label> CharacterInfoDetails::addHeader(std::string text, double top)
{
    auto header = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 27));
    header->setText(std::move(text));
    setLayoutData(*header, AnchorLayoutData{.top = top, .right = MARGIN, .left = MARGIN});
    return header;
}

void CharacterInfoDetails::addDescription(std::string text, const std::shared_ptr<Label>& header)
{
    const auto description = createLabel(detailsTextStyle(TextAlign::Center));
    description->setText(std::move(text));
    setLayoutData(*description,
                  AnchorLayoutData{.top = 10, .right = MARGIN, .left = MARGIN, .topAnchorDisplayObject = header});
}

void CharacterInfoDetails::addFooter(const char* textId)
{
    const auto footer = addChild(make<Label>(MenuParts::captionStyle(), Localization::getText(textId)));
    setLayoutData(*footer, AnchorLayoutData{.bottom = 12, .horizontalCenter = 0});
    const auto divider = addChild(LobbyAssets::manager().getImage("horizontal-divider"));
    // Anchored to the footer with no gap, the divider rests directly on top of the caption.
    setLayoutData(*divider, AnchorLayoutData{.bottom = 0, .horizontalCenter = 0, .bottomAnchorDisplayObject = footer});
}

} // namespace tarrowind
