#pragma once

#include "engine/ui/Control.h"

namespace tarrowind {

class Image;

/// The glow behind a reward. It is still until `play()`.
class LightRays : public Control {
public:
    LightRays();

    void play();
    void stop() { enterFrame().remove(*this); }

    /// Radians a second.
    double rotationRate() const { return _rotationRate; }
    void setRotationRate(double rate) { _rotationRate = rate; }

private:
    std::shared_ptr<Image> _image;
    double _rotationRate = -1;
};

} // namespace tarrowind
