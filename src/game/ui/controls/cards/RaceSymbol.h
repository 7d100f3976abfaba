#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

class ExtendedAssetManager;
class Image;

/// A race's icon, greyed while the control is disabled.
class RaceSymbol : public LayoutGroup {
public:
    /// Its images come from the lobby pack unless another is given.
    explicit RaceSymbol(ExtendedAssetManager* assets = nullptr);

    /// Empty when none is shown.
    const std::string& race() const { return _race; }
    /// The race that is shown already changes nothing, whatever the size.
    void setRace(const std::string& race, bool small = true);
    void clear();

    std::uint32_t colour() const { return _colour; }
    void setColour(std::uint32_t colour);
    void setEnabled(bool enabled) override;

    // These two count from the next `setRace()`.
    /// Takes the text given to `setRace()` as the texture's own name.
    void setRaceIconOverride(bool isOverridden) { _raceIconOverride = isOverridden; }
    bool hasDisabledImage() const { return _hasDisabledImage; }
    void setHasDisabledImage(bool has) { _hasDisabledImage = has; }

private:
    void updateImages();

    std::weak_ptr<ExtendedAssetManager> _assets;
    std::string _race;
    std::shared_ptr<Image> _symbol;
    std::shared_ptr<Image> _disabledSymbol;
    std::uint32_t _colour = 0xFFFFFF;
    bool _hasDisabledImage = true;
    bool _raceIconOverride = false;
};

} // namespace tarrowind
