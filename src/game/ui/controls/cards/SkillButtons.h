#pragma once

#include "engine/ui/controls/Button.h"

namespace tarrowind {

class LayoutGroup;

/// A button that shows a skill's picture on a background.
class SkillButtonImageBase : public Button {
public:
    SkillButtonImageBase() : SkillButtonImageBase("skills-bg") {}

    /// An empty id, or the one that is shown, changes nothing.
    void setSkill(const std::string& id);
    /// The background stays.
    void clear();
    /// Empty when none is shown.
    const std::string& currentlyDisplayedSkillId() const { return _skillId; }

protected:
    explicit SkillButtonImageBase(std::string_view background);

    virtual void onSkillSet() {}
    void setBackgroundSkin(std::string_view background);
    LayoutGroup& layoutContainer() const { return *_layoutContainer; }

private:
    std::shared_ptr<LayoutGroup> _layoutContainer;
    std::string _skillId;
};

/// A card's skill, on the background of its kind.
class SkillImageButton : public SkillButtonImageBase {
protected:
    void onSkillSet() override;
};

/// A leader skill; a tap explains it.
class LeaderSkillImageButton : public SkillButtonImageBase {
public:
    LeaderSkillImageButton() : SkillButtonImageBase("skillsLeader-bg") {}

protected:
    void trigger() override;
};

} // namespace tarrowind
