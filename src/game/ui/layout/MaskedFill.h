#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

/// A progress bar's fill that is uncovered instead of stretched: the size that it is given goes to its mask.
class MaskedFill : public LayoutGroup {
public:
    MaskedFill();

    const std::shared_ptr<DisplayObject>& fillImage() const { return _fillImage; }
    void setFillImage(std::shared_ptr<DisplayObject> image);

    /// Without a mask these do nothing.
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    std::shared_ptr<DisplayObject> _fillImage;
};

} // namespace tarrowind
