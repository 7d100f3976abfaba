#pragma once

#include "game/model/content/ContentPtr.h"
#include "game/ui/SpriteBase.h"
#include "proto/Cards.h"

namespace tarrowind {

class ArcanaCharacterEvolutionThumbnails;
class CharacterGraphic;
class CustomImageLoader;

/// The left column of a card's details: its picture, its animated character and the row of its stages.
class ArcanaPopUpCharacterContainer : public SpriteBase {
public:
    static constexpr double WIDTH = 238;

    explicit ArcanaPopUpCharacterContainer(const proto::CardTemplateTO& card);

    /// Another stage is shown.
    Signal<const proto::CardTemplateTO&> characterEvolutionSelected;

    const proto::CardTemplateTO& shownCard() const { return *_shown; }
    /// The art of the character that stands in the column; empty while there is none.
    const std::string& characterGraphicId() const { return _builtGraphicId; }

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onDispose() override;

private:
    static std::string libraryOf(const std::string& graphicId) { return graphicId + "Animations"; }

    void loadCharacter();
    void buildCharacter(const std::string& graphicId);
    void removeCharacter();
    void onEvolutionTapped();
    void onFrame(double seconds);

    ContentPtr<proto::CardTemplateTO> _shown;
    std::shared_ptr<CustomImageLoader> _picture;
    std::shared_ptr<ArcanaCharacterEvolutionThumbnails> _evolutions;
    std::shared_ptr<CharacterGraphic> _character;
    /// The art asked for last; a load that finishes for an older one builds nothing.
    std::string _wantedGraphicId;
    std::string _builtGraphicId;
    bool _listensToEvolutions = false;
};

} // namespace tarrowind
