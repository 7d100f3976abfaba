#pragma once

#include "engine/display/Geometry.h"

#include <memory>
#include <optional>

namespace tarrowind {

class Container;
class DisplayObject;

/// A control's slot for any display object that it stretches. It remembers the size that the object came with.
class Skin {
public:
    explicit operator bool() const { return _object != nullptr; }
    const std::shared_ptr<DisplayObject>& object() const { return _object; }

    /// Tells whether the object is another one.
    bool set(std::shared_ptr<DisplayObject> object);
    /// The same for a skin that is always shown: it becomes a child of `owner`, in the former one's place
    /// or else at `index`.
    bool setAsChild(Container& owner, std::shared_ptr<DisplayObject> object, int index);

    /// Nothing for an empty slot.
    Size naturalSize();
    /// The natural size when it was first asked for.
    Size originalSize();
    void fit(const Rect& box);
    void dispose();

private:
    std::shared_ptr<DisplayObject> _object;
    std::optional<Size> _originalSize;
};

} // namespace tarrowind
