#pragma once

#include "engine/display/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarrowind {

class Control;

/// What a step asks of the rest of the game when it completes by itself. The guidance feature turns each into
/// the application event that does it.
enum class TutorialAction {
    ShowAllHeroes,
    ShowTeamEdit,
    /// With no team member picked and no location.
    ShowTeamSwapCards,
    ShowCallToArms,
    /// The map puts back every location button that it took off.
    RefreshLocationButtons,
};

/// The popups that explain a feature in place of a dim.
enum class TutorialPopUpKind { CallToArms, ForcedEnchant, Enchant, PvP, BattleBasics, SkillAttack };

/// A line spoken over the dim: the card whose portrait and name show, and the text id of what it says.
class TutorialDialogueData {
public:
    TutorialDialogueData(std::string actor, std::string textID) : _actor(std::move(actor)), _textID(std::move(textID))
    {
    }

    const std::string& actor() const { return _actor; }
    const std::string& textID() const { return _textID; }

private:
    std::string _actor;
    std::string _textID;
};

/// A corner or edge of the screen for a small label. Empty counts as right and bottom.
class ScreenAlignment {
public:
    explicit ScreenAlignment(std::string hPosition = {}, std::string vPosition = {})
        : _hPosition(std::move(hPosition)), _vPosition(std::move(vPosition))
    {
    }

    const std::string& hPosition() const { return _hPosition; }
    const std::string& vPosition() const { return _vPosition; }

private:
    std::string _hPosition;
    std::string _vPosition;
};

/// One step as the table writes it: it names only what it changes.
struct TutorialStepRecord {
    static constexpr char TOP[] = "top";
    static constexpr char BOTTOM[] = "bottom";
    static constexpr char LEFT[] = "left";
    static constexpr char RIGHT[] = "right";

    std::string id{};
    /// The arrow text beside the focus, and the side of the focus that it stands on. Empty for none.
    std::string textId{};
    std::string textPosition{};
    /// An event type that completes the step when it reaches the step's view. Empty for none.
    std::string completeEvent{};
    /// The game's animation clock stands still while the step exists.
    bool pause = false;
    /// Each time the step completes by itself, not when a screen completes it by hand.
    std::vector<TutorialAction> actionEvents{};
    bool showFlashingBounds = false;
    /// Added field by field to the focus that the screen gives.
    std::optional<Rect> boundsOffset{};
    /// A tap on the shown object, or else inside the focus, completes the step.
    bool touchToComplete = false;
    std::optional<TutorialPopUpKind> tutorialPopUp{};
    /// A ready popup in place of a kind. A step names at most one of the two.
    std::shared_ptr<Control> tutorialPopUpObject{};
    bool tutorialPopModal = true;
    std::optional<TutorialDialogueData> dialogData{};
    /// Any tap completes the step, once the label that says so has appeared.
    bool touchAnyWhereToComplete = false;
    /// Unset stands for the bottom right corner.
    std::optional<ScreenAlignment> touchAnywhereLabelScreenAlignment{};
    /// A shown object moves to the focus's top left corner.
    bool useFocusBoundsPosition = true;
    /// The dim takes every touch, inside the focus too, and the step itself stands in for the control beneath.
    bool focusTouchFallthroughBlock = false;
    bool useRoundBorder = false;
};

/// One step of a tutorial.
class TutorialStepInfo : public TutorialStepRecord {
public:
    TutorialStepInfo(TutorialStepRecord record, bool canSkip) : TutorialStepRecord(std::move(record)), _canSkip(canSkip)
    {
    }

    /// Whether the step offers the skip button: the tutorial's own choice.
    bool canSkip() const { return _canSkip; }

private:
    bool _canSkip;
};

/// One entry of the tutorial table.
struct TutorialEntry {
    std::string tutorialKeyName;
    bool canSkip = true;
    std::string lastLocationId{};
    std::vector<TutorialAction> skipActionEvents{};
    std::vector<TutorialStepRecord> steps{};
};

/// One guided tutorial. Its key is also the onboarding token that marks it finished.
class TutorialInfo {
public:
    explicit TutorialInfo(const TutorialEntry& entry);

    const std::string& tutorialKeyName() const { return _tutorialKeyName; }
    bool canSkip() const { return _canSkip; }
    /// Set only when the entry names one.
    const std::optional<std::string>& lastLocationId() const { return _lastLocationId; }
    const std::vector<TutorialAction>& skipActionEvents() const { return _skipActionEvents; }
    const std::vector<TutorialStepInfo>& steps() const { return _steps; }

private:
    std::string _tutorialKeyName;
    bool _canSkip;
    std::optional<std::string> _lastLocationId;
    std::vector<TutorialAction> _skipActionEvents;
    std::vector<TutorialStepInfo> _steps;
};

} // namespace tarrowind
