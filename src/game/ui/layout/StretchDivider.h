#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

class Image;

/// A line of two lobby images: an ornament, and a tail that stretches.
class StretchDivider : public LayoutGroup {
public:
    StretchDivider(const std::string& fixedImage, const std::string& stretchedImage);

    /// Of both together.
    void setStretchWidth(double width);

private:
    std::shared_ptr<Image> _nonStretchImage;
    std::shared_ptr<Image> _stretchImage;
};

} // namespace tarrowind
