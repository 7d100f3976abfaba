#include "platform/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tarrowind {

namespace {

/// Larger pictures are refused: a file that claims more is damaged or not meant for a phone.
constexpr int LARGEST_SIDE = 4096;
/// What a decoder may make a picture of, whatever the stream claims.
constexpr std::int64_t LARGEST_PICTURE = std::int64_t{LARGEST_SIDE} * LARGEST_SIDE;
/// The most that the library may take in one piece, in the whole process, where nothing else uses it: a plane of the
/// largest picture, and its edges. A film's index is made whole as the film opens, in one piece of the number of
/// samples that its header claims, which a few bytes can put at millions.
constexpr std::size_t LARGEST_PIECE = LARGEST_PICTURE + (std::size_t{1} << 20);
/// A picture, its sound and its chapters; each track has an index of its own.
constexpr int MOST_TRACKS = 4;
constexpr int IO_BUFFER_SIZE = 32 << 10;
/// The game's film is an MP4 file. A film in any other form, a playlist above all, is not read.
constexpr const char* FILM_CONTAINER = "mp4";
/// The bytes already read that are kept for the demuxer's small steps back; a file whose index lies at its end
/// must fit in twice as much.
constexpr std::uint64_t BYTES_KEPT_BEHIND = 8 << 20;
/// The bytes not yet read that are taken before the download is held.
constexpr std::uint64_t BYTES_AHEAD = 16 << 20;
/// Sound decoded ahead of its playing, in samples of both channels: far more than a film interleaves.
constexpr std::size_t SOUND_AHEAD = std::size_t{10} * 2 * VideoDecoder::SAMPLE_RATE;

std::string describe(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

/// The film names no other file or address that could be opened in its stead.
int refuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

void check(int code, const char* what)
{
    if (code < 0)
        throw std::runtime_error(std::string(what) + ": " + describe(code));
}

double milliseconds(std::int64_t timestamp, AVRational base)
{
    return timestamp == AV_NOPTS_VALUE ? 0 : 1000.0 * static_cast<double>(timestamp) * av_q2d(base);
}

struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct IoCloser {
    void operator()(AVIOContext* io) const
    {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct CodecCloser {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerCloser {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerCloser {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

struct ParserCloser {
    void operator()(AVCodecParserContext* parser) const { av_parser_close(parser); }
};

using CodecPointer = std::unique_ptr<AVCodecContext, CodecCloser>;

bool isOutOfRange(int width, int height)
{
    return width <= 0 || height <= 0 || width > LARGEST_SIDE || height > LARGEST_SIDE;
}

CodecPointer openCodec(const AVStream& stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec)
        throw std::runtime_error("No decoder for the stream");
    CodecPointer context(avcodec_alloc_context3(codec));
    check(avcodec_parameters_to_context(context.get(), stream.codecpar), "Bad stream parameters");
    context->thread_count = 1;
    context->max_pixels = LARGEST_PICTURE;
    check(avcodec_open2(context.get(), codec, nullptr), "The decoder does not open");
    return context;
}

/// A stream's pictures may claim other sides than its header, and a decoder makes room for a picture of the sides
/// claimed before it reads the picture: tables for each of its blocks, more than its pixel limit bounds. The codec's
/// parser reads the same claims from each packet at no such cost, so a packet that claims more than the bound is
/// refused before the decoder sees it. A codec with no parser is held by its decoder's pixel limit alone.
class SideCheck {
public:
    explicit SideCheck(const AVStream& stream) : _parser(av_parser_init(stream.codecpar->codec_id))
    {
        if (!_parser)
            return;
        _parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
        // The parser writes what it finds into a context of its own, not into the decoder's.
        _context.reset(avcodec_alloc_context3(nullptr));
        if (!_context)
            throw std::runtime_error("Out of memory");
        check(avcodec_parameters_to_context(_context.get(), stream.codecpar), "Bad stream parameters");
    }

    void read(const AVPacket& packet)
    {
        if (!_parser)
            return;
        std::uint8_t* frame = nullptr;
        int frameSize = 0;
        av_parser_parse2(_parser.get(), _context.get(), &frame, &frameSize, packet.data, packet.size, packet.pts,
                         packet.dts, packet.pos);
        const auto isClaimed = [](int side) { return side > LARGEST_SIDE; };
        if (isClaimed(_parser->width) || isClaimed(_parser->height) || isClaimed(_parser->coded_width) ||
            isClaimed(_parser->coded_height))
            throw std::runtime_error("The video's size is out of range");
    }

private:
    std::unique_ptr<AVCodecParserContext, ParserCloser> _parser;
    CodecPointer _context;
};

} // namespace

struct VideoDecoder::Shared {
    mutable std::mutex mutex;
    std::condition_variable wakeUp;

    // Fed by the loop: the part of the file that is kept, from `start` on.
    std::string bytes;
    std::uint64_t start = 0;
    std::uint64_t expectedSize = 0;
    bool isFeedEnded = false;
    bool isCancelled = false;

    // Read by the thread only, but under the lock: where in the file it reads.
    std::uint64_t position = 0;

    // Filled by the thread.
    std::optional<VideoInfo> info;
    std::deque<VideoPicture> pictures;
    std::deque<VideoSound> sounds;
    std::size_t soundSamples = 0;
    std::optional<std::string> error;
    bool hasEnded = false;
    /// What the thread waits for. Whoever gives it that marks it working at once, so that the loop never
    /// sees it idle between the gift and its waking.
    enum class Wait { Nothing, Bytes, Room } waitingFor = Wait::Nothing;

    /// Blocks until `condition` holds or decoding is cancelled; the loop sees the thread as idle meanwhile.
    template <class Condition>
    bool waitFor(std::unique_lock<std::mutex>& lock, Wait what, Condition condition)
    {
        while (!isCancelled && !condition()) {
            waitingFor = what;
            wakeUp.wait(lock);
        }
        waitingFor = Wait::Nothing;
        return !isCancelled;
    }

    void give(Wait what)
    {
        if (waitingFor == what)
            waitingFor = Wait::Nothing;
    }

    std::uint64_t received() const { return start + bytes.size(); }

    /// Lets go of what lies well behind the reading, so that a film of any length holds the same memory.
    void dropRead()
    {
        const std::uint64_t behind = std::min(position, received()) - start;
        if (behind <= 2 * BYTES_KEPT_BEHIND)
            return;
        const std::uint64_t dropped = behind - BYTES_KEPT_BEHIND;
        bytes.erase(0, dropped);
        start += dropped;
    }

    static int read(void* opaque, std::uint8_t* buffer, int size)
    {
        auto& shared = *static_cast<Shared*>(opaque);
        std::unique_lock lock(shared.mutex);
        if (!shared.waitFor(lock, Wait::Bytes,
                            [&] { return shared.position < shared.received() || shared.isFeedEnded; }))
            return AVERROR_EXIT;
        if (shared.position < shared.start)
            return AVERROR(EIO);
        if (shared.position >= shared.received())
            return AVERROR_EOF;
        const auto offset = static_cast<std::size_t>(shared.position - shared.start);
        const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(size), shared.bytes.size() - offset);
        std::memcpy(buffer, shared.bytes.data() + offset, count);
        shared.position += count;
        shared.dropRead();
        return static_cast<int>(count);
    }

    static std::int64_t seek(void* opaque, std::int64_t offset, int whence)
    {
        auto& shared = *static_cast<Shared*>(opaque);
        const std::scoped_lock lock(shared.mutex);
        const auto knownSize = shared.isFeedEnded ? static_cast<std::int64_t>(shared.received())
                                                  : static_cast<std::int64_t>(shared.expectedSize);
        whence &= ~AVSEEK_FORCE;
        std::int64_t target = -1;
        if (whence == AVSEEK_SIZE)
            return knownSize > 0 ? knownSize : -1;
        if (whence == SEEK_SET)
            target = offset;
        else if (whence == SEEK_CUR)
            target = static_cast<std::int64_t>(shared.position) + offset;
        else if (whence == SEEK_END && knownSize > 0)
            target = knownSize + offset;
        // What was let go cannot be read again.
        if (target < 0 || static_cast<std::uint64_t>(target) < shared.start)
            return -1;
        shared.position = static_cast<std::uint64_t>(target);
        return target;
    }

    void run()
    {
        try {
            decode();
        } catch (const std::exception& exception) {
            const std::scoped_lock lock(mutex);
            if (!isCancelled)
                error = exception.what();
        }
        const std::scoped_lock lock(mutex);
        hasEnded = true;
    }

    void decode()
    {
        auto* ioBuffer = static_cast<std::uint8_t*>(av_malloc(IO_BUFFER_SIZE));
        std::unique_ptr<AVIOContext, IoCloser> io(
            avio_alloc_context(ioBuffer, IO_BUFFER_SIZE, 0, this, &Shared::read, nullptr, &Shared::seek));
        if (!io) {
            av_free(ioBuffer);
            throw std::runtime_error("Out of memory");
        }

        AVFormatContext* opened = avformat_alloc_context();
        if (!opened)
            throw std::runtime_error("Out of memory");
        opened->pb = io.get();
        opened->flags |= AVFMT_FLAG_CUSTOM_IO;
        opened->io_open = &refuseNestedOpen;
        opened->max_streams = MOST_TRACKS;
        const AVInputFormat* container = av_find_input_format(FILM_CONTAINER);
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", container ? container->name : FILM_CONTAINER, 0);
        av_dict_set(&options, "protocol_whitelist", "none", 0);
        const int result = avformat_open_input(&opened, nullptr, container, &options);
        av_dict_free(&options);
        if (result < 0) {
            if (isStopped())
                return;
            check(result, "The file is not a video");
        }
        const std::unique_ptr<AVFormatContext, FormatCloser> format(opened);
        // The film's header says all that playing it needs. Looking further into the streams, as the library can
        // before it plays, would decode pictures with decoders that this one's checks do not reach.

        const int videoIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        check(videoIndex, "The file has no picture");
        const int soundIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);
        const AVStream& videoStream = *format->streams[videoIndex];
        if (isOutOfRange(videoStream.codecpar->width, videoStream.codecpar->height))
            throw std::runtime_error("The video's size is out of range");
        const CodecPointer video = openCodec(videoStream);
        SideCheck sides(videoStream);
        CodecPointer sound;
        std::unique_ptr<SwrContext, ResamplerCloser> resampler;
        if (soundIndex >= 0) {
            sound = openCodec(*format->streams[soundIndex]);
            AVChannelLayout stereo;
            av_channel_layout_default(&stereo, 2);
            SwrContext* made = nullptr;
            check(swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, SAMPLE_RATE, &sound->ch_layout,
                                      sound->sample_fmt, sound->sample_rate, 0, nullptr),
                  "The sound cannot be converted");
            resampler.reset(made);
            check(swr_init(resampler.get()), "The sound cannot be converted");
        }
        publishInfo(*format, videoStream, *video, soundIndex >= 0);

        const std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
        const std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
        std::unique_ptr<SwsContext, ScalerCloser> scaler;
        const auto drain = [&](AVCodecContext& codec, bool isVideo) {
            while (true) {
                const int result = avcodec_receive_frame(&codec, frame.get());
                if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                    return true;
                check(result, "The video is damaged");
                const bool wanted = isVideo ? addPicture(*frame, videoStream.time_base, scaler)
                                            : addSound(*frame, format->streams[soundIndex]->time_base, *resampler);
                av_frame_unref(frame.get());
                if (!wanted)
                    return false;
            }
        };

        while (true) {
            const int result = av_read_frame(format.get(), packet.get());
            if (result == AVERROR_EOF || (result < 0 && isStopped()))
                break;
            check(result, "The video is damaged");
            AVCodecContext* codec = packet->stream_index == videoIndex   ? video.get()
                                    : packet->stream_index == soundIndex ? sound.get()
                                                                         : nullptr;
            bool wanted = true;
            if (codec) {
                if (codec == video.get())
                    sides.read(*packet);
                const int sent = avcodec_send_packet(codec, packet.get());
                if (sent < 0 && sent != AVERROR(EAGAIN))
                    check(sent, "The video is damaged");
                wanted = drain(*codec, codec == video.get());
            }
            av_packet_unref(packet.get());
            if (!wanted)
                return;
        }
        for (AVCodecContext* codec : {video.get(), sound.get()}) {
            if (codec && avcodec_send_packet(codec, nullptr) >= 0 && !drain(*codec, codec == video.get()))
                return;
        }
    }

    bool isStopped() const
    {
        const std::scoped_lock lock(mutex);
        return isCancelled;
    }

    void publishInfo(const AVFormatContext& format, const AVStream& stream, const AVCodecContext& video, bool hasSound)
    {
        VideoInfo made{.width = video.width,
                       .height = video.height,
                       .duration = format.duration > 0 ? format.duration / 1000.0 : 0,
                       .frameRate = av_q2d(stream.avg_frame_rate),
                       .hasSound = hasSound};
        for (unsigned i = 0; i < format.nb_chapters; ++i) {
            const AVChapter& chapter = *format.chapters[i];
            const AVDictionaryEntry* title = av_dict_get(chapter.metadata, "title", nullptr, 0);
            made.cuePoints.emplace_back(title ? title->value : "", milliseconds(chapter.start, chapter.time_base));
        }
        const AVDictionaryEntry* entry = nullptr;
        while ((entry = av_dict_get(format.metadata, "", entry, AV_DICT_IGNORE_SUFFIX)))
            made.texts.emplace_back(entry->key, entry->value);
        const std::scoped_lock lock(mutex);
        info = std::move(made);
    }

    bool addPicture(const AVFrame& frame, AVRational base, std::unique_ptr<SwsContext, ScalerCloser>& scaler)
    {
        if (isOutOfRange(frame.width, frame.height))
            throw std::runtime_error("The video's size is out of range");
        scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                          static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler)
            throw std::runtime_error("The picture cannot be converted");
        VideoPicture picture{.time = milliseconds(frame.best_effort_timestamp, base),
                             .width = frame.width,
                             .height = frame.height,
                             .pixels = std::vector<std::uint8_t>(std::size_t(frame.width) * frame.height * 4)};
        std::uint8_t* planes[] = {picture.pixels.data()};
        const int strides[] = {frame.width * 4};
        sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);

        std::unique_lock lock(mutex);
        if (!waitFor(lock, Wait::Room, [&] { return pictures.size() < PICTURES_AHEAD; }))
            return false;
        pictures.push_back(std::move(picture));
        return true;
    }

