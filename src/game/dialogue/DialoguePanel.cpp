/*
 * Builds the panel from a dark background, a centred name row and a scrolling text area, then
 * turns touches into the tapped signal. The text box grows while it types, and its resized signal
 * keeps the scroll position at the newest line. A touch that scrolled the text is remembered until
 * the next one begins, so that reading back does not count as a tap.
 */
#include "game/dialogue/DialoguePanel.h"

#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/dialogue/DialogTextBox.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

DialoguePanel::DialoguePanel() : LayoutGroup(AnchorLayout{})
{
    setSize(DeviceHelper::gameWidth(), HEIGHT);
    addBackground();
    addName();
    addTextArea();
    addEventListener(TouchEvent::TOUCH, *this, [this](const TouchEvent& event) { onTouch(event); });
}

void DialoguePanel::addBackground()
{
    constexpr double BORDER_HEIGHT = 5;

    const auto background = make<Quad>(1, 1, 0x000000);
    background->setAlpha(0.8);
    setBackgroundSkin(background);
    addChild(LobbyAssets::manager().getScale3Image("speechContainerBorder", 10, 63))
        ->setSize(DeviceHelper::gameWidth(), BORDER_HEIGHT);
}

void DialoguePanel::addName()
{
    constexpr double TEXT_SIZE = 24;
    constexpr std::uint32_t GOLD = 0xF0D78E;

    _nameRow = addChild(make<LayoutGroup>(HorizontalLayout{.gap = 5, .verticalAlign = VerticalAlign::Middle}));
    _nameRow->addChild(LobbyAssets::manager().getImage("side-divider"));
    _nameLabel = _nameRow->addChild(
        make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), TEXT_SIZE, GOLD)));
    _nameRow->addChild(LobbyAssets::manager().getImage("side-divider"))->setScaleX(-1);
    // Stays hidden until setSpeakerName brings a name, so the two dividers never stand alone.
    _nameRow->setVisible(false);
    setLayoutData(*_nameRow, AnchorLayoutData{.top = 10, .horizontalCenter = 0});
}

void DialoguePanel::addTextArea()
{
    constexpr double TEXT_AREA_HEIGHT = 155;
    const double portraitRoom = DeviceHelper::isTablet() ? 255 : 315;

    _textArea = addChild(make<ScrollContainer>());
    _textArea->setHeight(TEXT_AREA_HEIGHT);
    _textArea->setHorizontalScrollPolicy(ScrollPolicy::Off);
    setLayoutData(*_textArea, AnchorLayoutData{.right = portraitRoom, .bottom = 0, .left = portraitRoom});

    _textBox = _textArea->addChild(make<DialogTextBox>());
    // The same width that the anchors leave to the scroll area: with a game width of 1000 and 315
    // kept free on each side, lines wrap at 370.
    _textBox->setWidth(DeviceHelper::gameWidth() - 2 * portraitRoom);
    _textBox->resized.add(*this, &DialoguePanel::showNewestText);
}

void DialoguePanel::setSpeakerName(const std::string& name)
{
    _nameLabel->setText(name);
    _nameRow->setVisible(!name.empty());
}

void DialoguePanel::showNewestText()
{
    // Text 200 high in the area of 155 scrolls to 45; text that fits would give a negative
    // position, so it is held at 0.
    _textArea->setVerticalScrollPosition(std::max(0.0, _textBox->height() - _textArea->height()));
}

void DialoguePanel::onTouch(const TouchEvent& event)
{
    if (event.getTouch(*this, TouchPhase::Began))
        _hasDragged = false;
    else if (event.getTouch(*this, TouchPhase::Moved))
        _hasDragged = _hasDragged || _textArea->isScrolling();
    else if (event.getTouch(*this, TouchPhase::Ended) && !_hasDragged)
        tapped.dispatch();
}

} // namespace tarrowind
