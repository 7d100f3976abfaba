/*
 * Shows a race as two images in one place, an enabled and an inactive one, and switches between
 * them by visibility. `setRace()` replaces the images, while colour and state changes go through
 * `updateImages()`.
 */
#include "game/ui/controls/cards/RaceSymbol.h"

#include "engine/display/Image.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"

namespace tarrowind {

RaceSymbol::RaceSymbol(ExtendedAssetManager* assets)
{
    // Held weakly, so the symbol does not keep the pack alive; if it is gone, `setRace()` uses the
    // lobby pack.
    if (assets)
        _assets = weak(*assets);
}

void RaceSymbol::setRace(const std::string& race, bool small)
{
    if (race == _race)
        return;
    clear();
    _race = race;

    const auto given = _assets.lock();
    const auto& assets = given ? *given : LobbyAssets::manager();
    const std::string prefix = small ? "racesymbol-" : "raceIcon-";
    _symbol = addChild(assets.getImage(_raceIconOverride ? race : prefix + race));
    if (_hasDisabledImage)
        _disabledSymbol = addChild(assets.getImage("racesymbol-" + race + "-inactive"));
    setSize(_symbol->width(), _symbol->height());
    // New images do not have the stored colour and state yet.
    updateImages();
}

void RaceSymbol::clear()
{
    _race.clear();
    _symbol = _disabledSymbol = nullptr;
    removeChildren(true);
}

void RaceSymbol::setColour(std::uint32_t colour)
{
    _colour = colour;
    updateImages();
}

void RaceSymbol::setEnabled(bool enabled)
{
    LayoutGroup::setEnabled(enabled);
    updateImages();
}

void RaceSymbol::updateImages()
{
    for (const auto& [image, isShown] : {std::pair{_symbol, isEnabled()}, std::pair{_disabledSymbol, !isEnabled()}}) {
        // Both are null before the first `setRace()` and after `clear()`.
        if (image) {
            image->setColor(_colour);
            image->setVisible(isShown);
        }
    }
}

} // namespace tarrowind
