/*
 * Shows the leaderboard as a grouped list, one group for each slot, with the group's index
 * deciding the look of its rows. The list's setData hands the slots over and fires reset once the
 * new rows are laid out. A row makes its parts once in initialize, puts together those it needs in
 * commitData each time it gets data, and fits the name in postLayout. A tap goes out as an event
 * with the row's data.
 */
#include "game/features/leaderboards/list/LeaderBoardList.h"

#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/HonourPoints.h"
#include "game/utils/StringUtils.h"

#include <fmt/format.h>

namespace tarrowind {

// The list.

LeaderBoardList::LeaderBoardList()
{
    setLayout(VerticalLayout{.gap = 0, .horizontalAlign = HorizontalAlign::Justify});
    setStickyHeader(true);
    setSelectable(false);
    setHeaderRendererType<LeaderBoardListHeaderRenderer>();
    setFooterRendererType<LeaderBoardListFooterRenderer>();
    // One class of row for every place in a band, each place with renderers of its own.
    setItemRendererType<LeaderBoardBaseItemRenderer>();
    setSingleItemRendererType<LeaderBoardBaseItemRenderer>();
    setFirstItemRendererType<LeaderBoardBaseItemRenderer>();
    setLastItemRendererType<LeaderBoardBaseItemRenderer>();
}

// The order of the slots matters: a slot's place becomes its group index, which picks the tint
// and, for the first slot, the first-place picture.
void LeaderBoardList::setData(const std::vector<LeaderBoardSlotData>& slots, int period)
{
    // Set before the groups, as header renderers read it from the list through getPeriod.
    _period = period;
    std::vector<Group> groups;
    for (const LeaderBoardSlotData& slot : slots)
        groups.push_back({slot.slot(), slot.children()});
    setGroups(std::move(groups));

    // The new rows are drawn in the next layout pass; their bands are where the prize column finds them after it.
    laidOut.addOnce(*this, [this] { reset.dispatch(); });
}

// Indexes 0 to 3 have a tint of their own; 4 and above, and -1, give black.
std::uint32_t LeaderBoardList::bandColour(int groupIndex)
{
    constexpr std::uint32_t COLOURS[TINTED_BANDS] = {0x00D277, 0xFFD78F, 0xCFCFE5, 0xE09B51};
    return groupIndex >= 0 && groupIndex < TINTED_BANDS ? COLOURS[groupIndex] : 0x000000;
}

// Headers and footers.

namespace {

constexpr double EDGE_HEIGHT = 4;

} // namespace

LeaderBoardListHeaderRenderer::LeaderBoardListHeaderRenderer()
{
    // Headers and footers are empty strips. The list's gap is 0, so a footer and the next header
    // part two bands by 4 + 4 = 8.
    setHeight(EDGE_HEIGHT);
    setTouchable(false);
}

// Gives -1 when the owner is missing or is not a LeaderBoardList, since the cast then yields null.
int LeaderBoardListHeaderRenderer::getPeriod() const
{
    const auto* list = dynamic_cast<const LeaderBoardList*>(owner());
    return list ? list->period() : -1;
}

LeaderBoardListFooterRenderer::LeaderBoardListFooterRenderer()
{
    setHeight(EDGE_HEIGHT);
    setTouchable(false);
}

// The place badge.

LeaderBoardPositionNumberContainer::LeaderBoardPositionNumberContainer() : SpriteBase(false, 36, 36) {}

void LeaderBoardPositionNumberContainer::onInitialize()
{
    setLayout(AnchorLayout{});
    const auto background = addChild(LobbyAssets::manager().getScale9Image("inventory-numberContainer", 17, 17, 2, 2));
    background->setAlpha(0.5);
    setLayoutData(*background, fillParent());
    _number =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20, 0xFFF0D7),
                             std::to_string(_position)));
    setLayoutData(*_number, centerInParent(1, 2));
}

