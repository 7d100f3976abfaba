#pragma once

#include "engine/display/Container.h"

namespace tarrowind {

class ExtendedAssetManager;

/// The word of praise that follows a drawn gesture. It loads its own library into the battle pack, plays
/// around its origin, and then goes with the library; so dispose one before making the next.
class GestureCelebration final : public Container {
public:
    explicit GestureCelebration(double score);

private:
    static constexpr char LIBRARY[] = "gestureCelebrations";

    void play(double score);
    void onDispose() override;

    std::weak_ptr<ExtendedAssetManager> _assets;
};

} // namespace tarrowind
