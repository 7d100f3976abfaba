/*
 * Runs one choice of a fighter by touch, from the prompt to the signal targetSelected.
 * selectTargets shows the layer and subscribes to frames and to the parent's touches through
 * _choice; onTouch then finds the candidate under a finger, moves the marker to it and reports it
 * on release. endChoice undoes all of this, whether a fighter was picked or stopSelection was
 * called. The marker hangs on a fighter's graphic rather than on this layer, so it has its own
 * clean-up.
 */
#include "game/features/battle/gestures/BattleSkillSelectLayer.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/movies/Movie.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/battle/Character.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/utils/StringUtils.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

std::string promptStyleSheet()
{
    std::string css;
    // These class names must match the ones selectTargets passes to generateClassSpanStrings, or
    // the words lose their font and colour.
    for (const auto& [name, color] : {std::pair{"normal", "#ffffff"}, {"ally", "#72a9db"}, {"enemy", "#dd6868"}}) {
        css += fmt::format(".{} {{ font-family: {}; font-size: 35; text-align: center; color: {}; }}", name,
                           FontHelper::FRONTENAC_BOLD(), color);
    }
    return css;
}

} // namespace

BattleSkillSelectLayer::BattleSkillSelectLayer()
{
    setVisible(false);
    setLayout(AnchorLayout{});
    addChild(make<Quad>(width(), height(), 0x000000))->setAlpha(0.65);

    _label = createLabel(TextRenderUtils::createHtmlRenderer(promptStyleSheet()));
    _label->setWidth(LABEL_WIDTH);
    setLayoutData(*_label, AnchorLayoutData{.top = 85, .horizontalCenter = 0});

    const auto addLine = [this](const AnchorLayoutData& place) {
        const auto line = addChild(EmbeddedAssets::manager().getImage("fadingLine"));
        line->setWidth(LABEL_WIDTH);
        setLayoutData(*line, place);
    };
    // The upper line ends 4 above the prompt; the lower one starts 7 above its last edge, over its foot.
    addLine({.bottom = 4, .horizontalCenter = 0, .bottomAnchorDisplayObject = _label});
    addLine({.top = -7, .horizontalCenter = 0, .topAnchorDisplayObject = _label});
}

std::shared_ptr<Movie> BattleSkillSelectLayer::makeMarker()
{
    auto marker = BattleAssets::manager().createAnimationMovieInstance("battleAnimationAssets", "selectIcon");
    marker->setScale(SELECTION_ANIMATION_SCALE);
    // The marker sits inside the very graphic that candidateUnder hit-tests, so it must not take
    // touches itself.
    marker->setTouchable(false);
    return marker;
}

void BattleSkillSelectLayer::selectTargets(Characters candidates, bool isEnemySelect)
{
    const auto prompt =
        Localization::getText(isEnemySelect ? "battleSkillSelectTargetEnemy" : "battleSkillSelectTargetAlly");
    _label->setText(StringUtils::format(prompt, StringUtils::generateClassSpanStrings({"normal", "enemy", "ally"})));
    _possibleTargets = std::move(candidates);

    setVisible(true);
    setAlpha(0);
    mainScheduler().tween(*this, 0.2, {.alpha = 1});

    // The marker's movie is advanced by hand, and looked up anew each frame, so a replacement made
    // by moveMarkerTo plays too.
    enterFrame().add(_choice, [this](double seconds) { _selectionImg->advanceTime(seconds); });
    if (parent())
        parent()->addEventListener(TouchEvent::TOUCH, _choice, [this](const TouchEvent& event) { onTouch(event); });
}

void BattleSkillSelectLayer::stopSelection()
{
    endChoice();
    // A listener left over would answer the next choice, which may be for another skill or a tarot
    // card.
    targetSelected.removeAll();
}

void BattleSkillSelectLayer::onTouch(const TouchEvent& event)
{
    const auto fighter = candidateUnder(event);
    moveMarkerTo(fighter.get());

    // _currentTouchId may still name a finger that has slid off its candidate. Lifting it there
    // forgets the finger and the choice goes on. While no finger is remembered, nothing matches
    // and the marker alone is updated.
    const auto touch = std::ranges::find(event.touches, _currentTouchId, &Touch::id);
    if (touch == event.touches.end() || touch->phase != TouchPhase::Ended)
        return;
    _currentTouchId.reset();
    if (fighter) {
        // Ended before the signal goes out, so a listener can start a new choice without having it
        // cleared here. The local pointer keeps the fighter after the candidates are dropped.
        endChoice();
        targetSelected.dispatch(fighter);
    }
}

std::shared_ptr<Character> BattleSkillSelectLayer::candidateUnder(const TouchEvent& event)
{
    for (const Touch& touch : event.touches) {
        // Only fingers that go down, move or lift count; one that rests doesn't pick a fighter.
        // Where graphics overlap, the earlier candidate wins.
        if (touch.phase == TouchPhase::Hover || touch.phase == TouchPhase::Stationary)
            continue;
        for (const auto& candidate : _possibleTargets) {
            if (auto& graphic = *candidate->graphic(); graphic.hitTest(touch.locationIn(graphic))) {
                _currentTouchId = touch.id;
                return candidate;
            }
        }
    }
    return nullptr;
}

void BattleSkillSelectLayer::moveMarkerTo(const Character* fighter)
{
    // The marker is only lent to a graphic, and goes with it if the fighter is destroyed meanwhile.
    if (_selectionImg->isDisposed())
        _selectionImg = makeMarker();

    auto& marker = *_selectionImg;
    if (fighter && marker.parent() != fighter->graphic().get()) {
        // Index 0 puts the marker behind the rest of the graphic.
        fighter->graphic()->addChildAt(_selectionImg, 0);
        marker.setAlpha(0);
        // A fade-out still running would end by detaching the marker from its new fighter.
        mainScheduler().removeTweens(marker);
        // A fade lowers alpha below 1, so further touches beside the candidates don't start
        // another.
        mainScheduler().tween(marker, 0.25, {.scale = SELECTION_ANIMATION_SCALE, .alpha = 1});
    } else if (!fighter && marker.parent() && marker.alpha() == 1) {
        mainScheduler().tween(marker, 0.5,
                              {.alpha = 0, .onComplete = {marker, [&marker] { marker.removeFromParent(); }}});
    }
}

void BattleSkillSelectLayer::zoomMarkerOut()
{
    auto& marker = *_selectionImg;
    if (!marker.parent())
        return;

    const auto detach = [&marker] {
        // Back to 1, so that on the next fighter the marker grows from 1 to 1.3 as it fades in.
        marker.setScale(1);
        marker.removeFromParent();
    };
    // Full alpha first, so a marker caught halfway through a fade still shows its farewell as it
    // grows to 2.
    marker.setAlpha(1);
    mainScheduler().removeTweens(marker);
    mainScheduler().tween(marker, 0.5, {.scale = 2, .alpha = 0, .onComplete = {marker, detach}});
}

// Leaves targetSelected alone, because onTouch dispatches it right after this.
void BattleSkillSelectLayer::endChoice()
{
    zoomMarkerOut();
    _choice.reset();
    _currentTouchId.reset();
    _possibleTargets.clear();
    setVisible(false);
}

void BattleSkillSelectLayer::onDispose()
{
    // The marker may be a child of a fighter's graphic, where disposing of this layer's own
    // children wouldn't reach it.
    _selectionImg->removeFromParent(true);
    _possibleTargets.clear();
    SpriteBase::onDispose();
}

} // namespace tarrowind
