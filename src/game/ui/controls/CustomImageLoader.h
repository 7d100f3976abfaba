#pragma once

#include "engine/ui/controls/ImageLoader.h"

namespace tarrowind {

/// The game's image control: files are shown at the device's texture scale, and one that fails is reported.
class CustomImageLoader : public ImageLoader {
public:
    /// `onLoaded` runs at the first completion and after every failure, so nobody waits for ever.
    explicit CustomImageLoader(std::string path = {}, Callback<> onLoaded = {},
                               BlendMode blendMode = BlendMode::Normal);
    explicit CustomImageLoader(std::shared_ptr<Texture> texture, Callback<> onLoaded = {},
                               BlendMode blendMode = BlendMode::Normal);

private:
    void onComplete();

    Callback<> _onLoaded;
    bool _hasCompleted = false;
};

} // namespace tarrowind
