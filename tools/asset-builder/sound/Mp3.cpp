#include "asset-builder/sound/Mp3.h"

#include <sndfile.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace tarrowind::assetbuilder {

std::string encodeMp3(std::span<const float> samples, int sampleRate)
{
    // The encoder fills tables that all its instances share.
    static std::mutex encoderMutex;
    const std::lock_guard lock(encoderMutex);

    // It also seeks back to write the header that makes loops gapless, so it is given a real file.
    const auto close = [](FILE* open) { std::fclose(open); };
    const std::unique_ptr<FILE, decltype(close)> file(std::tmpfile(), close);
    SF_INFO format{.samplerate = sampleRate, .channels = 1, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    SNDFILE* sound = file ? sf_open_fd(fileno(file.get()), SFM_WRITE, &format, SF_FALSE) : nullptr;
    if (!sound)
        throw std::runtime_error(std::string("cannot write MP3: ") + sf_strerror(nullptr));
    const auto written = sf_write_float(sound, samples.data(), std::ssize(samples));
    sf_close(sound);

    std::fseek(file.get(), 0, SEEK_END);
    std::string bytes(std::ftell(file.get()), '\0');
    std::rewind(file.get());
    if (written != std::ssize(samples) || std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        throw std::runtime_error("cannot write MP3");
    return bytes;
}

} // namespace tarrowind::assetbuilder
