/*
 * Lays out a heading above a scrolling text and refills both for each topic given to setData().
 * onInitialize() creates the labels that setUpLayout() and setData() write to, so it has to run
 * before either of them.
 */
#include "game/features/settings/rules/GameBibleContent.h"

#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "proto/Texts.h"

namespace tarrowind {

GameBibleContent::GameBibleContent(double width, double height) : SpriteBase(true, width, height)
{
    setLayout(AnchorLayout{});
}

void GameBibleContent::onInitialize()
{
    const auto background = addChild(LobbyAssets::manager().getScale9Image("ganeBibleBg", 20, 20, 20, 20));
    setLayoutData(*background, AnchorLayoutData{.top = 0, .right = 0, .bottom = 0, .left = 0});

    _heading = addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 28)));
    _heading->setName("ruleHeading");
    setLayoutData(*_heading, AnchorLayoutData{.top = PADDING, .left = PADDING});

    _textArea = addChild(make<ScrollContainer>(VerticalLayout{}));
    _textArea->setName("ruleTextArea");
    _textArea->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _textArea->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedWhenScrollable);
    setLayoutData(*_textArea, AnchorLayoutData{.top = TEXT_TOP, .right = PADDING, .bottom = PADDING, .left = PADDING});
    // Placed in the scroll container's content, not on the panel itself, so that it moves with the
    // scrolling.
    _text = createLabel(TextRenderUtils::createRenderer(FontHelper::ROBOTO_DESC(), 20), &_textArea->content());
    _text->setName("ruleText");
}

void GameBibleContent::setUpLayout()
{
    // Room for the bar is kept whether or not it shows, so its coming does not rewrap the text. A
    // panel 550 wide gives 550 - 44 - 22 = 484.
    _text->setWidth(width() - 2 * PADDING - SCROLL_BAR_ROOM);
}

void GameBibleContent::setData(const proto::GameBibleDataTO& topic)
{
    _heading->setText(Localization::getText(topic.id));
    _text->setText(Localization::getText(topic.textId));
    // A scroll still running from the previous topic could otherwise carry the new text away from
    // the top.
    _textArea->stopScrolling();
    _textArea->setVerticalScrollPosition(0);
}

} // namespace tarrowind
