#include "support/driver/StageSearch.h"

#include "base/TypeName.h"
#include "base/Unicode.h"
#include "engine/display/Stage.h"
#include "engine/text/TextBlock.h"

#include <fmt/format.h>

#include <set>

namespace tarrowind {

namespace {

using Visitor = std::function<void(DisplayObject&, int depth)>;

void visitVisible(DisplayObject& object, const Visitor& visit, int depth = 0)
{
    if (!object.visible() || object.alpha() == 0 || object.isDisposed())
        return;
    visit(object, depth);
    if (const auto* container = dynamic_cast<Container*>(&object)) {
        for (const auto& child : container->children())
            visitVisible(*child, visit, depth + 1);
    }
}

/// A caption is not itself touchable: the touch goes to its button, or to a skin that lies beside it.
bool touchReaches(const DisplayObject& hit, const DisplayObject& object)
{
    const auto* whole = dynamic_cast<const Container*>(&object);
    if (&hit == &object || (whole && whole->contains(hit)))
        return true;
    if (whole && whole->touchable() && !object.name().empty())
        return false;

    constexpr int LEVELS_OF_A_CONTROL = 3;
    const Container* ancestor = object.parent();
    for (int level = 0; level < LEVELS_OF_A_CONTROL && ancestor && ancestor->parent(); ++level) {
        const bool fillsTheStage = ancestor->boundsIn(nullptr).height >= object.stage()->stageHeight();
        if (!fillsTheStage && ancestor->contains(hit))
            return true;
        ancestor = ancestor->parent();
    }
    return false;
}

} // namespace

std::vector<DisplayObject*> visibleObjects(DisplayObject& root, const std::function<bool(DisplayObject&)>& matches)
{
    std::vector<DisplayObject*> found;
    visitVisible(root, [&](DisplayObject& object, int) {
        if (matches(object))
            found.push_back(&object);
    });
    return found;
}

bool answersTo(const DisplayObject& object, const std::string& nameOrText)
{
    const auto* block = dynamic_cast<const TextBlock*>(&object);
    return object.name() == nameOrText || (block && toLowerCase(block->text()) == toLowerCase(nameOrText));
}

std::optional<Point> touchablePoint(DisplayObject& object)
{
    auto* stage = object.stage();
    if (!stage)
        return std::nullopt;

    const Rect box = object.boundsIn(stage).intersection({0, 0, stage->stageWidth(), stage->stageHeight()});
    if (box.isEmpty())
        return std::nullopt;
    for (const double down : {0.5, 0.25, 0.75}) {
        for (const double across : {0.5, 0.25, 0.75}) {
            const Point point{box.x + box.width * across, box.y + box.height * down};
            if (const auto* hit = stage->hitTest(point); hit && touchReaches(*hit, object))
                return point;
        }
    }
    return std::nullopt;
}

std::string describeTree(DisplayObject& root)
{
    static const std::set<std::string> SCENERY = {"Image", "Quad", "Scale9Image", "Scale3Image", "Container", "Movie"};
    std::string text;
    visitVisible(root, [&](DisplayObject& object, int depth) {
        const auto className = typeName(typeid(object));
        if (SCENERY.contains(className) && object.name().empty())
            return;
        const Rect box = object.boundsIn(nullptr);
        const auto* block = dynamic_cast<TextBlock*>(&object);
        text += fmt::format("{:{}}{} {}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}\n", "", depth, className, object.name(),
                            block ? '"' + block->text() + '"' : "", box.x, box.y, box.width, box.height,
                            object.touchable() ? "" : " untouchable");
    });
    return text;
}

} // namespace tarrowind
