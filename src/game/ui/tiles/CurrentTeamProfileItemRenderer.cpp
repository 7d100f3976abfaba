/*
 * Shows a slot of the current team at reduced size, with a button for taking its card out.
 * Everything visible sits in one scaled container, so the face, border and button keep their
 * places relative to each other. A tap on the slot selects it and dispatches a bubbling event,
 * while the button goes through `onTriggered`.
 */
#include "game/ui/tiles/CurrentTeamProfileItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/tiles/CardFace.h"
#include "game/ui/tiles/SelectionBorder.h"

namespace tarrowind {

CurrentTeamProfileItemRenderer::CurrentTeamProfileItemRenderer()
{
    setLayout(AnchorLayout{});
    // Leaves room for the border above and below: (144 + 2 * 5) * 0.7 = 107.8. `SIZE` is this
    // class's own number here, not the width and height pair of `CardFace`.
    setHeight((SIZE + 2 * SelectionBorder::OUTSET) * SCALE);

    const auto content = addChild(make<LayoutGroup>(AnchorLayout{}));
    content->setSize(CardFace::SIZE.width, SIZE);
    content->setScale(SCALE);
    setLayoutData(*content, centerInParent());
    _face = content->addChild(make<CardFace>());
    _border = content->addChild(make<SelectionBorder>());

    const auto& lobby = LobbyAssets::manager();
    _removeButton = content->addChild(make<Button>());
    _removeButton->setDefaultSkin(lobby.getImage("button_removeFromTeam"));
    _removeButton->setDownSkin(lobby.getImage("button_removeFromTeamPressed"));
    setLayoutData(*_removeButton, AnchorLayoutData{.top = -4, .right = -28});
    _removeButton->onTriggered.add(*this, [this] {
        setSelected(true);
        onTriggered.dispatch();
    });
    // A tap on the button is none on the slot, which by then shows another card.
    _removeButton->addEventListener(TouchEvent::TOUCH, *this, [](const TouchEvent& event) { event.stopPropagation(); });
}

void CurrentTeamProfileItemRenderer::commitData()
{
    const auto number = std::to_string(index() + 1);
    setName("currentSlot" + number);
    _removeButton->setName("removeFromSlot" + number);

    // An empty slot has nothing to remove, so its button is hidden.
    _removeButton->setVisible(data().card != nullptr);
    if (data().card)
        _face->showCard(*data().card, index() == 0);
    else
        _face->showBlank("empty-txt-thumb");
}

void CurrentTeamProfileItemRenderer::onTap()
{
    setSelected(true);
    // Despite its name, the event goes out on the first tap too, provided the slot is selected
    // afterwards.
    if (isSelected())
        dispatchEvent(Event(ALREADY_SELECTED, Event::BUBBLES));
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
}

void CurrentTeamProfileItemRenderer::onSelectedChanged()
{
    // Unlike `CharacterProfileItemRenderer`, this one doesn't look for a card, so an empty slot
    // flashes as well.
    if (isSelected())
        _border->startFlashing();
    else
        _border->stopFlashing();
}

} // namespace tarrowind
