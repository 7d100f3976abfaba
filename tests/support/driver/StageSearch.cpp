#include "support/driver/StageSearch.h"

#include "base/TypeName.h"
#include "base/Unicode.h"
#include "engine/display/Stage.h"
#include "engine/text/TextBlock.h"

#include <fmt/format.h>

#include <set>

namespace tarrowind {

namespace {

/// A caption is not itself touchable: the touch goes to its button, or to a skin that lies beside it.
bool touchReaches(const DisplayObject& hit, const DisplayObject& object)
{
    const auto* whole = isA<Container>(object) ? static_cast<const Container*>(&object) : nullptr;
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

NameOrText::NameOrText(const std::string& nameOrText) : _name(nameOrText), _lowered(toLowerCase(nameOrText)) {}

bool NameOrText::isOf(const DisplayObject& object) const
{
    if (object.name() == _name)
        return true;
    if (!isA<TextBlock>(object))
        return false;
    // Most texts are ASCII, and the lower case of an ASCII letter is one ASCII letter, whatever stands around it: such
    // a text is compared as it stands, without a copy or a trip through ICU, as far as it keeps to ASCII.
    const auto& block = static_cast<const TextBlock&>(object);
    std::size_t at = 0;
    for (const TextRun& run : block.runs()) {
        for (const char byte : run.text) {
            if (static_cast<unsigned char>(byte) >= 0x80)
                return toLowerCase(block.text()) == _lowered;
            const char lower = byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
            if (at == _lowered.size() || lower != _lowered[at])
                return false;
            ++at;
        }
    }
    return at == _lowered.size();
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
    const auto visit = [&](DisplayObject& object, int depth) {
        const auto className = typeName(typeid(object));
        if (SCENERY.contains(className) && object.name().empty())
            return;
        const Rect box = object.boundsIn(nullptr);
        const auto* block = dynamic_cast<TextBlock*>(&object);
        text += fmt::format("{:{}}{} {}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}\n", "", depth, className, object.name(),
                            block ? '"' + block->text() + '"' : "", box.x, box.y, box.width, box.height,
                            object.touchable() ? "" : " untouchable");
    };
    visitVisible(root, visit);
    return text;
}

} // namespace tarrowind
