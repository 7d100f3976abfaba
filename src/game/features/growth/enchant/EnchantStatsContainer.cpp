/*
 * Shows a card's current values next to the gains of its next level and plays the change after an
 * enchant. Every refresh compares the card with an enchanted clone, so the texts depend on the
 * card's state at that moment. The animation is a chain: the values fade out, the texts are
 * replaced while invisible, the level comes back first and the other values follow. Its owner must
 * have raised the card's level before the fade-out ends, because the refresh in the middle reads
 * the card then.
 */
#include "game/features/growth/enchant/EnchantStatsContainer.h"

#include "base/Numbers.h"
#include "base/Unicode.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/StringUtils.h"

#include <numbers>

namespace tarrowind {

namespace {

// The three colours go with the sign of the cooldown change: none, longer, shorter.
constexpr std::uint32_t ARROW_SIDEWAYS = 0x71A9DA;
constexpr std::uint32_t ARROW_LONGER = 0xEC696F;
constexpr std::uint32_t ARROW_SHORTER = 0x51FF91;
constexpr std::uint32_t MAX_LEVEL_GREY = 0x838487;
// EnchantContentView::STATS_WIDTH holds the same 261, and nothing ties the two together. The fixed
// positions below are also laid out for this width, with the middle at about 130.
constexpr double PANEL_WIDTH = 261;

// The pivot is given in the object's unscaled units, while width() and height() include the scale,
// hence the division. A label 65 wide at scale 1.5 reports 97.5; divided by 1.5 and halved this
// gives 32.5. The absolute value keeps a flipped object right, and the scale must not be 0. With
// the pivot in the centre, later scaling grows the object in place.
void centreAt(DisplayObject& object, double x, double y)
{
    object.setPivot(object.width() / std::abs(object.scaleX()) / 2, object.height() / std::abs(object.scaleY()) / 2);
    object.setPosition(x, y);
}

} // namespace

EnchantStatsContainer::EnchantStatsContainer(std::shared_ptr<CharacterCard> card)
    : SpriteBase(false, PANEL_WIDTH), _card(std::move(card))
{
    setLayout(AnchorLayout{});
    setBackgroundSkin(make<Scale9Image>(UITheme::menuBackgroundFadeUpTextures()));
}

// Later children are drawn over earlier ones, so the banner has to be added before the labels that
// stand on it. The value labels get neither text nor position here; both follow on the first
// arrival on stage.
void EnchantStatsContainer::onInitialize()
{
    const auto& lobby = LobbyAssets::manager();
    _rarity = addChild(make<RarityContainer>("starBig"));
    _rarity->setFromCardTemplateTO(_card->cardTemplate());
    setLayoutData(*_rarity, AnchorLayoutData{.top = 6, .horizontalCenter = 0});

    const auto border = addChild(make<LayoutGroup>());
    border->addStyleName(UITheme::LAYOUT_GROUP_BORDER_STYLE);
    setLayoutData(*border, AnchorLayoutData{.top = 0, .right = 0, .bottom = 0, .left = 0});

    const auto frame = addChild(make<LayoutGroup>(AnchorLayout{}));
    frame->setName("enchantStatsRing");
    frame->setBackgroundSkin(lobby.getImage("stats-container"));
    setLayoutData(*frame, AnchorLayoutData{.top = 45, .horizontalCenter = 0});
    _raceSymbol = frame->addChild(make<RaceSymbol>());
    _raceSymbol->setRace(_card->race().raceStr());
    setLayoutData(*_raceSymbol, centerInParent());

    _levelBanner = addChild(lobby.getImage("stats-containerBGblue"));
    setLayoutData(*_levelBanner, AnchorLayoutData{.top = 54, .horizontalCenter = 0});

    const auto statLabel = [this] {
        auto label = addChild(make<Label>(UITheme::statsTextRenderer));
        label->setSize(65, 90);
        return label;
    };
    _levelLabel = addChild(make<Label>(UITheme::levelMultiLineTextRenderer));
    _levelLabel->setSize(65, 90);
    _levelLabel->setName("enchantLevel");
    _healthLabel = statLabel();
    _healthLabel->setName("enchantHealth");
    _attackLabel = statLabel();
    _attackLabel->setName("enchantAttack");
    _defenceLabel = statLabel();
    _defenceLabel->setName("enchantDefence");
    _cooldownLabel = addChild(make<Label>(UITheme::lightDarkFrontenacTextRenderer));
    _cooldownLabel->setSize(120, 76);
    _speedArrow = addChild(lobby.getImage("arrowdown"));
    _speedArrow->setName("speedArrow");
    // The pivot in the middle lets the arrow be turned and flipped without leaving its spot beside
    // the cooldown text.
    _speedArrow->setPivot(_speedArrow->width() / 2, _speedArrow->height() / 2);
    _speedArrow->setPosition(209, 315);

    // The divider hangs from this label and the highest-level row from the divider, so moving the
    // label moves all three.
    _classLabel = addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), 20)));
    _classLabel->setHeight(34);
    setLayoutData(*_classLabel, AnchorLayoutData{.top = 350, .horizontalCenter = 0});
    const auto divider = addChild(lobby.getImage("divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 5, .horizontalCenter = 0, .topAnchorDisplayObject = _classLabel});

    const auto maxRow = addChild(make<LayoutGroup>(HorizontalLayout{.gap = 5, .verticalAlign = VerticalAlign::Middle}));
    setLayoutData(*maxRow, AnchorLayoutData{.top = 3, .left = 80, .topAnchorDisplayObject = divider});
    _maxLevelLabel =
        maxRow->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_DESC(), 17, MAX_LEVEL_GREY)));
    _maxLevelValue = maxRow->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 24)));
}

