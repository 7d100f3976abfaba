#pragma once

#include "engine/ui/controls/Button.h"
#include "game/model/content/ContentPtr.h"
#include "game/ui/SpriteBase.h"
#include "proto/Cards.h"

namespace tarrowind {

/// A stage of a card's evolution that the player has held, as the head of its art.
class CharacterArcanaEvolutionHead : public Button {
public:
    /// The stage's place in the row; -1 once disposed.
    int index = -1;

    void setHead(const std::string& graphicId);

protected:
    void onDispose() override;
};

/// The stages of a card's evolution, left to right; those never held are question marks. A stage is a change
/// of art: a template that looks like the one before it is none of its own.
class ArcanaCharacterEvolutionThumbnails : public SpriteBase {
public:
    explicit ArcanaCharacterEvolutionThumbnails(const proto::CardTemplateTO& card);

    /// A held stage was tapped.
    Signal<> evolutionCharacterSelected;

    /// The opened card until a stage is tapped.
    const proto::CardTemplateTO* selectedEvolutionCharacter() const { return _selected.get(); }

protected:
    void onInitialize() override;

private:
    ContentPtr<proto::CardTemplateTO> _card;
    ContentPtr<proto::CardTemplateTO> _selected;
};

} // namespace tarrowind
