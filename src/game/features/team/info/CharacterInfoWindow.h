#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class CharacterCard;
class RaceSymbol;

/// A card's picture, stars, stats and class, with the buttons that enchant, sell and explain it.
class CharacterInfoWindow : public SpriteBase {
public:
    explicit CharacterInfoWindow(std::shared_ptr<CharacterCard> card);

    Signal<> enchantButtonClickedSignal;

    /// Highlights the class and then the race. The window takes no touches meanwhile.
    void showTutorial();
    /// Takes touches again, and takes back the race symbol. A skipped tutorial completes no step that would.
    void onTutorialEnded();

protected:
    void onInitialize() override;
    void onCreationComplete() override;
    void onDispose() override;

private:
    static constexpr double MARGIN = 18;
    static constexpr double LOWER_BOX_TOP = 334;
    /// The centres of the picture's column and of the emblem's, from the window's centre.
    /// The stats emblem is drawn smaller here than on the enchant screen, to leave room under it for the cooldown and
    /// for a tutorial's arrow to the enchant button.
    static constexpr double EMBLEM_SIZE = 220;
    /// The enchant button stands at the bottom of the lower box, this far above its edge.
    static constexpr double ENCHANT_BOTTOM_GAP = 10;
    static constexpr double PICTURE_COLUMN = -136;
    static constexpr double EMBLEM_COLUMN = 118;
    static constexpr double ENCHANT_SCALE = 0.65;
    static constexpr double ENCHANT_STEP_DELAY = 0.1;

    static std::shared_ptr<Button> createEnchantButton();
    void addEmblem();
    void addStat(std::shared_ptr<Label> label, Point offset);
    void addLowerBox();
    void addClassColumn();
    void addEnchantColumn();
    void showRaceStep();
    void showEnchantStep();

    std::shared_ptr<CharacterCard> _card;
    std::shared_ptr<LayoutGroup> _emblem;
    std::shared_ptr<RaceSymbol> _raceSymbol;
    std::shared_ptr<Label> _classLabel;
    std::shared_ptr<Button> _enchantButton;
};

} // namespace tarrowind
