#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class CharacterCard;

/// Explains a card's stars, class and race.
class CharacterDetailsInfoPopUp : public PopupBase {
public:
    explicit CharacterDetailsInfoPopUp(std::shared_ptr<CharacterCard> card);

protected:
    void onInitialize() override;

private:
    static constexpr double MARGIN = 36;
    static constexpr double SUBJECT_HEIGHT = 48;

    void addDividers();
    void setStarsLayout();
    void setClassLayout();
    void setRaceLayout();
    /// A title, what it is about, and the texts' description.
    std::shared_ptr<LayoutGroup> addSection(const std::string& topic, const std::shared_ptr<DisplayObject>& subject);

    std::shared_ptr<CharacterCard> _card;
    /// Where the dividers cross.
    std::shared_ptr<DisplayObject> _centre;
};

} // namespace tarrowind