void LeaderBoardPositionNumberContainer::setPosition(int position)
{
    // Kept even when the label does not exist yet: onInitialize then starts the label with this
    // number.
    _position = position;
    if (_number)
        _number->setText(std::to_string(position));
}

// The level.

LeaderBoardPlayerLevel::LeaderBoardPlayerLevel() : SpriteBase(false, 0, 0) {}

// The class names "normal" and "level" must stay the same as those showLevel passes for its spans.
std::string LeaderBoardPlayerLevel::styleSheet()
{
    return fmt::format(".normal {{ font-family: {0}; color: #ffffff; font-size: 18; text-align: center; leading: -2 }}"
                       ".level {{ font-family: {1}; color: #ffffff; font-size: 24; text-align: center; leading: -2 }}",
                       FontHelper::ROBOTO(), FontHelper::ROBOTO_BOLD());
}

void LeaderBoardPlayerLevel::onInitialize()
{
    constexpr double GAP = 10;
    setLayout(HorizontalLayout{.gap = GAP, .verticalAlign = VerticalAlign::Middle});
    // Reads _colour as it makes the picture, so a colour set before initialisation is not lost.
    // The layout places children in the order added, so the calls below must stay divider, label,
    // divider.
    const auto divider = [this] {
        auto image = addChild(LobbyAssets::manager().getImage("leader-divider"));
        image->setHeight(50);
        image->setColor(_colour);
        return image;
    };
    _leftDivider = divider();
    _label = addChild(make<Label>(TextRenderUtils::createHtmlRenderer(styleSheet())));
    _label->setHeight(37);
    showLevel();
    _rightDivider = divider();
}

// Before initialisation the level is just stored, and onInitialize shows it.
void LeaderBoardPlayerLevel::setLevel(unsigned level)
{
    _level = level;
    if (_label)
        showLevel();
}

void LeaderBoardPlayerLevel::showLevel()
{
    // A reused row must read as a fresh one does: in the player's language.
    _label->setText(StringUtils::format(Localization::getText("leaderboardPlayerLevel"),
                                        StringUtils::generateClassSpanStrings({"normal", "level"}, {_level})));
}

void LeaderBoardPlayerLevel::setColour(std::uint32_t colour)
{
    _colour = colour;
    // Both dividers are null until onInitialize has run.
    for (const auto& divider : {_leftDivider, _rightDivider}) {
        if (divider)
            divider->setColor(colour);
    }
}

// A row.

LeaderBoardBaseItemRenderer::LeaderBoardBaseItemRenderer() = default;

// Parts are made here but not added, as which of them a row shows depends on its place in the
// band.
void LeaderBoardBaseItemRenderer::initialize()
{
    ItemRendererBase::initialize();
    setLayout(AnchorLayout{});
    const auto& assets = LobbyAssets::manager();
    _centre = assets.getImage("rankTileGreyCentre");
    _topCap = assets.getScale3Image("rankTileGreyTop", 16, 16);
    _bottomCap = assets.getScale3Image("rankTileGreyBottom", 16, 16);
    _divider = assets.getImage("leaderboardDivider");

    _playerContainer = make<LayoutGroup>(AnchorLayout{});
    _playerContainer->setHeight(60);
    _plainBackground = assets.getImage("lvl-BG-layers");
    _badge = make<LeaderBoardPositionNumberContainer>();
    _firstPlace = assets.getImage("firstPlace");
    _name = make<Label>(TextRenderUtils::createRenderer(FontHelper::WORLD_FONT_DESC(), 20));
    _level = make<LeaderBoardPlayerLevel>();
    _honour = make<HonourPoints>();
    _honour->setWidth(175);
}

