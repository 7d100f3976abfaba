#pragma once

#include "engine/ui/controls/ProgressBar.h"

namespace tarrowind {

/// A progress bar that may have a picture of the whole track under its fill, and a marker at the fill's end.
class ProgressBarPlus : public ProgressBar {
public:
    const std::shared_ptr<DisplayObject>& fillBG() const { return _fillBG; }
    void setFillBG(std::shared_ptr<DisplayObject> background) { replace(_fillBG, std::move(background)); }
    const std::shared_ptr<DisplayObject>& progressMarker() const { return _progressMarker; }
    void setProgressMarker(std::shared_ptr<DisplayObject> marker) { replace(_progressMarker, std::move(marker)); }
    void setProgressMarkerOffset(double x, double y) { change(_markerOffset, Point{x, y}); }

protected:
    void draw() override;

private:
    void replace(std::shared_ptr<DisplayObject>& part, std::shared_ptr<DisplayObject> replacement);

    std::shared_ptr<DisplayObject> _fillBG;
    std::shared_ptr<DisplayObject> _progressMarker;
    Point _markerOffset;
};

} // namespace tarrowind
