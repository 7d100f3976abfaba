#pragma once

#include "game/features/guidance/tutorial/popups/TutorialPopUp.h"

namespace tarrowind {

/// A floating block of texts and pictures over the dim, which a tap anywhere dismisses.
class InfoTutorialPopUp : public TutorialPopUp {
public:
    struct Part {
        enum class Kind { Title, Subtitle, Info, Picture, TapToContinue };

        Kind kind;
        /// A text id, or an image of the lobby.
        std::string name;
        double gapAbove = 0;
        /// For an info text: the height of the area it is centred in.
        double areaHeight = 0;
    };

protected:
    explicit InfoTutorialPopUp(std::vector<Part> parts) : _parts(std::move(parts)) {}

    void onInitialize() override;
    void onAddedToStage() override;
    void onCreationComplete() override;

private:
    static constexpr double TEXT_WIDTH = 760;

    std::shared_ptr<DisplayObject> makePart(const Part& part) const;

    std::vector<Part> _parts;
    std::shared_ptr<Container> _block;
};

/// What a draw is, shown once the call-to-arms screen has loaded.
class CallToArmsTutorial final : public InfoTutorialPopUp {
public:
    CallToArmsTutorial();
};

/// That the player now has what it takes to enchant, on entering the menu.
class ForcedEnchantTutorial final : public InfoTutorialPopUp {
public:
    ForcedEnchantTutorial();
};

/// What enchanting does, on the enchant screen.
class EnchantTutorial final : public InfoTutorialPopUp {
public:
    EnchantTutorial();
};

/// What a PvP city yields, on the first tap of one.
class PVPTutorial final : public InfoTutorialPopUp {
public:
    PVPTutorial();
};

} // namespace tarrowind
