/*
 * Writes pictures and sound into an MP4 file through FFmpeg, and decodes a music file into samples
 * that the encoder accepts. The constructor opens both codecs and writes the header, after which
 * pictures and sound may be added in turns. Each goes through one shared routine that drains the
 * codec into the file. `finish` must come last, since it flushes both codecs and completes the
 * file. Times are plain counts, of pictures for one stream and of samples for the other.
 */
#include "intro-builder/Encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>
#include <string>

namespace tarrowind::intro {

namespace {

// FFmpeg reports failure as a negative number; zero and positive results pass, as some calls
// return an index.
void check(int code, const std::string& what)
{
    if (code < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        throw std::runtime_error(what + ": " + text);
    }
}

// Only allocates the context, which the caller then owns. Settings must be made before
// `avcodec_open2`.
AVCodecContext* openEncoder(const char* name)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec)
        throw std::runtime_error(std::string("No encoder ") + name);
    return avcodec_alloc_context3(codec);
}

} // namespace

Encoder::Encoder(const std::filesystem::path& path, int width, int height, int framesPerSecond)
{
    check(avformat_alloc_output_context2(&_format, nullptr, "mp4", path.c_str()), "Cannot make " + path.string());
    // Keeps library version marks out of the file, so that the same input can give the same bytes.
    _format->flags |= AVFMT_FLAG_BITEXACT;

    _video = openEncoder("libx264");
    _video->width = width;
    _video->height = height;
    // This format stores colour at half the width and height, so both sizes must be even.
    _video->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture: at 30 pictures a second, the time stamp 30 means one second.
    _video->time_base = {1, framesPerSecond};
    _video->framerate = {framesPerSecond, 1};
    _video->gop_size = framesPerSecond * 2;
    // One thread: x264's threads can change the bytes from run to run.
    _video->thread_count = 1;
    // MP4 keeps the codec headers in the file's header rather than in the packets, which the
    // encoder must know before it opens.
    _video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    av_opt_set(_video->priv_data, "preset", "medium", 0);
    av_opt_set(_video->priv_data, "crf", "27", 0);
    av_opt_set(_video->priv_data, "profile", "main", 0);
    check(avcodec_open2(_video, nullptr, nullptr), "Cannot open the picture encoder");

    _sound = openEncoder("aac");
    _sound->sample_fmt = AV_SAMPLE_FMT_FLTP;
    _sound->sample_rate = SAMPLE_RATE;
    _sound->bit_rate = 96'000;
    av_channel_layout_default(&_sound->ch_layout, 2);
    // One tick is one sample for each channel.
    _sound->time_base = {1, SAMPLE_RATE};
    _sound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    check(avcodec_open2(_sound, nullptr, nullptr), "Cannot open the sound encoder");

    _videoStream = avformat_new_stream(_format, nullptr);
    _soundStream = avformat_new_stream(_format, nullptr);
    // Copied after opening, because the codec headers exist only from then on.
    check(avcodec_parameters_from_context(_videoStream->codecpar, _video), "Bad picture stream");
    check(avcodec_parameters_from_context(_soundStream->codecpar, _sound), "Bad sound stream");
    _videoStream->time_base = _video->time_base;
    _soundStream->time_base = _sound->time_base;
    av_dict_set(&_format->metadata, "title", "Tarrowind: The Story", 0);

    check(avio_open(&_format->pb, path.c_str(), AVIO_FLAG_WRITE), "Cannot write " + path.string());
    AVDictionary* options = nullptr;
    // The index first, so that a player can start before the whole file has come.
    av_dict_set(&options, "movflags", "+faststart", 0);
    // The result is kept until the options are freed, so that a failure does not leak them.
    const int written = avformat_write_header(_format, &options);
    av_dict_free(&options);
    check(written, "Cannot write the header");

    _picture = av_frame_alloc();
    _picture->format = AV_PIX_FMT_YUV420P;
    _picture->width = width;
    _picture->height = height;
    check(av_frame_get_buffer(_picture, 0), "Out of memory");
    _soundFrame = av_frame_alloc();
    _soundFrame->format = AV_SAMPLE_FMT_FLTP;
    _soundFrame->sample_rate = SAMPLE_RATE;
    // The encoder sets its frame size on opening and takes sound in blocks of that size.
    _soundFrame->nb_samples = _sound->frame_size;
    av_channel_layout_default(&_soundFrame->ch_layout, 2);
    check(av_frame_get_buffer(_soundFrame, 0), "Out of memory");
    _packet = av_packet_alloc();
    // The size stays the same; only the colours change, from BGRA to the encoder's format.
    _converter = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P,
                                SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
}

// Closes the file before freeing the format context that holds its handle. It writes no trailer,
// so destruction alone does not complete a file.
Encoder::~Encoder()
{
    sws_freeContext(_converter);
    av_packet_free(&_packet);
    av_frame_free(&_soundFrame);
    av_frame_free(&_picture);
    avcodec_free_context(&_sound);
    avcodec_free_context(&_video);
    if (_format && _format->pb)
        avio_closep(&_format->pb);
    avformat_free_context(_format);
}

