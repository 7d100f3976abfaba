/*
 * Shows one picture in a child image, taken from a texture at once or from a path whose load waits
 * for the next draw() or load(). Either setSource() drops the load in progress, so that only the
 * latest source reaches the image. Measuring and fitting both happen in draw(), which starts a
 * waiting load first.
 */
#include "engine/ui/controls/ImageLoader.h"

#include "engine/assets/ImageFile.h"
#include "engine/display/Image.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

ImageLoader::ImageLoader() : _image(addChild(make<Image>()))
{
    setCatchesTouches(true);
    _image->setTouchable(false);
}

ImageLoader::ImageLoader(std::shared_ptr<Texture> texture) : ImageLoader()
{
    show(std::move(texture));
}

void ImageLoader::setSource(std::shared_ptr<Texture> texture)
{
    _loading.reset();
    _loadIsWaiting = false;
    _path.clear();
    show(std::move(texture));
}

void ImageLoader::setSource(std::string path)
{
    // An empty path goes on even when _path is empty, since a texture set directly leaves no path
    // and must still be cleared.
    if (path == _path && !path.empty())
        return;
    _loading.reset();
    _path = std::move(path);
    _loadIsWaiting = !_path.empty();
    show(nullptr);
    // show() returns early if nothing was shown before, yet a draw() is needed to start the load.
    invalidate();
}

void ImageLoader::load()
{
    // Lowering the flag here lets draw() call this every time without loading twice.
    if (!std::exchange(_loadIsWaiting, false) || isDisposed())
        return;

    const auto onLoaded = [this](const std::shared_ptr<Texture>& texture) {
        show(texture);
        // Validated before the signal, so that listeners find the new size.
        validate();
        complete.dispatch();
    };
    const auto onFailed = [this](const std::string& reason) { error.dispatch(reason); };
    loadTexture(_loading, _path, {}, {_loading, onLoaded}, {_loading, onFailed});
}

const std::shared_ptr<Texture>& ImageLoader::texture() const
{
    return _image->texture();
}

void ImageLoader::setColor(std::uint32_t color)
{
    _image->setColor(color);
}

void ImageLoader::setSmoothing(TextureSmoothing smoothing)
{
    _image->setSmoothing(smoothing);
}

void ImageLoader::show(std::shared_ptr<Texture> texture)
{
    if (texture == _image->texture())
        return;
    _image->setTexture(std::move(texture));
    _image->readjustSize();
    invalidate();
}

Size ImageLoader::pictureSize() const
{
    if (!texture())
        return {};
    // A file of 200 by 100 pixels at scale 0.5 counts as 100 by 50.
    const double scale = _path.empty() ? 1 : _textureScale;
    return {texture()->width() * scale, texture()->height() * scale};
}

void ImageLoader::draw()
{
    load();

    const Size picture = pictureSize();
    const bool keepsShape = _maintainAspectRatio && picture.width > 0 && picture.height > 0;
    const Size fixed = fixedSize();
    Size measured = picture;
    if (keepsShape && std::isnan(fixed.width) && !std::isnan(fixed.height))
        measured.width = picture.width * fixed.height / picture.height;
    else if (keepsShape && !std::isnan(fixed.width) && std::isnan(fixed.height))
        measured.height = picture.height * fixed.width / picture.width;
    setMeasuredSize(measured.width, measured.height);

    Size shown = actualSize();
    if (keepsShape) {
        // The smaller ratio keeps the whole picture inside: 100 by 50 in a box of 80 by 80 becomes
        // 80 by 40, placed at y 20.
        const double scale = std::min(shown.width / picture.width, shown.height / picture.height);
        shown = {picture.width * scale, picture.height * scale};
    }
    _image->setSize(shown.width, shown.height);
    _image->setPosition((actualWidth() - shown.width) / 2, (actualHeight() - shown.height) / 2);
}

void ImageLoader::onDispose()
{
    _loading.reset();
    Control::onDispose();
}

} // namespace tarrowind
