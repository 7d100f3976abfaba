/*
 * Shows a card in two columns, the picture in one and the stars and stats emblem in the other,
 * above a bordered box with the class, the maximum level and the sell and enchant buttons. A click
 * on enchant only goes out as a signal. Two separate tutorial paths run here: one points at the
 * enchant button shortly after creation, the other is started by showTutorial() and highlights the
 * class, then the race. The second locks the window and hands over the race symbol, and
 * onTutorialEnded() undoes both.
 */
#include "game/features/team/info/CharacterInfoWindow.h"

#include "base/Unicode.h"
#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/features/team/SellCharacterButton.h"
#include "game/features/team/popups/CharacterDetailsInfoPopUp.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/Localization.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

CharacterInfoWindow::CharacterInfoWindow(std::shared_ptr<CharacterCard> card)
    : SpriteBase(true, 0, 0), _card(std::move(card))
{
    MenuParts::makePanel(*this);
}

void CharacterInfoWindow::onInitialize()
{
    const auto portrait = addChild(make<CustomImageLoader>(DynamicAssets::getCardImagePath(_card->graphicId())));
    // Both columns are placed by their centres, -136 and 118 from the window's middle, so they
    // stand 254 apart. The lower box uses the same two values, which keeps its contents in line
    // with what is above.
    setLayoutData(*portrait, AnchorLayoutData{.top = MARGIN, .horizontalCenter = PICTURE_COLUMN});

    addEmblem();
    addLowerBox();

    const auto info = addChild(createButtonWithStyle(UITheme::BUTTON_HELP_STYLE));
    info->setName("help");
    info->onTriggered.add(*this, [this] { PopUpManager::instance().addPopUp(make<CharacterDetailsInfoPopUp>(_card)); });
    setLayoutData(*info, AnchorLayoutData{.top = 8, .right = 8});
}

void CharacterInfoWindow::addEmblem()
{
    const auto column =
        addChild(make<LayoutGroup>(VerticalLayout{.gap = 10, .horizontalAlign = HorizontalAlign::Center}));
    setLayoutData(*column, AnchorLayoutData{.top = MARGIN + 4, .horizontalCenter = EMBLEM_COLUMN});
    column->addChild(make<RarityContainer>("starBig"))->setFromCardTemplateTO(_card->cardTemplate());

    // The emblem is the parent of the race symbol and the stat labels, so their offsets count from
    // its centre. onTutorialEnded() also needs it, to put the symbol back.
    _emblem = column->addChild(make<LayoutGroup>(AnchorLayout{}));
    _emblem->setBackgroundSkin(LobbyAssets::manager().getImage("stats-container"));
    _emblem->setSize(EMBLEM_SIZE, EMBLEM_SIZE);
    _raceSymbol = _emblem->addChild(make<RaceSymbol>());
    _raceSymbol->setRace(_card->race().raceStr());
    setLayoutData(*_raceSymbol, centerInParent());

    // In the pattern {1} and {2} open the title and level spans, {0} closes either, and {3} is the
    // number. Level 12 thus reads "LVL" with "12" on the line below.
    const auto level = StringUtils::format(
        "{1}LVL\n{0}{2}{3}{0}", StringUtils::generateClassSpanStrings({"title", "level"}, {_card->getLevel()}));
    const auto levelLabel = make<Label>(UITheme::levelMultiLineTextRenderer, level);
    levelLabel->setScale(0.75);
    // The labels stand 70 from the centre, one on each side of the race symbol: level above,
    // attack left, defence right, health below. Half the emblem is 110, so 40 remain between a
    // label's centre and the edge.
    addStat(levelLabel, {0, -70});

    const auto stat = [](const std::string& title, int value) {
        const auto spans = StringUtils::generateClassSpanStrings({"title", "value"}, {value});
        // The title becomes part of the pattern itself, so it must not contain braces, which would
        // be read as placeholders.
        return make<Label>(UITheme::statsTextRenderer, StringUtils::format("{1}" + title + "\n{0}{2}{3}{0}", spans));
    };
    addStat(stat("ATK", _card->getAttack()), {-70, 0});
    addStat(stat("DEF", _card->getDefence()), {70, 0});
    addStat(stat("HP", _card->getHealth()), {0, 70});

    // The card's speed is what is shown as the cooldown, with one decimal. The localized text is
    // the pattern here, so each translation has to carry the placeholders for the spans.
    const auto spans = StringUtils::generateClassSpanStrings({"light", "dark"}, {fixedText(_card->getSpeed(), 1)});
    const auto cooldown =
        column->addChild(make<Label>(UITheme::lightDarkFrontenacTextRenderer,
                                     StringUtils::format(Localization::getText("characterCoolDownTime"), spans)));
    cooldown->setScale(1.25);
}

void CharacterInfoWindow::addStat(std::shared_ptr<Label> label, Point offset)
{
    setLayoutData(*_emblem->addChild(std::move(label)), centerInParent(offset.x, offset.y));
}

