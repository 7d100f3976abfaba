#pragma once

#include "engine/display/Container.h"

#include <string>

namespace tarrowind {

class CustomImageLoader;
struct DialogueActorDescriptor;

/// One side's portrait in a dialogue, which slides in while that side speaks.
class DialogueSpeaker final : public Container {
public:
    static constexpr Size SIZE{306, 319};

    /// Portraits face right, so those of the right side are mirrored.
    explicit DialogueSpeaker(bool isOnTheRight);

    /// Another line of the same actor keeps the portrait.
    void setSpeakerData(const DialogueActorDescriptor& line);
    bool isEnabled() const { return _isEnabled; }
    void setIsEnabled(bool enabled);

private:
    static constexpr double FADE_TIME = 0.15;

    void fadeTo(double alpha);

    bool _isEnabled = false;
    std::string _actorName;
    /// Holds the portrait as if it stood on the left.
    std::shared_ptr<Container> _side;
    std::shared_ptr<CustomImageLoader> _portrait;
};

} // namespace tarrowind
