/*
 * Builds the middle column in two steps: onInitialize creates the controls once, and fill writes
 * the card's values into them, then and after each update. The stats box and the skills row work
 * the same way by themselves, keeping a card that comes too early until they can show it. The
 * biography popup is separate: it looks up its card by id and lays out its text once.
 */
#include "game/features/collection/details/ArcanaPopUpCharacterStatsContainer.h"

#include "base/Numbers.h"
#include "base/Unicode.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/controls/cards/SkillButtons.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

constexpr std::uint32_t LIGHT_GREY = 0xC9CEDC;
constexpr double SKILL_SCALE = 0.45;

// The text may be left out for labels that get theirs later, such as the stat values and the
// class.
std::shared_ptr<Label> label(FontDescription font, double size, std::uint32_t colour, std::string text = {})
{
    return make<Label>(TextRenderUtils::createCenteredRenderer(std::move(font), size, colour), std::move(text));
}

} // namespace

ArcanaCharacterStatsBox::ArcanaCharacterStatsBox() : SpriteBase(false, 203, 89)
{
    setLayout(AnchorLayout{});
}

void ArcanaCharacterStatsBox::onInitialize()
{
    setBackgroundSkin(LobbyAssets::manager().getScale9Image("statsBox", 20, 20, 20, 20));
    const auto title = addChild(
        label(FontHelper::ROBOTO_BOLD_DESC(), 18, 0xFFFFFF, Localization::getText("arcanaCharacterStatBoxTitle")));
    setLayoutData(*title, AnchorLayoutData{.top = 6, .horizontalCenter = 0});

    const auto row = addChild(make<LayoutGroup>(HorizontalLayout{.gap = 5}));
    setLayoutData(*row, AnchorLayoutData{.bottom = 8, .horizontalCenter = 0});
    // The order of the captions fixes the indices that showStats writes to: 0 for health, 1 for
    // attack, 2 for defence. Change both together.
    for (const char* caption : {"HP", "ATK", "DEF"}) {
        const auto column =
            row->addChild(make<LayoutGroup>(VerticalLayout{.horizontalAlign = HorizontalAlign::Center}));
        column->setWidth(45);
        column->addChild(label(FontHelper::ROBOTO_DESC(), 20, LIGHT_GREY, caption));
        _values.push_back(column->addChild(label(FontHelper::ROBOTO_BOLD_DESC(), 22, 0xFFFFFF)));
        _values.back()->setName(std::string(caption) + "Value");
    }
    // Shows a card that was set before the value labels existed.
    showStats();
}

void ArcanaCharacterStatsBox::setCharacterStats(const proto::CardTemplateTO& card)
{
    _card = GameContent::instance().hold(card);
    showStats();
}

void ArcanaCharacterStatsBox::showStats()
{
    // Called from both the setter and onInitialize, in either order; the values appear once there
    // is a card and the three labels have been made.
    if (!_card || _values.empty())
        return;
    _values[0]->setText(std::to_string(_card->health));
    _values[1]->setText(std::to_string(_card->attack));
    _values[2]->setText(std::to_string(_card->defence));
}

ArcanaSkillsContainer::ArcanaSkillsContainer() : SpriteBase(true, 0, 0)
{
    setLayout(HorizontalLayout{
        .gap = 28, .horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle});
}

void ArcanaSkillsContainer::onInitialize()
{
    fill();
}

void ArcanaSkillsContainer::setUpContainer(const proto::CardTemplateTO& card)
{
    _card = GameContent::instance().hold(card);
    // Worked out here and not in fill, which may return early, so hasAnySkill answers for the new
    // card even while the row is not yet initialised.
    _hasAnySkill = card.leaderSkill.has_value() || card.skill1.has_value();
    fill();
}

void ArcanaSkillsContainer::fill()
{
    // Filling needs both a card and an initialised row, and either may come first.
    if (!isInitialized() || !_card)
        return;
    // The row is built anew for each card; without this the buttons of the former stage would stay
    // beside the new ones.
    removeChildren(true);

    const auto addGroup = [this](const std::shared_ptr<SkillButtonImageBase>& button, const std::string& caption) {
        const auto group =
            addChild(make<LayoutGroup>(VerticalLayout{.gap = 5, .horizontalAlign = HorizontalAlign::Center}));
        const auto holder = group->addChild(make<LayoutGroup>());
        holder->addChild(button);
        // Only the button shrinks, to 45 per cent; the caption beside it in the group keeps its
        // font size of 14.
        button->setScale(SKILL_SCALE);
        group->addChild(label(FontHelper::ROBOTO_DESC(), 14, UITheme::GREY, caption));
    };
    if (_card->leaderSkill) {
        const auto button = make<LeaderSkillImageButton>();
        button->setName("leaderSkill");
        button->setSkill(*_card->leaderSkill);
        addGroup(button, Localization::getText("multilineLeaderSkill"));
    }
    // The divider stands between two skills, so a card with just one gets none. Its place in the
    // code matters, as the children are added from left to right: leader skill, divider, skill.
    if (_card->leaderSkill && _card->skill1) {
        const auto divider = addChild(LobbyAssets::manager().getImage("vertical-divider"));
        divider->setSize(5, 58);
    }
    if (_card->skill1) {
        const auto button = make<SkillImageButton>();
        button->setName("skill");
        button->setSkill(*_card->skill1);
        addGroup(button, toUpperCase(Localization::getText("Skill")));
    }
}

