/*
 * Builds the popup's content on top of the confirm popup: a centred column with the title, the
 * location's name, the crown, the player's name, the honour and the gems a day. Everything is read
 * once, in onInitialize(), from the battle model's location id and phase number. Those two keys
 * may find nothing in the game content, and then the texts stay empty or the honour unset, while
 * the rest of the column is still built.
 */
#include "game/features/battle/popups/PVPMasterPopUp.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/HonourPoints.h"
#include "game/ui/controls/LightRays.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"
#include "proto/Locations.h"

#include <cmath>

namespace tarrowind {

// The model is held by reference, not copied, so it must live at least until onInitialize() has
// read it.
PVPMasterPopUp::PVPMasterPopUp(const BattleModel& battleModel, Callback<> onConfirm)
    : _battleModel(battleModel), _onConfirm(std::move(onConfirm))
{
}

void PVPMasterPopUp::onInitialize()
{
    // The base goes first: the next lines dereference _confirmButton, which this class never
    // creates.
    ConfirmPopup::onInitialize();
    _confirmButton->setLabel(Localization::getText(Localization::CONFIRM));
    setLayoutData(*_confirmButton, AnchorLayoutData{.bottom = 24, .horizontalCenter = 0});

    // May be null, so each use below checks it before reading the name or the layers.
    const auto* location = GameContent::instance().getMapLocation(_battleModel.locationId());
    const auto column =
        addChild(make<LayoutGroup>(VerticalLayout{.gap = 4, .horizontalAlign = HorizontalAlign::Center}));
    column->setName("masterColumn");
    // Each call appends its label to the column, and the vertical layout stacks children in the
    // order they were added. The order of the statements below is therefore the order on the
    // screen, top to bottom.
    const auto addText = [&](TextRendererFactory style, const std::string& text, const char* name) {
        auto label = createLabel(std::move(style), column.get());
        label->setName(name);
        label->setWidth(NEW_POP_UP_WIDTH - 120);
        label->setText(text);
        return label;
    };
    addText(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer, Localization::getText("pvpMasterPopUpTitleText"),
            "masterTitle");
    addText(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer,
            location ? Localization::getText(location->name) : std::string(), "masterLocation");

    // A group with an anchor layout of its own lets the rays and the crown share one centre. Added
    // straight to the column, they would be stacked one under the other. The rays go in first and
    // so lie behind the crown.
    const auto emblem = column->addChild(make<LayoutGroup>(AnchorLayout{}));
    emblem->setSize(240, 150);
    const auto rays = emblem->addChild(make<LightRays>());
    rays->setScale(0.55);
    setLayoutData(*rays, centerInParent());
    setLayoutData(*emblem->addChild(LobbyAssets::manager().getImage("crownpvp-master")), centerInParent());

    addText(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer, signedInProfile().name(), "masterPlayer");
    const auto honour = column->addChild(make<HonourPoints>());
    honour->setName("masterHonour");
    honour->setScale(1.2);
    honour->setHonourPointsLabelPrefix("X");
    const int phase = _battleModel.currentPhaseNum();
    // The phase serves as an index into the layers. With three layers, 0 to 2 pass, while -1 or 3
    // leaves the honour points unset. The test for a negative number must come before the cast,
    // which would turn -1 into a huge index.
    if (location && phase >= 0 && phase < static_cast<int>(location->layers.size()))
        honour->setHonourPoints(location->layers[static_cast<std::size_t>(phase)].honourPoints);
    column->addChild(LobbyAssets::manager().getImage("divider"));
    addText(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer, infoText(), "masterInfo");
    setLayoutData(*column, AnchorLayoutData{.top = 24, .horizontalCenter = 0});
}

std::string PVPMasterPopUp::infoText() const
{
    const auto* layer = GameContent::instance().getMapLayer(_battleModel.locationId(), _battleModel.currentPhaseNum());
    if (!layer || !layer->gemProduceRatePerHour)
        return {};
    // An hourly rate becomes a whole daily number, rounded down so that the text never promises
    // more than is produced: 2.3 an hour makes 55.2 a day and is shown as 55.
    const int gems = toInt(std::floor(double{*layer->gemProduceRatePerHour} * 24));
    return StringUtils::format(Localization::getText("pvpMasterPopUpInfoLabel"), gems);
}

} // namespace tarrowind
