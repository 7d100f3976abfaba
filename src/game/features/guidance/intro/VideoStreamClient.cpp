/*
 * Passes a finished play on as completeSignal and logs the video's size when both dimensions are
 * known; other status codes have no effect.
 */
#include "game/features/guidance/intro/VideoStreamClient.h"

#include "game/core/Debug.h"

namespace tarrowind {

void VideoStreamClient::onMetadata(const Metadata& metadata)
{
    if (metadata.width && metadata.height)
        Debug::log("Video width and height is: " + std::to_string(*metadata.width) + "x" +
                   std::to_string(*metadata.height));
}

void VideoStreamClient::onPlayStatus(std::string_view code)
{
    if (code == VideoStream::PLAY_COMPLETE)
        completeSignal.dispatch();
}

} // namespace tarrowind
