/*
 * Buttons whose skin is a container: a background with a skill's picture centred on it.
 * `setSkill()` swaps the picture and then calls `onSkillSet()`, where a derived button can choose
 * a background for the new skill. The leader button keeps its background and can open a pop-up
 * when triggered.
 */
#include "game/ui/controls/cards/SkillButtons.h"

#include "engine/display/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/Skill.h"
#include "game/model/content/GameContent.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/popups/LeaderSkillInfoPopUp.h"

namespace tarrowind {

SkillButtonImageBase::SkillButtonImageBase(std::string_view background)
    : _layoutContainer(make<LayoutGroup>(AnchorLayout{}))
{
    setBackgroundSkin(background);
    _layoutContainer->validate();
    setDefaultSkin(_layoutContainer);
}

void SkillButtonImageBase::setSkill(const std::string& id)
{
    if (id.empty() || id == _skillId)
        return;
    clear();
    // Stored after `clear()`, which empties it, and before `onSkillSet()`, which may read it.
    _skillId = id;
    const auto picture = _layoutContainer->addChild(make<CustomImageLoader>(DynamicAssets::getSkillImagePath(id)));
    setLayoutData(*picture, centerInParent());
    onSkillSet();
}

void SkillButtonImageBase::clear()
{
    _skillId.clear();
    _layoutContainer->removeChildren(true);
}

void SkillButtonImageBase::setBackgroundSkin(std::string_view background)
{
    _layoutContainer->setBackgroundSkin(LobbyAssets::manager().getImage(background));
}

void SkillImageButton::onSkillSet()
{
    // Other kinds take the plain background, which also replaces a healing or support one left by
    // the skill shown before.
    switch (GameContent::instance().getSkill(currentlyDisplayedSkillId()).skillType()) {
    case proto::SkillTypeEnum::Healing: setBackgroundSkin("skillsHealing-bg"); break;
    case proto::SkillTypeEnum::Support: setBackgroundSkin("skillsSupport-bg"); break;
    default: setBackgroundSkin("skills-bg");
    }
}

void LeaderSkillImageButton::trigger()
{
    SkillButtonImageBase::trigger();
    // A tap opens no pop-up unless the content knows the shown id as a leader skill.
    if (GameContent::instance().hasLeaderSkill(currentlyDisplayedSkillId()))
        PopUpManager::instance().addPopUp(make<LeaderSkillInfoPopUp>(currentlyDisplayedSkillId()));
}

} // namespace tarrowind
