// The video file: any bytes end in pictures, sound or an error, and never in a crash or a hang.

#include "fuzz/Fuzz.h"
#include "platform/video/VideoDecoder.h"

#include <chrono>
#include <limits>
#include <thread>

namespace tarrowind {

void fuzz(std::string_view input)
{
    VideoDecoder decoder;
    decoder.setExpectedSize(input.size());
    decoder.feed(asBytes(input));
    decoder.endFeed(true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!decoder.hasEnded()) {
        require(std::chrono::steady_clock::now() < deadline, "decoding ends");
        constexpr double ALL = std::numeric_limits<double>::infinity();
        if (const auto picture = decoder.takePicture(ALL))
            require(picture->pixels.size() == std::size_t(picture->width) * picture->height * 4,
                    "a picture has all its pixels");
        decoder.takeSound(ALL);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    decoder.takeInfo();
    decoder.takeError();
}

} // namespace tarrowind
