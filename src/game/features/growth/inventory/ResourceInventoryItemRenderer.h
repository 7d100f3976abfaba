#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"

#include <string>

namespace tarrowind {

class Button;
class Image;
class Label;

/// One resource of the inventory: its picture, the amount held, its name, and a mark for one that cannot be bought.
class ResourceInventoryItemRenderer : public ItemRenderer<std::string> {
public:
    ResourceInventoryItemRenderer();

protected:
    void commitData() override;
    void onDispose() override;

private:
    static constexpr std::uint32_t BADGE_COLOR = 0x72AADC;

    std::shared_ptr<Button> _button;
    std::shared_ptr<Image> _image;
    std::shared_ptr<Label> _amount;
    std::shared_ptr<Label> _name;
    std::shared_ptr<LayoutGroup> _rareBadge;
};

} // namespace tarrowind