    bool addSound(const AVFrame& frame, AVRational base, SwrContext& resampler)
    {
        const int capacity = swr_get_out_samples(&resampler, frame.nb_samples);
        if (capacity <= 0)
            return true;
        VideoSound piece{.time = milliseconds(frame.best_effort_timestamp, base),
                         .samples = std::vector<std::int16_t>(std::size_t(capacity) * 2)};
        auto* output = reinterpret_cast<std::uint8_t*>(piece.samples.data());
        const int converted = swr_convert(&resampler, &output, capacity,
                                          const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
        if (converted <= 0)
            return true;
        piece.samples.resize(std::size_t(converted) * 2);
        std::unique_lock lock(mutex);
        if (!waitFor(lock, Wait::Room, [&] { return soundSamples < SOUND_AHEAD; }))
            return false;
        soundSamples += piece.samples.size();
        sounds.push_back(std::move(piece));
        return true;
    }
};

VideoDecoder::VideoDecoder() : _shared(std::make_unique<Shared>())
{
    // A damaged file is reported once, through the stream, not line by line on the standard error.
    av_log_set_level(AV_LOG_QUIET);
    av_max_alloc(LARGEST_PIECE);
    _thread = std::thread([shared = _shared.get()] { shared->run(); });
}

VideoDecoder::~VideoDecoder()
{
    {
        const std::scoped_lock lock(_shared->mutex);
        _shared->isCancelled = true;
    }
    _shared->wakeUp.notify_all();
    _thread.join();
}

void VideoDecoder::feed(ByteView bytes)
{
    {
        const std::scoped_lock lock(_shared->mutex);
        _shared->bytes.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        _shared->dropRead();
        _shared->give(Shared::Wait::Bytes);
    }
    _shared->wakeUp.notify_all();
}

bool VideoDecoder::wantsBytes() const
{
    const std::scoped_lock lock(_shared->mutex);
    return _shared->received() < _shared->position + BYTES_AHEAD;
}

void VideoDecoder::endFeed(bool complete)
{
    {
        const std::scoped_lock lock(_shared->mutex);
        _shared->isFeedEnded = true;
        _shared->give(Shared::Wait::Bytes);
        if (!complete)
            _shared->isCancelled = true;
    }
    _shared->wakeUp.notify_all();
}

void VideoDecoder::setExpectedSize(std::uint64_t size)
{
    const std::scoped_lock lock(_shared->mutex);
    _shared->expectedSize = size;
}

std::optional<VideoInfo> VideoDecoder::takeInfo()
{
    const std::scoped_lock lock(_shared->mutex);
    return std::exchange(_shared->info, std::nullopt);
}

std::optional<VideoPicture> VideoDecoder::takePicture(double time)
{
    std::optional<VideoPicture> due;
    {
        const std::scoped_lock lock(_shared->mutex);
        auto& pictures = _shared->pictures;
        while (!pictures.empty() && pictures.front().time <= time) {
            due = std::move(pictures.front());
            pictures.pop_front();
            _shared->give(Shared::Wait::Room);
        }
    }
    if (due)
        _shared->wakeUp.notify_all();
    return due;
}

bool VideoDecoder::hasPicture() const
{
    const std::scoped_lock lock(_shared->mutex);
    return !_shared->pictures.empty();
}

std::vector<VideoSound> VideoDecoder::takeSound(double time)
{
    std::vector<VideoSound> due;
    {
        const std::scoped_lock lock(_shared->mutex);
        auto& sounds = _shared->sounds;
        while (!sounds.empty() && sounds.front().time <= time) {
            _shared->soundSamples -= sounds.front().samples.size();
            due.push_back(std::move(sounds.front()));
            sounds.pop_front();
            _shared->give(Shared::Wait::Room);
        }
    }
    if (!due.empty())
        _shared->wakeUp.notify_all();
    return due;
}

std::optional<std::string> VideoDecoder::takeError()
{
    const std::scoped_lock lock(_shared->mutex);
    return std::exchange(_shared->error, std::nullopt);
}

bool VideoDecoder::hasEnded() const
{
    const std::scoped_lock lock(_shared->mutex);
    return _shared->hasEnded;
}

bool VideoDecoder::isWorking() const
{
    const std::scoped_lock lock(_shared->mutex);
    return _shared->waitingFor == Shared::Wait::Nothing && !_shared->isCancelled && !_shared->hasEnded;
}

} // namespace tarrowind