// Runs its work once. The order is fixed: the texts are set first, validate() then settles each
// label's size, and centreAt needs that size for the pivot. The centres are positions within the
// panel.
void EnchantStatsContainer::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    if (std::exchange(_isBuilt, true))
        return;
    refreshAttributes();
    const std::pair<Label*, Point> centres[] = {{_levelLabel.get(), {130, 104}},
                                                {_healthLabel.get(), {59, 173}},
                                                {_attackLabel.get(), {129, 241}},
                                                {_defenceLabel.get(), {197, 173}},
                                                {_cooldownLabel.get(), {129, 328}}};
    for (const auto& [label, centre] : centres) {
        label->validate();
        centreAt(*label, centre.x, centre.y);
    }
}

// Builds three lines: title, value, gain. {0} closes a span, {1} to {3} open the three classes,
// {4} is the value and {5} the gain. HP with value 100 and gain 12 reads "HP", "100", "+12"; at
// the highest level the last line is "MAX" and gain is ignored. The title becomes part of the
// format string, so it must not contain braces.
std::string EnchantStatsContainer::statText(const char* title, int value, int gain, bool atMaxLevel) const
{
    const std::string added = atMaxLevel ? "MAX" : "+" + std::to_string(gain);
    return StringUtils::format(
        "{1}" + std::string(title) + "\n{0}{2}{4}{0}\n{3}{5}{0}",
        StringUtils::generateClassSpanStrings({"title", "value", "enchantValue"}, {value, added}));
}

// Rewrites every text that depends on the card and also resets the arrow's scale and rotation. An
// animation that wants another arrow size must therefore set it after this call.
void EnchantStatsContainer::refreshAttributes()
{
    const auto& card = *_card;
    const bool atMaxLevel = card.getLevel() >= card.maxLevel();
    // At the highest level there is no next level to compare with, so the preview stays null and
    // the differences below fall back to 0.
    const auto preview = atMaxLevel ? nullptr : card.enchantedCardStatsClone();

    _levelLabel->setText(StringUtils::format(
        "{1}LVL\n{0}{2}{3}{0}", StringUtils::generateClassSpanStrings({"title", "level"}, {card.getLevel()})));
    _cooldownLabel->setText(
        StringUtils::format(Localization::getText("characterCoolDownTime"),
                            StringUtils::generateClassSpanStrings({"light", "dark"}, {fixedText(card.getSpeed(), 1)})));

    // Compares the exact speeds, not the shown text with its one decimal. A change from 2.04 to
    // 2.01 shows 2.0 both times, yet the arrow still reports a shorter cooldown.
    const double speedChange = preview ? preview->getSpeed() - card.getSpeed() : 0;
    _levelBanner->setTexture(
        LobbyAssets::manager().getTexture(atMaxLevel ? "stats-containerBGgold" : "stats-containerBGblue"));
    _speedArrow->setVisible(!atMaxLevel);
    setSpeedArrow(speedChange);

    _rarity->setFromCardTemplateTO(card.cardTemplate());
    _classLabel->setText(toUpperCase(Localization::getText(card.cardTemplate().job)));
    _maxLevelLabel->setText(toUpperCase(Localization::getText("maxLevel")));
    _maxLevelValue->setText(std::to_string(card.maxLevel()));

    // Takes the getter as a member pointer so that one lambda serves all three stats. Health 120
    // on the card and 132 on the preview gives 12.
    const auto gain = [&](int (CharacterCard::*stat)() const) {
        return preview ? ((*preview).*stat)() - (card.*stat)() : 0;
    };
    _healthLabel->setText(statText("HP", card.getHealth(), gain(&CharacterCard::getHealth), atMaxLevel));
    _attackLabel->setText(statText("ATK", card.getAttack(), gain(&CharacterCard::getAttack), atMaxLevel));
    _defenceLabel->setText(statText("DEF", card.getDefence(), gain(&CharacterCard::getDefence), atMaxLevel));
}

