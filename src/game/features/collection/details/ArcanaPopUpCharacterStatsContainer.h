#pragma once

#include "game/model/content/ContentPtr.h"
#include "game/ui/popups/PopupBase.h"
#include "proto/Cards.h"

namespace tarrowind {

class RaceSymbol;
class RarityContainer;

/// A card template's own health, attack and defence, whatever a held card of it has reached.
class ArcanaCharacterStatsBox : public SpriteBase {
public:
    ArcanaCharacterStatsBox();

    void setCharacterStats(const proto::CardTemplateTO& card);

protected:
    void onInitialize() override;

private:
    void showStats();

    ContentPtr<proto::CardTemplateTO> _card;
    std::vector<std::shared_ptr<Label>> _values;
};

/// A card's leader skill and skill, side by side; a tap on the leader skill explains it.
class ArcanaSkillsContainer : public SpriteBase {
public:
    ArcanaSkillsContainer();

    void setUpContainer(const proto::CardTemplateTO& card);
    bool hasAnySkill() const { return _hasAnySkill; }

protected:
    void onInitialize() override;

private:
    void fill();

    ContentPtr<proto::CardTemplateTO> _card;
    bool _hasAnySkill = false;
};

/// The middle column of a card's details: race, stars, class, base stats, cooldown, skills and the biography.
class ArcanaPopUpCharacterStatsContainer : public SpriteBase {
public:
    static constexpr double WIDTH = 238;

    explicit ArcanaPopUpCharacterStatsContainer(const proto::CardTemplateTO& card);

    void update(const proto::CardTemplateTO& card);

protected:
    void onInitialize() override;

private:
    static constexpr double NO_SKILL_DROP = 45;

    void fill();

    ContentPtr<proto::CardTemplateTO> _card;
    std::shared_ptr<LayoutGroup> _group;
    std::shared_ptr<RaceSymbol> _race;
    std::shared_ptr<RarityContainer> _stars;
    std::shared_ptr<Label> _job;
    std::shared_ptr<ArcanaCharacterStatsBox> _statsBox;
    std::shared_ptr<Label> _cooldown;
    std::shared_ptr<ArcanaSkillsContainer> _skills;
    std::shared_ptr<Button> _bioButton;
};

/// A card's story.
class CharacterBioPopUp : public PopupBase {
public:
    explicit CharacterBioPopUp(std::string_view cardTemplateId);

protected:
    void onInitialize() override;

private:
    ContentPtr<proto::CardTemplateTO> _card;
};

} // namespace tarrowind