// A row is reused for other data, so it is emptied and put together again. The parts themselves
// survive in the members. Children are drawn in the order added: the tinted centre, the divider,
// the player's parts and then the caps.
void LeaderBoardBaseItemRenderer::commitData()
{
    removeChildren();
    _playerContainer->removeChildren();

    const int group = groupIndex();
    const std::uint32_t colour = LeaderBoardList::bandColour(group);
    const bool topCap = isInBand() && isFirstOfBand();
    const bool bottomCap = isInBand() && isLastOfBand();
    const double top = topCap ? CAP_HEIGHT : 0;
    // A band of a single row is first and last at once, so it gets both caps and is ROW_HEIGHT
    // plus twice CAP_HEIGHT tall.
    setHeight(ROW_HEIGHT + top + (bottomCap ? CAP_HEIGHT : 0));

    if (isInBand()) {
        _centre->setColor(colour);
        addChild(_centre);
        setLayoutData(*_centre,
                      AnchorLayoutData{.top = top, .right = 0, .bottom = bottomCap ? CAP_HEIGHT : 0, .left = 0});
    }
    // The line parts a row from the next one, so the last row of a band has none.
    if (isInBand() && !isLastOfBand()) {
        _divider->setColor(colour);
        addChild(_divider);
        setLayoutData(*_divider, AnchorLayoutData{.right = 30, .bottom = 0, .left = 30});
    }

    if (group >= LeaderBoardList::TINTED_BANDS) {
        _playerContainer->addChild(_plainBackground);
        setLayoutData(*_plainBackground, fillParent());
    }
    // Just the top row of the first band gets the picture; the first row of any other band keeps
    // its number.
    const bool isFirstPlace = group == 0 && isFirstOfBand();
    if (isFirstPlace) {
        _playerContainer->addChild(_firstPlace);
        setLayoutData(*_firstPlace, AnchorLayoutData{.left = 16, .verticalCenter = 0});
    } else {
        _badge->setPosition(data().position());
        _playerContainer->addChild(_badge);
        setLayoutData(*_badge, AnchorLayoutData{.left = 20, .verticalCenter = 0});
    }
    _name->setText(data().name());
    _playerContainer->addChild(_name);
    setLayoutData(*_name, AnchorLayoutData{.left = NAME_LEFT, .verticalCenter = 0});
    _level->setLevel(data().level());
    _level->setColour(colour);
    _playerContainer->addChild(_level);
    setLayoutData(*_level, AnchorLayoutData{.horizontalCenter = 0, .verticalCenter = 0});
    _honour->setHonourPoints(data().honourPoints());
    _playerContainer->addChild(_honour);
    setLayoutData(*_honour, AnchorLayoutData{.right = 12, .verticalCenter = 0});
    addChild(_playerContainer);
    // A top cap pushes the content down by its height, so it keeps the same place within the row's
    // main part.
    setLayoutData(*_playerContainer, AnchorLayoutData{.top = top + 4, .right = 0, .left = 0});

    // Over the rest.
    for (const auto& [cap, shown, atTop] :
         {std::tuple{_topCap, topCap, true}, std::tuple{_bottomCap, bottomCap, false}}) {
        if (!shown)
            continue;
        cap->setColor(colour);
        cap->setHeight(CAP_HEIGHT);
        addChild(cap);
        setLayoutData(*cap, atTop ? AnchorLayoutData{.top = 0, .right = 0, .left = 0}
                                  : AnchorLayoutData{.right = 0, .bottom = 0, .left = 0});
    }
}

void LeaderBoardBaseItemRenderer::postLayout()
{
    // A long name shrinks to end short of the level, whose column is in the middle of the row, rather than run
    // into it. Only a change is laid out again, so that a row at rest lays out nothing.
    const double room = actualWidth() / 2 - _level->width() / 2 - NAME_GAP - NAME_LEFT;
    // Worked out anew on each pass, so a reused row whose new name is short grows back from the
    // shrunk scale of the old one.
    const double scale = MenuParts::scaleToFit(_name->actualWidth(), room);
    if (scale != _name->scaleX()) {
        _name->setScale(scale);
        notifyParentOf(*_name);
    }
}

// A row without data ignores the tap: no sound and no event.
void LeaderBoardBaseItemRenderer::onTap()
{
    if (!hasData())
        return;
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    dispatchEvent(LeaderBoardRowEvent(SELECTED, data()));
}

} // namespace tarrowind
