/*
 * Finds the location for an entry screen and supplies the pieces laid out around the team. The id
 * given to the constructor wins; otherwise `onInitialize()` takes the one that `onDispose()` saved
 * from an earlier screen. `fillLeaderSkillRow()` builds the leader's skill row once, and
 * `showLeaderSkillRow()` updates it for the current leader.
 */
#include "game/shell/team/LocationEntryContent.h"

#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "game/model/cards/LeaderSkillVO.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/controls/cards/SkillButtons.h"
#include "game/ui/theme/UITheme.h"
#include "proto/Locations.h"

namespace tarrowind {

LocationEntryContent::LocationEntryContent(const std::optional<std::string>& locationId, std::string screen)
    : _screen(std::move(screen))
{
    if (locationId)
        _locationInfo = GameContent::instance().hold(GameContent::instance().getMapLocation(*locationId));
}

void LocationEntryContent::onInitialize()
{
    TeamContentBase::onInitialize();
    if (!_locationInfo)
        _locationInfo = GameContent::instance().hold(
            GameContent::instance().getMapLocation(savedPropertiesObject().locationId.value_or("")));
    // Once this check is passed, derived screens can use `_locationInfo` without testing it.
    if (!_locationInfo)
        throw UnknownContentError("The " + _screen + " has no location");

    // Made here but not yet shown: `fillLeaderSkillRow()` adds it to the row, so that call has to
    // come later.
    _leaderSkillImage = make<LeaderSkillImageButton>();
    _leaderSkillImage->setScale(0.5);
}

void LocationEntryContent::onDispose()
{
    // Disposal may also follow a failed search, and then the id saved earlier is left as it is.
    if (_locationInfo)
        savedPropertiesObject().locationId = _locationInfo->id;
    TeamContentBase::onDispose();
}

std::uint32_t LocationEntryContent::getHonourPoints() const
{
    std::uint32_t points = 0;
    if (_locationInfo) {
        // Layers worth 10, 20 and 30 give 60; without a location the sum stays 0.
        for (const auto& layer : _locationInfo->layers)
            points += static_cast<std::uint32_t>(layer.honourPoints);
    }
    return points;
}

void LocationEntryContent::frameBox(LayoutGroup& box, double width, double height, double top, double centre)
{
    // `centre` is an offset from the screen's middle, so 0 centres the box.
    box.setSize(width, height);
    box.setBackgroundSkin(make<Scale9Image>(UITheme::boxBorderTextures()));
    setLayoutData(box, AnchorLayoutData{.top = top, .horizontalCenter = centre});
}

std::string LocationEntryContent::tarotCaptionId() const
{
    const auto& tarot = _profile.equippedTarotCard();
    if (!tarot)
        return "noTarotCard";
    return tarot->isActivated() ? "activeCard" : "passiveTarotCard";
}

void LocationEntryContent::fillLeaderSkillRow()
{
    // Texts line up at x 64, beside the picture. The skill's name and the word for none share y
    // 22, so they must not be visible together. `_leaderSkillContainer` has to exist before this
    // method runs.
    const auto addText = [this](const TextRendererFactory& style, std::string text, double y) {
        auto label = _leaderSkillContainer->addChild(make<Label>(style, std::move(text)));
        label->setPosition(64, y);
        return label;
    };
    _leaderSkillContainer->addChild(_leaderSkillImage);
    _leaderSkillTitleLabel = addText(_sectionsmalltitle, Localization::getText("leaderSkill"), 3);
    _leaderSkillLabel = addText(_leaderskilltextrenderer, {}, 22);
    _noLeaderSkillLabel = addText(_leaderskilltextrenderer, Localization::getText(Localization::NONE), 22);
}

void LocationEntryContent::showLeaderSkillRow()
{
    const auto* const skill = leaderSkill();
    // Without a skill the picture keeps its last content and is merely hidden. Visibility is set
    // in both cases, so the picture comes back when a leader with a skill follows one without.
    if (skill)
        _leaderSkillImage->setSkill(skill->id());
    _leaderSkillImage->setVisible(skill != nullptr);
    setLeaderSkillText();
}

} // namespace tarrowind
