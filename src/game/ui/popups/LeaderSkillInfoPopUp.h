/*
 * Declares a popup that is given a skill's id and shows that skill's texts and picture.
 */
#pragma once

#include "game/model/content/ContentPtr.h"
#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class LeaderSkillVO;

/// Explains one leader skill.
class LeaderSkillInfoPopUp : public PopupBase {
public:
    explicit LeaderSkillInfoPopUp(std::string_view leaderSkillId);

protected:
    void onInitialize() override;

private:
    // Leaves the description and the explanation 790 - 2 * 75 = 640 of width.
    static constexpr double SIDE_MARGIN = 75;
    static constexpr std::uint32_t LIGHT_GREY = 0xD7D6D6;

    std::shared_ptr<Label> addText(std::string text, FontDescription font, double size, std::uint32_t color);

    // Held from construction on, so the skill is at hand when `onInitialize()` runs.
    ContentPtr<LeaderSkillVO> _leaderSkill;
};

} // namespace tarrowind
