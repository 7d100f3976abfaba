/*
 * Holds the fixed table of guided tutorials and turns an entry of it into the object that
 * describes one tutorial. The table is plain data: an entry has a key and an ordered list of
 * steps, and a step names only the fields that differ from the defaults of its record.
 * TutorialModel hands out the table, and TutorialInfo copies an entry, giving its steps the skip
 * choice of the tutorial. Nothing here shows or completes a step; the fields only say how that is
 * to happen.
 */
#include "game/model/tutorial/TutorialModel.h"

#include "game/core/Constants.h"

namespace tarrowind {

// Copies all that it needs, so the new object does not depend on the entry afterwards. The one
// thing still shared is a step's ready popup object, if it has one, because copying a step copies
// only the shared pointer to it.
TutorialInfo::TutorialInfo(const TutorialEntry& entry)
    : _tutorialKeyName(entry.tutorialKeyName), _canSkip(entry.canSkip), _skipActionEvents(entry.skipActionEvents)
{
    // The table writes no location as an empty string, while readers of this class get an unset
    // optional. They can therefore test for a value and need not know about the empty string.
    if (!entry.lastLocationId.empty())
        _lastLocationId = entry.lastLocationId;
    // The number of steps is known, so the list is allocated once and no step is moved while it
    // grows.
    _steps.reserve(entry.steps.size());
    // Steps keep the order of the table. Each gets the tutorial's _canSkip, so the steps of one
    // tutorial cannot differ in whether they offer the skip button.
    for (const auto& step : entry.steps)
        _steps.emplace_back(step, _canSkip);
}

namespace {

using C = Constants;
using S = TutorialStepRecord;
using A = TutorialAction;

// The actors of the dialogue lines are card templates of the game content.
constexpr char RUSTY_RAIN[] = "rustyRain";
constexpr char LANTERN[] = "lantern";
// Shared by the five steps of the forced enchant tutorial that point at something to tap.
constexpr char TAP_HERE[] = "tutorialTapHere";

// Fields must be named in the order in which TutorialEntry and TutorialStepRecord declare them, or
// the table does not compile. A field left out keeps its default, so changing a default in the
// header changes every step that is silent about it. No entry here sets canSkip, lastLocationId or
// skipActionEvents: all these tutorials can be skipped, have no last location and ask for no
// action when skipped.
std::vector<TutorialEntry> buildTable()
{
    // Two flags work together in the steps that are completed by a tap. With touchToComplete and
    // focusTouchFallthroughBlock both set, the dim keeps the tap from the control beneath, so an
    // action such as ShowTeamEdit has to do that control's work. With touchToComplete alone, as
    // for the tab and card choices, the control gets the tap too. A boundsOffset is added to the
    // focus field by field: Rect{-2, 0, 10, 5} turns a focus of 100, 200, 80, 40 into 98, 200, 90,
    // 45.
    return {
        {.tutorialKeyName = C::TUTORIAL_ACTIVATE_OLD_TOWER,
         .steps =
             {
                 {.id = C::TUTORIAL_STEP_REACH_OLD_TOWER,
                  .dialogData = TutorialDialogueData(RUSTY_RAIN, "tutorialOldTowerDialog"),
                  .focusTouchFallthroughBlock = true},
                 // The location button itself takes the tap; its action buttons complete the step.
                 {.id = C::TUTORIAL_STEP_LOCATION_BUTTON,
                  .textId = "tutorialTapOnLocationName",
                  .textPosition = S::RIGHT,
                  .actionEvents = {A::RefreshLocationButtons},
                  .showFlashingBounds = true,
                  .boundsOffset = Rect{0, 0, 0, 110},
                  .touchToComplete = false,
                  .focusTouchFallthroughBlock = false},
                 {.id = C::TUTORIAL_STEP_ENTER_LOCATION,
                  .textId = "tutorialTapOnLocationFightIcon",
                  .textPosition = S::RIGHT,
                  .actionEvents = {A::RefreshLocationButtons},
                  .touchToComplete = true,
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_ENTER_BATTLE,
                  .textId = "tutorialTapOnEnterFightButton",
                  .textPosition = S::TOP,
                  .showFlashingBounds = true,
                  .boundsOffset = Rect{-2, 0, 10, 5}},
             }},
        {.tutorialKeyName = C::TUTORIAL_ACTIVATE_CALL_TO_ARMS,
         .steps = {{.id = C::TUTORIAL_STEP_CALL_TO_ARMS_DESCRIPTION, .tutorialPopUp = TutorialPopUpKind::CallToArms}}},
        {.tutorialKeyName = C::TUTORIAL_ACTIVATE_ENCHANT_FORCED,
         .steps =
             {
                 {.id = C::TUTORIAL_STEP_ENOUGH_RESOURCES, .tutorialPopUp = TutorialPopUpKind::ForcedEnchant},
                 {.id = C::TUTORIAL_STEP_ALL_HEROES,
                  .textId = TAP_HERE,
                  .textPosition = S::TOP,
                  .actionEvents = {A::ShowAllHeroes},
                  .touchToComplete = true,
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_ALL_HEROES_ALL_TAB,
                  .textId = TAP_HERE,
                  .textPosition = S::TOP,
                  .touchToComplete = true},
                 {.id = C::TUTORIAL_STEP_ALL_HEROES_RAIN_SELECT,
                  .textId = TAP_HERE,
                  .textPosition = S::TOP,
                  .touchToComplete = true},
                 {.id = C::TUTORIAL_STEP_CHARACTER_INFO_ENCHANT_SELECT,
                  .textId = TAP_HERE,
                  .textPosition = S::TOP,
                  .touchToComplete = true,
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_ENCHANT_CARD,
                  .textId = TAP_HERE,
                  .textPosition = S::TOP,
                  .touchToComplete = true,
                  .focusTouchFallthroughBlock = true},
             }},
        {.tutorialKeyName = C::TUTORIAL_ACTIVATE_PVP_LOCATION,
         .steps = {{.id = C::TUTORIAL_STEP_PVP_INFO, .tutorialPopUp = TutorialPopUpKind::PvP}}},
        {.tutorialKeyName = C::TUTORIAL_ACTIVATE_FIRST_BATTLE,
         .steps =
             {
                 {.id = C::TUTORIAL_STEP_FIRST_BATTLE_DIALOGUE,
                  .dialogData = TutorialDialogueData(RUSTY_RAIN, "tutorialFirstBattleDialogue")},
                 {.id = C::TUTORIAL_STEP_FIRST_BATTLE_COOLDOWN_BAR,
                  .textId = "tutorialFirstBattleCoolDownBar",
                  .textPosition = S::BOTTOM,
                  .touchAnyWhereToComplete = true,
                  .useFocusBoundsPosition = false},
             }},
        {.tutorialKeyName = C::TUTORIAL_ACTIVATE_PAUSE_MENU,
         .steps =
             {
                 {.id = C::TUTORIAL_STEP_FIRST_TIME_PAUSE_DIALOGUE,
                  .dialogData = TutorialDialogueData(LANTERN, "tutorialFirstTimePauseDialogue")},
                 {.id = C::TUTORIAL_STEP_TARGET_SELECTION, .tutorialPopUp = TutorialPopUpKind::BattleBasics},
             }},
        {.tutorialKeyName = C::TUTORIAL_ACTIVATE_ENCHANT_OPTIONAL,
         .steps = {{.id = C::TUTORIAL_STEP_ENCHANT_POPUP, .tutorialPopUp = TutorialPopUpKind::Enchant}}},
        {.tutorialKeyName = C::TUTORIAL_ACTIVATE_ADD_LANTERN,
         .steps =
             {
                 {.id = C::TUTORIAL_STEP_NEW_CARD,
                  .dialogData = TutorialDialogueData(RUSTY_RAIN, "tutorialAddLanternStartDialogue")},
                 {.id = C::TUTORIAL_STEP_GOTO_EDIT_TEAM,
                  .textId = "tutorialAddLanternGoToEditTeam",
                  .textPosition = S::TOP,
                  .actionEvents = {A::ShowTeamEdit},
                  .touchToComplete = true,
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_GOTO_SWAP_TEAM_MEMBERS,
                  .textId = "tutorialAddLanternSwapMembers",
                  .textPosition = S::BOTTOM,
                  .actionEvents = {A::ShowTeamSwapCards},
                  .showFlashingBounds = true,
                  .touchToComplete = true,
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_SELECT_EMPTY_SLOT,
                  .textId = "tutorialAddLanternSelectEmptySlot",
                  .textPosition = S::RIGHT,
                  .boundsOffset = Rect{2, 0, -20, -3},
                  .touchToComplete = true,
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_SELECT_LANTERN,
                  .textId = "tutorialTapOnceToSelect",
                  .textPosition = S::RIGHT,
                  .touchToComplete = true,
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_SHOW_CHARACTER_DETAILS,
                  .textId = "tutorialAddLanternCharacterDetails",
                  .textPosition = S::LEFT,
                  .showFlashingBounds = true,
                  .touchAnyWhereToComplete = true,
                  .touchAnywhereLabelScreenAlignment = ScreenAlignment("left"),
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_ADD_LANTERN,
                  .textId = "tutorialTapAgainToAdd",
                  .textPosition = S::RIGHT,
                  .touchToComplete = true,
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_ADD_LANTERN_END,
                  .dialogData = TutorialDialogueData(LANTERN, "tutorialAddLanternCompleteDialogue")},
             }},
        {.tutorialKeyName = C::TUTORIAL_ACTIVATE_CHARACTER_INFO,
         .steps =
             {
                 {.id = C::TUTORIAL_STEP_CHARACTER_INFO_START_DIALOGUE,
                  .dialogData = TutorialDialogueData(LANTERN, "tutorialCharacterInfoStartDialogue")},
                 {.id = C::TUTORIAL_STEP_CHARACTER_INFO_CLASS_HIGHLIGHT,
                  .textId = "tutorialCharacterInfoClassHighlight",
                  .textPosition = S::RIGHT,
                  .showFlashingBounds = true,
                  .boundsOffset = Rect{-1.25, -2.5, 5, 0},
                  .touchAnyWhereToComplete = true,
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_CHARACTER_INFO_RACE_HIGHLIGHT,
                  .textId = "tutorialCharacterInfoRaceHighlight",
                  .textPosition = S::BOTTOM,
                  .showFlashingBounds = true,
                  .touchAnyWhereToComplete = true,
                  .focusTouchFallthroughBlock = true,
                  .useRoundBorder = true},
             }},
        {.tutorialKeyName = C::TUTORIAL_ACTIVATE_SKILL_ATTACK,
         .steps = {{.id = C::TUTORIAL_STEP_SKILL_ATTACK_POP_UP,
                    .pause = true,
                    .tutorialPopUp = TutorialPopUpKind::SkillAttack,
                    .tutorialPopModal = false}}},
        {.tutorialKeyName = C::TUTORIAL_ACTIVATE_CALL_TO_ARMS_STEP_BY_STEP,
         .steps =
             {
                 {.id = C::TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_ENOUGH_CRYSTALS,
                  .dialogData = TutorialDialogueData(LANTERN, "tutorialCallToArmsEnoughCrystalsDialogue")},
                 {.id = C::TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_BUTTON,
                  .textId = "tutorialCTAClickCallToArmsButton",
                  .textPosition = S::LEFT,
                  .actionEvents = {A::ShowCallToArms},
                  .touchToComplete = true,
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_CRYSTAL_SELECT,
                  .textId = "tutorialCTASelectToPlayWithCrystals",
                  .textPosition = S::LEFT,
                  .touchToComplete = true,
                  .focusTouchFallthroughBlock = true},
                 {.id = C::TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_CARD_SELECT,
                  .textId = "tutorialCTASelectACard",
                  .textPosition = S::TOP,
                  .showFlashingBounds = true,
                  .touchToComplete = true},
             }},
    };
}

} // namespace

// Gives the raw entries in the order in which they are written above. Whoever wants the steps
// together with their skip choice builds a TutorialInfo from an entry.
const std::vector<TutorialEntry>& TutorialModel::tutorials()
{
    // Built at the first call and kept until the program ends, so later calls cost nothing and the
    // returned reference stays good. The language makes sure that this happens once, even if two
    // threads make the first call together. As the table is const and shared by all callers, a
    // tutorial that needs changes must work on a copy.
    static const std::vector<TutorialEntry> table = buildTable();
    return table;
}

} // namespace tarrowind
