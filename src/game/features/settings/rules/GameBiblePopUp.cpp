/*
 * Builds a list of topic tiles beside a text panel and keeps the two in step. A tile and its topic
 * share one index: select() highlights the tile at that index and hands the panel the topic at the
 * same place in the content. onInitialize() builds the parts, onCreationComplete() makes the first
 * choice, and each later touch of a tile calls select() again.
 */
#include "game/features/settings/rules/GameBiblePopUp.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/features/settings/rules/GameBibleCategoryItemRenderer.h"
#include "game/features/settings/rules/GameBibleContent.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/DeviceHelper.h"
#include "game/utils/StringUtils.h"
#include "proto/Texts.h"

#include <fmt/format.h>

namespace tarrowind {

GameBiblePopUp::GameBiblePopUp() : PopupBase(DeviceHelper::gameWidth(), DeviceHelper::gameHeight()) {}

void GameBiblePopUp::onInitialize()
{
    addTitle();

    const auto& topics = GameContent::instance().gameBibleData();
    _topicList = addChild(make<ScrollContainer>(VerticalLayout{.gap = 11}));
    _topicList->setName("ruleTopics");
    _topicList->setSize(LIST_WIDTH, PANEL_HEIGHT);
    _topicList->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _topicList->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedWhenScrollable);
    setLayoutData(*_topicList, AnchorLayoutData{.bottom = BOTTOM, .left = SIDE});
    for (std::size_t i = 0; i < topics.size(); ++i) {
        // Narrower than the list by the room for its scroll bar: 300 - 22 = 278.
        const auto tile =
            make<GameBibleCategoryItemRenderer>(topics[i], LIST_WIDTH - GameBibleContent::SCROLL_BAR_ROOM);
        tile->setName("ruleTopic" + std::to_string(i));
        // The index is copied into the handler, since the loop variable is gone by the time a tile
        // is touched.
        tile->onTriggered.add(*this, [this, index = static_cast<int>(i)] { select(index); });
        _tiles.push_back(_topicList->addChild(tile));
    }

    // What the list, the gap and both sides leave over: a game width of 1024 gives 1024 - 60 - 300
    // - 20 = 644. The anchors below describe the same span, from 350 to 30 short of the right
    // edge.
    _panel =
        addChild(make<GameBibleContent>(DeviceHelper::gameWidth() - 2 * SIDE - LIST_WIDTH - PANEL_GAP, PANEL_HEIGHT));
    _panel->setName("ruleText");
    setLayoutData(*_panel, AnchorLayoutData{.right = SIDE, .bottom = BOTTOM, .left = SIDE + LIST_WIDTH + PANEL_GAP});

    const auto close = addChild(createButtonWithStyle(UITheme::BUTTON_CLOSE_STYLE));
    close->setName("closeButton");
    // Written with this-> because the local variable named close hides the method.
    close->onTriggered.add(*this, [this] { this->close(); });
    setLayoutData(*close, AnchorLayoutData{.top = 12, .right = 12});
}

void GameBiblePopUp::addTitle()
{
    // Doubled braces come out of fmt as single ones, as a style rule needs them.
    const auto rule = [](std::string_view name, int size) {
        return fmt::format(".{}{{font-family: {}; font-size: {}; color: #ffffff; text-align: center}}", name,
                           FontHelper::FRONTENAC_BOLD(), size);
    };
    const auto title = createLabel(TextRenderUtils::createHtmlRenderer(rule("small", 40) + rule("normal", 44)));
    title->setName("rulesTitle");
    // The class names have to be the ones the two rules above define.
    title->setText(StringUtils::format(Localization::getText("gameBibleTitle"),
                                       StringUtils::generateClassSpanStrings({"small", "normal"})));
    setLayoutData(*title, AnchorLayoutData{.top = 18, .horizontalCenter = 0});

    // Both dividers are anchored to the title, not to the popup, so they keep 14 from its ends
    // however long the translated text is.
    const auto left = addChild(LobbyAssets::manager().getImage("side-divider"));
    setLayoutData(*left, AnchorLayoutData{.right = 14,
                                          .verticalCenter = 0,
                                          .rightAnchorDisplayObject = title,
                                          .verticalCenterAnchorDisplayObject = title});
    const auto right = addChild(LobbyAssets::manager().getImage("side-divider"));
    // The same picture mirrored, so that the pair is symmetrical about the title.
    right->setScaleX(-1);
    setLayoutData(*right, AnchorLayoutData{.left = 14,
                                           .verticalCenter = 0,
                                           .leftAnchorDisplayObject = title,
                                           .verticalCenterAnchorDisplayObject = title});

    const auto icon = addChild(LobbyAssets::manager().getImage("gamreRules-icon"));
    setLayoutData(*icon, AnchorLayoutData{.top = 4, .horizontalCenter = 0, .topAnchorDisplayObject = title});
}

void GameBiblePopUp::onCreationComplete()
{
    PopupBase::onCreationComplete();
    // Without topics nothing is selected: the index stays -1 and the panel is given no data.
    if (!_tiles.empty())
        select(0);
}

void GameBiblePopUp::select(int index)
{
    _selectedIndex = index;
    // Sets every tile, not just the new one, which also clears the previous highlight.
    for (std::size_t i = 0; i < _tiles.size(); ++i)
        _tiles[i]->setSelected(static_cast<int>(i) == index);
    // The content is read again here, so the index is right only while the topics keep the order
    // the tiles were built in.
    _panel->setData(GameContent::instance().gameBibleData().at(static_cast<std::size_t>(index)));
}

} // namespace tarrowind
