/*
 * Turns one localized text into a column of credits and moves it upwards through a clipped
 * viewport, over and over. onInitialize() parses the text and builds the list,
 * onCreationComplete() lays it out and starts the movement, and roll() then advances it on each
 * frame until onDispose() takes the listener off.
 */
#include "game/features/settings/credits/CreditsPopUp.h"

#include "engine/display/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

CreditsPopUp::CreditsPopUp() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT)
{
    setBackground();
}

// For example, "Art=A,B|C,D" gives the role "Art" with the names A and B, then an empty role with
// C and D.
std::vector<CreditEntry> CreditsPopUp::parse(std::string_view roll)
{
    std::vector<CreditEntry> entries;
    for (const auto& piece : StringUtils::split(roll, "|")) {
        const auto parts = StringUtils::split(piece, "=");
        if (parts.size() == 1)
            entries.push_back({.names = StringUtils::split(parts[0], ",")});
        else
            entries.push_back({.roleName = parts[0], .names = StringUtils::split(parts[1], ",")});
    }
    return entries;
}

void CreditsPopUp::onInitialize()
{
    const auto title = addChild(
        make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer, Localization::getText("creditsTitle")));
    setLayoutData(*title, AnchorLayoutData{.top = 28, .horizontalCenter = 0});
    const auto divider = addChild(LobbyAssets::manager().getImage("title-divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 6, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    _viewportHeight = NEW_POP_UP_HEIGHT - ROLL_TOP - ROLL_BOTTOM;
    _viewport = addChild(make<Container>());
    _viewport->setName("creditsRoll");
    _viewport->setTouchable(false);
    // Without the clipping, entries would run over the title on their way out and show below the
    // roll's area on their way in.
    _viewport->setClipRect(Rect{0, 0, NEW_POP_UP_WIDTH, _viewportHeight});
    setLayoutData(*_viewport, AnchorLayoutData{.top = ROLL_TOP, .left = 0});

    _list = _viewport->addChild(
        make<LayoutGroup>(VerticalLayout{.gap = ENTRY_GAP, .horizontalAlign = HorizontalAlign::Center}));
    _list->setWidth(NEW_POP_UP_WIDTH);
    for (const auto& entry : parse(Localization::getText("creditsRoll")))
        _list->addChild(make<CreditItemRenderer>(entry, NEW_POP_UP_WIDTH - 80));

    // The roll fades in at the bottom and out at the top.
    const auto upper = addChild(LobbyAssets::manager().getImage("creditsFade"));
    // Both bands are added after the viewport, so they lie over the moving names. The lower one is
    // the same image turned upside down.
    upper->setSize(NEW_POP_UP_WIDTH - 40, BAND_HEIGHT);
    setLayoutData(*upper, AnchorLayoutData{.top = ROLL_TOP, .horizontalCenter = 0});
    const auto lower = addChild(LobbyAssets::manager().getImage("creditsFade"));
    lower->setSize(NEW_POP_UP_WIDTH - 40, BAND_HEIGHT);
    lower->setScaleY(-1);
    setLayoutData(*lower, AnchorLayoutData{.bottom = ROLL_BOTTOM, .horizontalCenter = 0});

    addCloseButton(25);
}

void CreditsPopUp::onCreationComplete()
{
    PopupBase::onCreationComplete();
    // The layout has to be done first, since roll() reads the list's height to find where the roll
    // ends.
    _list->validate();
    _position = -_viewportHeight;
    // A step of no time puts the list at its start position before the first frame moves it.
    roll(0);
    enterFrame().add(*this, &CreditsPopUp::roll);
}

void CreditsPopUp::roll(double seconds)
{
    // By time, not by frames, so that the speed is the same at any frame rate.
    const double end = std::max(0.0, _list->height() - _viewportHeight) + _viewportHeight;
    // The end works out as the larger of the two heights. A list of 2000 in a viewport of 500 runs
    // from -500 to just past 2000, about 38 seconds at 65 a second; a list of 300 runs on to 500.
    _position = _position > end ? -_viewportHeight : _position + ROLL_SPEED * seconds;
    _list->setY(-_position);
}

void CreditsPopUp::onDispose()
{
    // Taken off first, so that no frame rolls the list once its entries are gone.
    enterFrame().remove(*this);
    if (_list)
        _list->removeChildren(true);
    PopupBase::onDispose();
}

} // namespace tarrowind
