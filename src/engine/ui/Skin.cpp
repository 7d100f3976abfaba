/*
 * Holds one display object for a control and stretches it to a box, while remembering the size
 * that it had before. `fit()` asks for that size ahead of the first stretch, and `set()` forgets
 * it when another object comes in.
 */
#include "engine/ui/Skin.h"

#include "engine/ui/Control.h"
#include "engine/ui/layout/Placement.h"

#include <algorithm>

namespace tarrowind {

bool Skin::set(std::shared_ptr<DisplayObject> object)
{
    if (object == _object)
        return false;
    _object = std::move(object);
    _originalSize.reset();
    return true;
}

bool Skin::setAsChild(Container& owner, std::shared_ptr<DisplayObject> object, int index)
{
    const auto former = _object;
    if (!set(std::move(object)))
        return false;
    if (former && former->parent() == &owner) {
        // Read before the removal, which would lose it. A former skin at index 2 hands that place
        // on, whatever `index` was passed.
        index = owner.getChildIndex(*former);
        owner.removeChild(*former);
    }
    if (_object)
        owner.addChildAt(_object, std::min(index, owner.numChildren()));
    return true;
}

Size Skin::naturalSize()
{
    // Only a control keeps its own size apart from the one that it is given.
    return dynamic_cast<Control*>(_object.get()) ? preferredSizeOf(*_object) : originalSize();
}

Size Skin::originalSize()
{
    if (!_object)
        return {};
    // An empty size is not settled: it is asked for again, in case the object has gained content
    // since.
    if (!_originalSize || *_originalSize == Size{})
        _originalSize = preferredSizeOf(*_object);
    return *_originalSize;
}

void Skin::fit(const Rect& box)
{
    if (!_object)
        return;
    const auto object = _object;
    originalSize();
    resizeBox(*object, {box.width, box.height});
    boxSizeOf(*object);
    moveBox(*object, {box.x, box.y});
}

void Skin::dispose()
{
    if (_object)
        _object->dispose();
}

} // namespace tarrowind