// Starts from the neutral state each time, so a turn or flip left by the previous level cannot
// carry over. The unturned picture stands for a shorter cooldown, a vertical flip for a longer
// one, and a quarter turn for no change.
void EnchantStatsContainer::setSpeedArrow(double speedChange)
{
    _speedArrow->setRotation(0);
    _speedArrow->setScale(1);
    _arrowFlipped = false;
    if (speedChange == 0) {
        _speedArrow->setColor(ARROW_SIDEWAYS);
        _speedArrow->setRotation(-std::numbers::pi / 2);
    } else if (speedChange > 0) {
        _speedArrow->setColor(ARROW_LONGER);
        // Remembered because later scaling has to keep the negative sign of the vertical scale.
        _arrowFlipped = true;
        _speedArrow->setScaleY(-1);
    } else {
        _speedArrow->setColor(ARROW_SHORTER);
    }
}

// A plain setScale would lose the flip: at 1.5 a flipped arrow needs 1.5 across and -1.5 down.
void EnchantStatsContainer::scaleArrow(double scale)
{
    _speedArrow->setScaleX(scale);
    _speedArrow->setScaleY(_arrowFlipped ? -scale : scale);
}

// The parts whose look changes with an enchant. The fade-out and the clean-up share this list, so
// a part added to the animation belongs here too.
std::vector<std::shared_ptr<DisplayObject>> EnchantStatsContainer::fadingParts() const
{
    return {_levelLabel, _cooldownLabel, _healthLabel, _attackLabel, _defenceLabel, _speedArrow};
}

// Tweens still running from an earlier enchant are removed first, so that two of them do not pull
// at the same part.
void EnchantStatsContainer::startCharacterEnchantAnimation()
{
    for (const auto& part : fadingParts()) {
        AnimationClockController::removeAnimations(*part);
        TweenOptions options{.alpha = 0.0};
        // All parts fade for the same time, so one of them is enough to start the next stage; a
        // callback on each would start it six times. The defence label must stay in fadingParts,
        // or the new values would never appear.
        if (part == _defenceLabel)
            options.onComplete = {*this, [this] { showNewStatsAnimation(); }};
        AnimationClockController::animate(*part, ANIMATION_STATS_FADE_OUT_TIME, std::move(options));
    }
}

// Runs while the parts are fully transparent, so neither the new text nor the jump to the larger
// size is seen. scaleArrow comes after the refresh because the refresh sets the arrow back to
// scale 1 and decides whether it is flipped.
void EnchantStatsContainer::showNewStatsAnimation()
{
    refreshAttributes();
    for (const auto& label : {_levelLabel, _cooldownLabel, _healthLabel, _attackLabel, _defenceLabel})
        label->setScale(ENLARGED);
    scaleArrow(ENLARGED);
    // The burst plays in a layer outside this panel, so it takes the label's centre from its
    // global bounds.
    GlobalParticleLayer::addOneShotAnimation("enchantAnim", LobbyAssets::manager(),
                                             _levelLabel->boundsIn(nullptr).center());
    // The level returns alone. With a delay of 0.1 and a fade of 0.5 the other values start 0.6
    // later and settle 1.1 after this point, or 1.5 after the fade-out began.
    AnimationClockController::animate(
        *_levelLabel, ANIMATION_STATS_FADE_IN_TIME,
        {.scale = 1.0, .alpha = 1.0, .delay = 0.1, .onComplete = {*this, [this] { showOtherStats(); }}});
}

void EnchantStatsContainer::showOtherStats()
{
    for (const auto& label : {_cooldownLabel, _healthLabel, _attackLabel, _defenceLabel})
        AnimationClockController::animate(*label, ANIMATION_STATS_FADE_IN_TIME, {.scale = 1.0, .alpha = 1.0});
    // Tweened apart from the labels because a common scale of 1 would turn a flipped arrow over.
    // It shrinks from -1.5 to -1 vertically and keeps its direction.
    AnimationClockController::animate(*_speedArrow, ANIMATION_STATS_FADE_IN_TIME,
                                      {.scaleX = 1.0, .scaleY = _arrowFlipped ? -1.0 : 1.0, .alpha = 1.0});
}

// The tweens go before the children, since they act on those children and their callbacks lead
// back into this panel.
void EnchantStatsContainer::onDispose()
{
    for (const auto& part : fadingParts())
        AnimationClockController::removeAnimations(*part);
    removeChildren(true);
    SpriteBase::onDispose();
}

} // namespace tarrowind
