#pragma once

#include "base/Signal.h"
#include "engine/ui/controls/Button.h"

namespace tarrowind {

class BlurFilter;
class ImageLoader;

/// A card face down on the table, or a pack. A card turns over to show a hero; a pack never turns.
class CallToArmsCard final : public Button {
public:
    static constexpr double TURN_HALF_SECONDS = 0.25;
    /// The second half starts this long after the first.
    static constexpr double SECOND_HALF_DELAY = 0.26;

    CallToArmsCard(bool useGem, bool bulkPurchase);

    /// Glows, to show that it was picked.
    void selected();
    /// Turns over to show the hero of `characterImageName()`.
    void reveal();

    const std::string& characterImageName() const { return _characterImageName; }
    void setCharacterImageName(std::string graphicId) { _characterImageName = std::move(graphicId); }
    /// A turn has ended.
    Signal<>& revealCompleteSignal() { return _revealCompleteSignal; }

    /// The picture's width and height.
    double skinWidth() const;

protected:
    void onDispose() override;

private:
    static constexpr std::uint32_t PALE_GOLD = 0xFFE9A0;

    /// Narrows the skin about its own centre.
    void flipOnCenterAxis();
    void showPicture();

    std::shared_ptr<DisplayObject> _skin;
    /// Null for a pack.
    std::shared_ptr<ImageLoader> _cardBack;
    std::shared_ptr<BlurFilter> _glow;
    std::string _characterImageName;
    Signal<> _revealCompleteSignal;
    double _xScale = 1;
    double _skinWidth = 0;
};

} // namespace tarrowind
