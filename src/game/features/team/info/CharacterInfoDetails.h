/*
 * A panel built from a card and a type id, where the ids are public so that an owner can name its
 * tabs and screens by the same strings.
 */
#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class CharacterCard;
class Image;
class ScrollContainer;

/// One tab's panel of the character information: the skill, the leader skill or the story.
class CharacterInfoDetails : public SpriteBase {
public:
    static constexpr char SKILL_DETAILS[] = "SKILL_DETAILS";
    static constexpr char LEADER_SKILL_DETAILS[] = "LEADER_SKILL_DETAILS";
    static constexpr char STORY_DETAILS[] = "STORY_DETAILS";

    CharacterInfoDetails(std::shared_ptr<CharacterCard> card, std::string detailsType, double width = NaN,
                         double height = NaN);

protected:
    void onInitialize() override;

private:
    static constexpr double MARGIN = 20;
    // The header's top in the skill panels, which leaves room above it for the image.
    static constexpr double HEADER_UNDER_IMAGE = 160;

    void buildSkill();
    void buildLeaderSkill();
    void buildStory();
    void addSkillImage(const std::shared_ptr<Button>& image);
    // Returns the header so that what stands below can be anchored to it.
    std::shared_ptr<Label> addHeader(std::string text, double top);
    void addDescription(std::string text, const std::shared_ptr<Label>& header);
    void addFooter(const char* textId);
    void updateMoreArrow();

    std::shared_ptr<CharacterCard> _card;
    std::string _detailsType;
    // Set only by buildStory(), like _moreArrow. Both stay null in the skill panels, so
    // updateMoreArrow() must run only for a story.
    std::shared_ptr<ScrollContainer> _story;
    std::shared_ptr<LayoutGroup> _moreArrow;
};

} // namespace tarrowind