void CharacterInfoWindow::addLowerBox()
{
    // The border is an empty group of its own, added before the two columns so that they are drawn
    // over it. The columns are children of the window, not of this group, and repeat its top and
    // bottom margins.
    UITheme::customBorderInitializer(*addChild(make<LayoutGroup>()), MARGIN, MARGIN, LOWER_BOX_TOP, MARGIN);
    addClassColumn();
    addEnchantColumn();
}

void CharacterInfoWindow::addClassColumn()
{
    // lastGap widens only the space above the last child, the sell button: 14 there, against 4
    // between the others.
    const auto column = addChild(make<LayoutGroup>(VerticalLayout{
        .gap = 4, .lastGap = 14, .horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle}));
    setLayoutData(*column,
                  AnchorLayoutData{.top = LOWER_BOX_TOP, .bottom = MARGIN, .horizontalCenter = PICTURE_COLUMN});

    _classLabel = column->addChild(make<Label>(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer,
                                               toUpperCase(Localization::getText(_card->cardTemplate().job))));
    column->addChild(LobbyAssets::manager().getImage("divider"))->setWidth(200);

    const auto maxLevel =
        column->addChild(make<LayoutGroup>(HorizontalLayout{.gap = 10, .verticalAlign = VerticalAlign::Middle}));
    maxLevel->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_DESC(), 16, 0xC9CEDC),
                                   toUpperCase(Localization::getText("maxLevel"))));
    maxLevel->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 24),
                                   std::to_string(_card->maxLevel())));

    const auto sell = make<SellCharacterButton>();
    sell->setCard(_card);
    column->addChild(sell);
}

void CharacterInfoWindow::addEnchantColumn()
{
    const auto column = addChild(make<LayoutGroup>(
        VerticalLayout{.gap = 4, .horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Bottom}));
    // The column's lower end is 18 + 10 = 28 above the window's edge, and its content is aligned
    // to that end.
    setLayoutData(*column, AnchorLayoutData{.top = LOWER_BOX_TOP,
                                            .bottom = MARGIN + ENCHANT_BOTTOM_GAP,
                                            .horizontalCenter = EMBLEM_COLUMN});

    _enchantButton = column->addChild(createEnchantButton());
    _enchantButton->onTriggered.add(*this, [this] { enchantButtonClickedSignal.dispatch(); });
    column->addChild(make<Label>(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer, Localization::getText("enchant")));
}

// Makes a new button at each call and connects no handler, because the column and the tutorial
// each need their own and connect it themselves.
std::shared_ptr<Button> CharacterInfoWindow::createEnchantButton()
{
    auto button = createButtonWithStyle(UITheme::BUTTON_ENCHANT_STYLE);
    button->setName("enchantButton");
    button->setScale(ENCHANT_SCALE);
    return button;
}

void CharacterInfoWindow::onCreationComplete()
{
    // The step reads the enchant button's bounds, so it waits for creation to complete and then
    // for ENCHANT_STEP_DELAY more.
    mainScheduler().delayCall(*this, ENCHANT_STEP_DELAY, [this] { showEnchantStep(); });
}

void CharacterInfoWindow::showEnchantStep()
{
    if (!Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED))
        return;

    // The tutorial is given a copy placed by the real button's bounds, so the real one never
    // leaves its column. The copy sends the same signal, but only once, so a second tap on it
    // can't ask for the enchant menu again.
    const auto copy = createEnchantButton();
    copy->onTriggered.addOnce(*this, [this] { enchantButtonClickedSignal.dispatch(); });
    Tutorial::showStep(Constants::TUTORIAL_STEP_CHARACTER_INFO_ENCHANT_SELECT, _enchantButton->boundsIn(nullptr), copy);
}

void CharacterInfoWindow::showTutorial()
{
    // The lock lasts until onTutorialEnded() runs. The race step is queued only if the class step
    // was really shown.
    setTouchable(false);
    if (Tutorial::showStep(Constants::TUTORIAL_STEP_CHARACTER_INFO_CLASS_HIGHLIGHT, _classLabel->boundsIn(nullptr)))
        Tutorial::onStepComplete({*this, [this] { showRaceStep(); }});
}

void CharacterInfoWindow::showRaceStep()
{
    if (!_raceSymbol->parent())
        Debug::logError("_raceSymbol.parent is null. " + Debug::callStackText());
    // Unlike the enchant step, this passes the symbol itself and not a copy, so it may be taken
    // out of the emblem while highlighted.
    Tutorial::showStep(Constants::TUTORIAL_STEP_CHARACTER_INFO_RACE_HIGHLIGHT, _raceSymbol->boundsIn(nullptr),
                       _raceSymbol);
    Tutorial::onStepComplete({*this, [this] { onTutorialEnded(); }});
}

void CharacterInfoWindow::onTutorialEnded()
{
    setTouchable(true);
    // The symbol is put back only if it has left the emblem, so a second call, or one before the
    // race step, moves nothing.
    if (_raceSymbol->parent() != _emblem.get())
        _emblem->addChild(_raceSymbol);
}

void CharacterInfoWindow::onDispose()
{
    // Listeners from outside, such as the view's, are dropped before the base is disposed, so that
    // no later dispatch reaches them.
    enchantButtonClickedSignal.removeAll();
    SpriteBase::onDispose();
}

} // namespace tarrowind
