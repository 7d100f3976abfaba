/*
 * Wraps the engine's image loading so that the caller hears of success and failure through one
 * callback. Both constructors share one setup; the texture one passes an empty path through it and
 * then sets its texture.
 */
#include "game/ui/controls/CustomImageLoader.h"

#include "game/core/Debug.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Timers.h"

namespace tarrowind {

CustomImageLoader::CustomImageLoader(std::string path, Callback<> onLoaded, BlendMode blendMode)
    : _onLoaded(std::move(onLoaded))
{
    // Both listeners are attached before `setSource`, so an outcome reported at once is not
    // missed.
    error.add(*this, [this](const std::string& reason) {
        Debug::logError("Unable to load image " + sourcePath() + " " + reason);
        // A file that exists but does not load is announced as damaged; a missing one is only
        // logged. The error code keeps the check from throwing.
        if (std::error_code ignored; std::filesystem::exists(sourcePath(), ignored))
            ExtendedAssetManager::damagedFileFound.dispatch();
        _onLoaded();
    });
    complete.add(*this, &CustomImageLoader::onComplete);

    setTextureScale(1.0 / DeviceHelper::textureScale());
    setSmoothing(TextureSmoothing::Trilinear);
    setBlendMode(blendMode);
    setSource(std::move(path));
}

CustomImageLoader::CustomImageLoader(std::shared_ptr<Texture> texture, Callback<> onLoaded, BlendMode blendMode)
    : CustomImageLoader(std::string(), std::move(onLoaded), blendMode)
{
    setSource(std::move(texture));
    // The flag in `onComplete` keeps this deferred call from running the callback a second time if
    // `complete` has fired as well.
    if (_onLoaded && isLoaded())
        callLater(*this, &CustomImageLoader::onComplete);
}

void CustomImageLoader::onComplete()
{
    if (!std::exchange(_hasCompleted, true))
        _onLoaded();
}

} // namespace tarrowind
