#pragma once

#include "base/Signal.h"
#include "platform/video/VideoStream.h"

namespace tarrowind {

/// Hears the intro's stream. Only the end of the play matters; the rest is logged or let pass.
class VideoStreamClient final : public VideoStreamReceiver {
public:
    /// The stream has played to its end.
    Signal<> completeSignal;

    void onMetadata(const Metadata& metadata) override;
    void onPlayStatus(std::string_view code) override;
    void onCuePoint(const std::string&, double) override {}
    void onTextData(const std::string&, const std::string&) override {}
};

} // namespace tarrowind
