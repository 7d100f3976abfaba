#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"
#include "proto/Rewards.h"

namespace tarrowind {

class Button;
class DisplayObject;
class Label;
class RarityContainer;

/// A card of the book: its portrait and stars once the player has held it, a faint tile before.
class ArcanaCharacterListItemRenderer : public ItemRenderer<std::string> {
public:
    static constexpr double WIDTH = 135;
    static constexpr double HEIGHT = 164;

    ArcanaCharacterListItemRenderer();

protected:
    void initialize() override;
    void commitData() override;
    void onTap() override;

private:
    static constexpr double STRIP_HEIGHT = 28;

    std::shared_ptr<DisplayObject> _portraitBackdrop;
    std::shared_ptr<DisplayObject> _portrait;
    std::shared_ptr<LayoutGroup> _rarityStrip;
    std::shared_ptr<RarityContainer> _stars;
};

/// A collection in the book's list, as a button that stays pressed while it is chosen.
class CharacterCollectionItemRenderer : public ItemRenderer<proto::CardCollectionTO> {
public:
    static constexpr double WIDTH = 179;
    static constexpr double HEIGHT = 52;

    CharacterCollectionItemRenderer();

protected:
    void initialize() override;
    void commitData() override;
    void onTap() override {}
    void onSelectedChanged() override;

private:
    std::shared_ptr<Button> _button;
    std::shared_ptr<Label> _label;
};

} // namespace tarrowind
