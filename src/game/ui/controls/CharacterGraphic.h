#pragma once

#include "engine/display/Container.h"

#include <algorithm>

namespace tarrowind {

class Movie;

/// The frame labels that an animation has passed in one step, in order.
struct PassedLabels {
    std::vector<std::string> labels;

    bool contains(std::string_view label) const { return count(label) > 0; }
    int count(std::string_view label) const { return static_cast<int>(std::ranges::count(labels, label)); }
};

/// A character's animation, played by its frame labels. No clock drives it: its owner advances it.
class CharacterGraphic final : public Container {
public:
    // A clip runs from its label to the same label followed by "End".
    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view IDLE_END = "idleEnd";
    static constexpr std::string_view IDLE_TO_READY = "idle to ready";
    static constexpr std::string_view IDLE_TO_READY_END = "idle to readyEnd";
    static constexpr std::string_view VICTORY = "victory";
    static constexpr std::string_view VICTORY_END = "victoryEnd";
    static constexpr std::string_view DEFEND = "defend";
    static constexpr std::string_view DEFEND_END = "defendEnd";
    static constexpr std::string_view DAMAGE = "damage";
    static constexpr std::string_view DAMAGE_END = "damageEnd";
    static constexpr std::string_view DIE = "die";
    static constexpr std::string_view DIE_END = "dieEnd";
    static constexpr std::string_view DEAD = "dead";
    static constexpr std::string_view DEAD_END = "deadEnd";
    static constexpr std::string_view READY_TO_RUN = "idle to run";
    static constexpr std::string_view READY_TO_RUN_END = "idle to runEnd";
    static constexpr std::string_view RUN = "run";
    static constexpr std::string_view RUN_END = "runEnd";
    static constexpr std::string_view RUN_TO_IDLE = "run to idle";
    static constexpr std::string_view RUN_TO_IDLE_END = "run to idleEnd";
    static constexpr std::string_view ATTACK = "attack";
    static constexpr std::string_view ATTACK_END = "attackEnd";
    static constexpr std::string_view COMEBACK_FROM_ATTACK = "comeback from attack";
    static constexpr std::string_view COMEBACK_FROM_ATTACK_END = "comeback from attackEnd";
    static constexpr std::string_view SKILL_ATTACK = "skill attack";
    static constexpr std::string_view SKILL_ATTACK_END = "skill attackEnd";

    // Moments inside the clips.
    static constexpr std::string_view ATTACK_HIT = "attackHit";
    static constexpr std::string_view ATTACK_FIRE = "attackFire";
    static constexpr std::string_view SKILL_START_PARTICLES = "startParticles";
    static constexpr std::string_view SKILL_MELEE_HIT = "skillHit";
    /// These two labels also bubble from the graphic as events.
    static constexpr EventType<Event> SHAKE_BEGIN{"shakeBegin"};
    static constexpr EventType<Event> SHAKE_END{"shakeEnd"};

    enum Direction { LEFT, RIGHT };

    explicit CharacterGraphic(std::shared_ptr<Movie> movie = nullptr);

    void setCharacterGraphic(std::shared_ptr<Movie> movie);
    /// Mirrors the movie alone, not what else rides on the graphic.
    void setDirection(Direction direction);

    /// The label last gone to or passed.
    const std::string& currentLabel() const { return _currentLabel; }
    int frame() const;
    bool hasLabel(std::string_view label) const { return getFrameForLabel(label) >= 0; }
    /// -1 for a label that the movie lacks.
    int getFrameForLabel(std::string_view label) const;
    int numberLabels(std::string_view label) const;

    /// Plays from the label; from where it stands if that is the current label, unless forced.
    void gotoLabel(std::string_view label, bool force = false);
    void gotoFrame(int frame);
    /// Both hold the pose while nested movies play on.
    void stopAtLabel(std::string_view label);
    void stop();

    /// The list is the same one every time; a jump later in the frame adds the labels that it lands on.
    const PassedLabels& advanceTime(double seconds);

private:
    void onDispose() override;
    void onLabelPassed(std::string_view label);

    std::shared_ptr<Movie> _characterGraphic;
    std::string _currentLabel;
    PassedLabels _labelsPassed;
};

} // namespace tarrowind
