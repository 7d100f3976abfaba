/*
 * Turns the gesture table of the rules into recognizer templates, looked up by id, and picks
 * random ids from that same table.
 */
#include "game/features/battle/gestures/SkillPatternVO.h"

#include "base/Random.h"
#include "game/core/Debug.h"
#include "game/features/battle/gestures/UnistrokeRecognizer.h"
#include "platform/Platform.h"
#include "rules/GesturePatterns.h"

#include <map>

namespace tarrowind {

namespace {

// The keys are views of the ids in the table, not copies, so the table must outlive the map. If an
// id occurred twice, emplace would keep the first figure.
std::map<std::string_view, UnistrokeTemplate> generatePatterns()
{
    std::map<std::string_view, UnistrokeTemplate> templates;
    for (const auto& pattern : rules::GESTURE_PATTERNS) {
        Stroke figure;
        for (const auto& point : pattern.points)
            figure.push_back({point.x, point.y});
        templates.emplace(pattern.id, std::move(figure));
    }
    return templates;
}

} // namespace

const UnistrokeTemplate* SkillPatternVO::getGestureData(std::string_view id)
{
    // Built on the first call and unchanged afterwards, so returned pointers stay valid until the
    // program's static objects are destroyed.
    static const auto TEMPLATES = generatePatterns();
    if (const auto found = TEMPLATES.find(id); found != TEMPLATES.end())
        return &found->second;
    Debug::logWarning("Tried to access unknown skill gesture" + std::string(id));
    return nullptr;
}

std::string SkillPatternVO::getRandomSkillPatternId()
{
    const auto& patterns = rules::GESTURE_PATTERNS;
    return std::string(patterns[Platform::current().random().index(patterns.size())].id);
}

} // namespace tarrowind
