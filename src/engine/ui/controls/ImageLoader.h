#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace tarrowind {

class Image;

/// Shows a texture, or an image file that it loads in the background. It is as large as the picture;
/// given one dimension it keeps the proportions, and given both it fits the picture in and centres it.
class ImageLoader : public Control {
public:
    ImageLoader();
    explicit ImageLoader(std::shared_ptr<Texture> texture);

    /// A file has loaded, and the control has its size. Never inside the call that starts the load.
    Signal<> complete;
    /// A file could not be loaded, with the reason.
    Signal<std::string> error;

    /// Null shows nothing.
    void setSource(std::shared_ptr<Texture> texture);
    /// Shows nothing until the file has loaded; an empty path shows nothing at all. The present path again
    /// changes nothing. Loading starts with the next validation.
    void setSource(std::string path);
    /// Starts a waiting load at once.
    void load();

    const std::string& sourcePath() const { return _path; }
    const std::shared_ptr<Texture>& texture() const;
    bool isLoaded() const { return texture() != nullptr; }

    /// Points per pixel of a file's picture. A texture has its own scale.
    void setTextureScale(double scale) { change(_textureScale, scale); }
    /// Off, the picture is stretched over the whole control.
    void setMaintainAspectRatio(bool maintain) { change(_maintainAspectRatio, maintain); }
    void setColor(std::uint32_t color);
    void setSmoothing(TextureSmoothing smoothing);

protected:
    void draw() override;
    void onDispose() override;

private:
    void show(std::shared_ptr<Texture> texture);
    Size pictureSize() const;

    std::shared_ptr<Image> _image;
    std::string _path;
    Scope _loading{*this};
    double _textureScale = 1;
    bool _loadIsWaiting = false;
    bool _maintainAspectRatio = true;
};

} // namespace tarrowind