ArcanaPopUpCharacterStatsContainer::ArcanaPopUpCharacterStatsContainer(const proto::CardTemplateTO& card)
    : SpriteBase(true, WIDTH, 0), _card(GameContent::instance().hold(card))
{
    setLayout(AnchorLayout{});
}

void ArcanaPopUpCharacterStatsContainer::onInitialize()
{
    UITheme::customBorderInitializer(*addChild(make<LayoutGroup>()), 5, 5, 250, 10);

    _bioButton = addChild(make<Button>());
    _bioButton->setName("bioButton");
    UITheme::setButtonCommonSkins(*_bioButton, "button_gameRules");
    _bioButton->setLabelFactory(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 22));
    _bioButton->setLabel(Localization::getText("bioButtonLabel"));
    // The id is read at the time of the tap, so after an update the popup tells the story of the
    // stage now shown.
    _bioButton->onTriggered.add(*this,
                                [this] { PopUpManager::instance().addPopUp(make<CharacterBioPopUp>(_card->id)); });
    setLayoutData(*_bioButton, AnchorLayoutData{.bottom = 22, .horizontalCenter = 0});

    // The group gets no layout data here, since its top depends on whether the card has skills;
    // fill sets it.
    _group = addChild(make<LayoutGroup>(VerticalLayout{.gap = 6, .horizontalAlign = HorizontalAlign::Center}));
    _race = _group->addChild(make<RaceSymbol>());
    _stars = _group->addChild(make<RarityContainer>("starBig"));
    _job = _group->addChild(label(FontHelper::FRONTENAC_ITALIC_DESC(), 20, LIGHT_GREY));
    _job->setName("cardClass");
    _statsBox = _group->addChild(make<ArcanaCharacterStatsBox>());
    _cooldown = _group->addChild(make<Label>(UITheme::lightDarkFrontenacTextRenderer));
    _cooldown->setSize(180, 55);
    _cooldown->setWordWrap(true);

    _skills = addChild(make<ArcanaSkillsContainer>());
    // Has to stay last, because fill uses the controls made above, the skills row included.
    fill();
}

void ArcanaPopUpCharacterStatsContainer::update(const proto::CardTemplateTO& card)
{
    _card = GameContent::instance().hold(card);
    fill();
}

void ArcanaPopUpCharacterStatsContainer::fill()
{
    // An update before initialisation only stores the card. The group stands for the other
    // controls too, as they are made together with it and fill is first called after them.
    if (!_group)
        return;
    _race->setRace(_card->race);
    _stars->setFromCardTemplateTO(*_card);
    _job->setText(toUpperCase(Localization::getText(_card->job)));
    _statsBox->setCharacterStats(*_card);
    const auto spans = StringUtils::generateClassSpanStrings({"light", "dark"}, {fixedText(_card->speed, 1)});
    _cooldown->setText(StringUtils::format(Localization::getText("characterCoolDownTime"), spans));
    _skills->setUpContainer(*_card);

    // Asked only after setUpContainer, which sets the answer for this card.
    const bool hasSkills = _skills->hasAnySkill();
    _skills->setVisible(hasSkills);
    // With skills the group starts 8 from the top; without them it starts at 8 + 45 = 53, moving
    // down into the room the hidden row leaves. Since update can switch between the two, the
    // position is set on each fill.
    setLayoutData(*_group, AnchorLayoutData{.top = hasSkills ? 8 : 8 + NO_SKILL_DROP, .horizontalCenter = 0});
    // The row is tied to the group above and the biography button below, so it takes the space
    // between them and follows when the group moves.
    setLayoutData(*_skills, AnchorLayoutData{.top = 0,
                                             .bottom = 5,
                                             .horizontalCenter = 0,
                                             .topAnchorDisplayObject = _group,
                                             .bottomAnchorDisplayObject = _bioButton});
}

// The id has to belong to a card in the content, as onInitialize reads the card straight away.
CharacterBioPopUp::CharacterBioPopUp(std::string_view cardTemplateId)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT),
      _card(GameContent::instance().hold(GameContent::instance().getCard(cardTemplateId)))
{
}

void CharacterBioPopUp::onInitialize()
{
    setBackground();
    const auto title = addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer,
                                            Localization::getText("characterBioPopUpTitle")));
    // Only the title has a fixed place. The name, the divider and the story each hang from the
    // element above, so a change in one height moves those below it.
    setLayoutData(*title, AnchorLayoutData{.top = 150, .horizontalCenter = 0});
    const auto name =
        addChild(label(FontHelper::FRONTENAC_DESC(), 32, LIGHT_GREY, toUpperCase(Localization::getText(_card->name))));
    setLayoutData(*name, AnchorLayoutData{.top = 5, .horizontalCenter = 0, .topAnchorDisplayObject = title});
    const auto divider = addChild(LobbyAssets::manager().getImage("title-divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 8, .horizontalCenter = 0, .topAnchorDisplayObject = name});
    const auto story = addChild(
        make<Label>(TextRenderUtils::createTextBlockRenderer(
                        {.font = FontHelper::ROBOTO_DESC(), .size = 17, .color = 0xFFFFFF}, 4, TextAlign::Center),
                    Localization::getText(_card->description.value_or(""))));
    story->setName("biography");
    story->setWordWrap(true);
    setLayoutData(*story, AnchorLayoutData{.top = 30, .right = 100, .left = 100, .topAnchorDisplayObject = divider});
    addCloseButton(25);
}

} // namespace tarrowind
