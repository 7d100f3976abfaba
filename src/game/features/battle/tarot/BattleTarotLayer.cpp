/*
 * Puts the player's tarot button and the marker of the enemies' card on screen, fades them with
 * the battle state and adds the effects of used cards as children. The two display objects sit in
 * member slots that stay null until addTarotUI fills them and turn null again in slideAway, so
 * code that walks the slots has to skip empty ones. Taps leave through tarotClickedSignal, and the
 * layer itself does not spend a card.
 */
#include "game/features/battle/tarot/BattleTarotLayer.h"

#include "engine/ui/controls/Button.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/events/TarotEvents.h"
#include "game/features/battle/tarot/effects/TarotActivatedEffect.h"
#include "game/features/battle/tarot/effects/TarotPassiveActivatedEffect.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

void BattleTarotLayer::addTarotUI(const TarotCard* npcTarot)
{
    if (const auto& card = signedInProfile().equippedTarotCard(); card && card->numCardsLeft() > 0)
        addButton(*card);
    if (npcTarot)
        addEnemyMarker();
}

void BattleTarotLayer::addButton(const TarotCard& card)
{
    constexpr std::uint32_t PRESSED_TINT = 0x898989;
    constexpr double PASSIVE_ALPHA = 0.5;

    const std::string texture = card.id() + "TarotBattle";
    const auto face = BattleAssets::manager().getImage(texture);
    // A second image of the same texture, so that the tint does not colour the normal face too.
    const auto pressedFace = BattleAssets::manager().getImage(texture);
    pressedFace->setColor(PRESSED_TINT);

    const auto button = make<Button>();
    button->setName("tarotButton");
    button->setDefaultSkin(face);
    button->setDownSkin(pressedFace);
    if (card.isActivated()) {
        // Starts transparent; the change to the BATTLE state fades it in.
        button->setAlpha(0);
    } else {
        // Dims the face and not the button, because onBattleStateChanged animates the button's own
        // alpha up to 1.0 and would undo a 0.5 set there.
        face->setAlpha(PASSIVE_ALPHA);
        button->setEnabled(false);
    }
    button->setPosition(MARGIN, DeviceHelper::gameHeight() - face->height() - MARGIN);
    button->onTriggered.add(*this, [this] { tarotClickedSignal.dispatch(); });
    _tarotButton = addChild(button);
}

void BattleTarotLayer::addEnemyMarker()
{
    _npcTarotImage = addChild(BattleAssets::manager().getImage("tarotEnemy"));
    _npcTarotImage->setName("enemyTarot");
    _npcTarotImage->setTouchable(false);
    _npcTarotImage->setPosition(DeviceHelper::gameWidth() - _npcTarotImage->width() - MARGIN,
                                DeviceHelper::gameHeight() - _npcTarotImage->height() - MARGIN);
}

void BattleTarotLayer::onBattleStateChanged(std::string_view state)
{
    const bool isFighting = state == BattleService::BATTLE;
    setTouchable(isFighting);
    for (const auto& object : {_tarotButton, _npcTarotImage}) {
        if (!object)
            continue;
        // A fade may still be running from the last state; without this, two animations could pull
        // the same alpha in opposite directions.
        AnimationClockController::removeAnimations(*object);
        AnimationClockController::animate(*object, FADE_TIME, {.alpha = isFighting ? 1.0 : 0.0});
    }
}

void BattleTarotLayer::addTarotEffect(const AddTarotEffectEvent& event)
{
    std::shared_ptr<TarotEffectBase> effect;
    if (event.tarot->id() == TarotCard::THE_EMPRESS)
        effect = make<TarotPassiveActivatedEffect>(event.tarot->id(), event.manager);
    else
        effect = make<TarotActivatedEffect>(event.tarot->id(), event.initDelay, event.manager);
    // Captures the callback and not the event, which is only a reference and may be gone when the
    // effect is ready.
    effect->ready.add(*this, [onEffectComplete = event.onEffectComplete] { (*onEffectComplete)(); });
    addChild(effect);

    if (event.usedByAI)
        slideAway(_npcTarotImage);
}

void BattleTarotLayer::removePlayerTarotButton()
{
    slideAway(_tarotButton);
}

void BattleTarotLayer::slideAway(std::shared_ptr<DisplayObject>& slot)
{
    // Emptying the slot first makes a second call a no-op, and keeps a later state change from
    // removing the animation whose end takes the object off the stage.
    const auto object = std::exchange(slot, nullptr);
    if (!object)
        return;
    object->setTouchable(false);
    AnimationClockController::removeAnimations(*object);
    AnimationClockController::animate(
        *object, FADE_TIME,
        {.y = DeviceHelper::gameHeight() - MARGIN, .alpha = 0, .onComplete = {*object, [gone = object.get()] {
                                                                                  gone->removeFromParent(true);
                                                                              }}});
}

void BattleTarotLayer::onDispose()
{
    _tarotButton = nullptr;
    _npcTarotImage = nullptr;
    tarotClickedSignal.removeAll();
    Container::onDispose();
}

} // namespace tarrowind