// Expects BGRA rows of the size given to the constructor, with `stride` bytes from one row to the
// next.
void Encoder::addPicture(const std::uint8_t* pixels, int stride)
{
    // The encoder may still hold the last picture for its look-ahead. This gives the frame a new
    // buffer in that case, so that the held picture is not painted over.
    check(av_frame_make_writable(_picture), "Out of memory");
    const std::uint8_t* planes[] = {pixels};
    const int strides[] = {stride};
    sws_scale(_converter, planes, strides, 0, _video->height, _picture->data, _picture->linesize);
    _picture->pts = _pictureCount++;
    encode(*_video, *_videoStream, _picture);
}

// Takes interleaved stereo, left before right, in pieces of any length. What does not fill a block
// waits for the next call: with blocks of 1024 samples, 5000 values make two blocks and leave 904.
void Encoder::addSound(const std::vector<float>& samples)
{
    _pendingSound.insert(_pendingSound.end(), samples.begin(), samples.end());
    const auto frameSize = static_cast<std::size_t>(_sound->frame_size);
    std::size_t used = 0;
    while (_pendingSound.size() - used >= 2 * frameSize) {
        check(av_frame_make_writable(_soundFrame), "Out of memory");
        auto* left = reinterpret_cast<float*>(_soundFrame->data[0]);
        auto* right = reinterpret_cast<float*>(_soundFrame->data[1]);
        for (std::size_t i = 0; i < frameSize; ++i) {
            // The encoder wants each channel in a plane of its own, so the pairs are pulled apart.
            left[i] = _pendingSound[used + 2 * i];
            right[i] = _pendingSound[used + 2 * i + 1];
        }
        used += 2 * frameSize;
        // Counts samples for each channel, not single values, to match the time base.
        _soundFrame->pts = _sampleCount;
        _sampleCount += _sound->frame_size;
        encode(*_sound, *_soundStream, _soundFrame);
    }
    // Removed once after the loop, so that the rest is not shifted for every block.
    _pendingSound.erase(_pendingSound.begin(), _pendingSound.begin() + static_cast<std::ptrdiff_t>(used));
}

void Encoder::finish()
{
    // A null frame tells a codec that no more input comes, and it then gives up the packets that
    // it held back. The trailer must wait for them.
    encode(*_video, *_videoStream, nullptr);
    encode(*_sound, *_soundStream, nullptr);
    check(av_write_trailer(_format), "Cannot finish the file");
}

// One frame may yield no packet or several, so this reads until the codec asks for more input or,
// after a flush, reports its end.
void Encoder::encode(AVCodecContext& codec, AVStream& stream, AVFrame* frame)
{
    check(avcodec_send_frame(&codec, frame), "Cannot encode");
    while (true) {
        const int result = avcodec_receive_packet(&codec, _packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return;
        check(result, "Cannot encode");
        // Writing the header may have changed the stream's time base, so the codec's ticks are
        // converted for each packet.
        av_packet_rescale_ts(_packet, codec.time_base, stream.time_base);
        _packet->stream_index = stream.index;
        // Orders the packets of both streams by time. It also takes over the packet's data and
        // leaves `_packet` blank for the next use.
        check(av_interleaved_write_frame(_format, _packet), "Cannot write");
    }
}

// Gives interleaved stereo floats at the encoder's sample rate, whatever the file holds, ready for
// `addSound`.
std::vector<float> decodeMusic(const std::filesystem::path& path)
{
    AVFormatContext* format = nullptr;
    check(avformat_open_input(&format, path.c_str(), nullptr, nullptr), "Cannot read " + path.string());
    std::vector<float> samples;
    // These start as null so that the cleanup can free them even when a step before their creation
    // throws.
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    try {
        check(avformat_find_stream_info(format, nullptr), "Cannot read " + path.string());
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        check(index, "No sound in " + path.string());
        const AVCodec* decoder = avcodec_find_decoder(format->streams[index]->codecpar->codec_id);
        codec = avcodec_alloc_context3(decoder);
        check(avcodec_parameters_to_context(codec, format->streams[index]->codecpar), "Bad sound");
        check(avcodec_open2(codec, decoder, nullptr), "Cannot decode " + path.string());
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, 2);
        check(swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, Encoder::SAMPLE_RATE, &codec->ch_layout,
                                  codec->sample_fmt, codec->sample_rate, 0, nullptr),
              "Cannot convert the sound");
        check(swr_init(resampler), "Cannot convert the sound");
        const auto receive = [&] {
            while (avcodec_receive_frame(codec, frame) >= 0) {
                // An upper bound for each channel, as the resampler may hold samples back;
                // `converted` is the true count, and stereo doubles it.
                const int capacity = swr_get_out_samples(resampler, frame->nb_samples);
                std::vector<float> piece(2 * static_cast<std::size_t>(capacity));
                auto* output = reinterpret_cast<std::uint8_t*>(piece.data());
                const int converted =
                    swr_convert(resampler, &output, capacity, const_cast<const std::uint8_t**>(frame->extended_data),
                                frame->nb_samples);
                if (converted > 0)
                    samples.insert(samples.end(), piece.begin(), piece.begin() + 2 * converted);
                av_frame_unref(frame);
            }
        };
        while (av_read_frame(format, packet) >= 0) {
            // Packets of other streams are passed over, and so is one that the decoder refuses.
            if (packet->stream_index == index && avcodec_send_packet(codec, packet) >= 0)
                receive();
            av_packet_unref(packet);
        }
        // An empty packet makes the decoder release the frames that it still holds.
        avcodec_send_packet(codec, nullptr);
        receive();
    } catch (...) {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        throw;
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    swr_free(&resampler);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return samples;
}

} // namespace tarrowind::intro
