/*
 * Shows a share as a bar, with a caption above it that names the gems the share comes to. The
 * setters store their values in fields and pass them on once the controls exist, so they may be
 * called before onInitialize, which then applies what was stored. The total has no control of its
 * own and enters the caption only when setValue or onInitialize words it.
 */
#include "game/features/arena/harvest/PVPLayerReclaimComponent.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/ProgressBarPlus.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

#include <cmath>

namespace tarrowind {

namespace {

constexpr std::uint32_t TRACK_TINT = 0x5a4a30;
constexpr std::uint32_t FILL_TINT = 0x3fc7c2;

// Track and fill share one texture and differ only in tint.
std::shared_ptr<Scale3Image> chanceBar(std::uint32_t tint)
{
    auto image = LobbyAssets::manager().getScale3Image("chanceBar", 4, 16);
    image->setColor(tint);
    return image;
}

} // namespace

PVPLayerReclaimComponent::PVPLayerReclaimComponent() : SpriteBase(false, WIDTH, 0)
{
    setLayout(AnchorLayout{});
}

void PVPLayerReclaimComponent::onInitialize()
{
    constexpr double BAR_HEIGHT = 8;
    constexpr double GEM_ROOM = 30;

    _caption = createLabel(UITheme::bmFrontenacFifteenWhiteCenterTextRenderer);
    _caption->setName("reclaimCaption");
    setLayoutData(*_caption, AnchorLayoutData{.top = 0, .right = 0, .left = 0});

    _bar = addChild(make<ProgressBarPlus>());
    _bar->setName("reclaimBar");
    _bar->setBackgroundSkin(chanceBar(TRACK_TINT));
    _bar->setFillSkin(chanceBar(FILL_TINT));
    // From here the bar takes over what the setters stored, or the defaults 0, 1 and 0.
    _bar->setMinimum(_minimum);
    _bar->setMaximum(_maximum);
    _bar->setValue(_value);
    _bar->setHeight(BAR_HEIGHT);
    setLayoutData(*_bar, AnchorLayoutData{.top = 8, .right = GEM_ROOM, .left = 4, .topAnchorDisplayObject = _caption});

    const auto gem = addChild(LobbyAssets::manager().getImage("gems"));
    gem->setScale(0.22);
    setLayoutData(*gem, AnchorLayoutData{.right = 4, .verticalCenter = 0, .verticalCenterAnchorDisplayObject = _bar});

    _caption->setText(caption(_totalGemAmount, _value));
}

void PVPLayerReclaimComponent::setMinimum(double minimum)
{
    _minimum = minimum;
    if (_bar)
        _bar->setMinimum(minimum);
}

void PVPLayerReclaimComponent::setMaximum(double maximum)
{
    _maximum = maximum;
    if (_bar)
        _bar->setMaximum(maximum);
}

void PVPLayerReclaimComponent::setValue(double value)
{
    _value = value;
    // onInitialize creates the caption before the bar, so once the bar exists the caption can be
    // used as well.
    if (!_bar)
        return;
    _bar->setValue(value);
    _caption->setText(caption(_totalGemAmount, value));
}

std::string PVPLayerReclaimComponent::caption(std::optional<int> totalGemAmount, double value)
{
    if (totalGemAmount) {
        // Rounds down, so no gem is promised that is not fully earned: 50 gems at a share of 0.25
        // make 12.5 and read as 12. A total of 3 at 0.3 makes 0.9, thus 0, and gets the wording
        // without a number, as does a missing total.
        if (const int gems = toInt(std::floor(*totalGemAmount * value)); gems > 0)
            return StringUtils::format(Localization::getText("pvpLayerReclaimComponentTextHasGems"), gems);
    }
    return Localization::getText("pvpLayerReclaimComponentText");
}

} // namespace tarrowind
