/*
 * Turns a sound file into stereo samples with FFmpeg: the container yields packets, the codec
 * makes frames of them, and the resampler brings those to kSampleRate. A Stream holds the state of
 * one pass through the file, and Decoder replaces it to start over. refill() decodes one piece
 * into _decoded, and read() deals that out through _unread, a view into it, before it asks for the
 * next. Damage, once found, stays on record and ends all further decoding.
 */
#include "engine/audio/Decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Plain sound files only: playlists and the like would let a file of the pack point anywhere.
constexpr const char* kContainers = "mp4,mp3,aac,ogg,flac,wav";

struct Release {
    void operator()(AVFormatContext* container) const { avformat_close_input(&container); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

template <typename T>
using Owned = std::unique_ptr<T, Release>;

// Null when the file cannot be opened; the library then frees the container itself.
AVFormatContext* openContainer(const std::filesystem::path& path) {
    // Files are opened on more than one thread, and the library's level is one for all of them.
    static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    AVFormatContext* container = nullptr;
    // The prefix has the rest taken as a local path, even where a colon in it would read as a
    // protocol.
    avformat_open_input(&container, ("file:" + path.string()).c_str(), nullptr, &options);
    // The library leaves the options that it did not use in the dictionary, so it is freed
    // whatever the outcome.
    av_dict_free(&options);
    return container;
}

// The track belongs to the container and lives as long. Others, such as a cover picture, are
// passed over.
const AVStream* findTrack(const AVFormatContext& container) {
    for (const AVStream* track : std::span(container.streams, container.nb_streams)) {
        if (track->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) return track;
    }
    return nullptr;
}

} // namespace

/// One pass through the file. Its operations answer with the library's status: negative for the end or an error.
struct Decoder::Stream {
    // Null without a container or a sound track. The codec waits for the first decodeNext(), which
    // keeps opening cheap.
    static std::unique_ptr<Stream> open(const std::filesystem::path& path) {
        auto stream = std::make_unique<Stream>();
        stream->container.reset(openContainer(path));
        if (stream->container) stream->track = findTrack(*stream->container);
        return stream->track ? std::move(stream) : nullptr;
    }

    int64_t getStatedLength() const {
        // In samples at kSampleRate: 96000 units of 1/48000 s are 2 s, hence 88200. An unknown
        // duration is negative and gives 0.
        return track->duration > 0 ? av_rescale_q(track->duration, track->time_base, {1, kSampleRate}) : 0;
    }

    // Replaces `out` by the next piece, which may be empty although the status is not negative;
    // callers just ask again. EAGAIN means that the codec wants another packet first.
    int decodeNext(Clip& out) {
        int status = codec ? 0 : openCodec();
        while (status >= 0 && (status = avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN)) {
            status = feedCodec();
        }
        return status < 0 ? status : convertFrame(out);
    }

    int openCodec() {
        // MP4 pads its last packet and only states the true length; for MP3 the library drops the padding itself.
        if (av_match_name("mp4", container->iformat->name) && getStatedLength() > 0) length = getStatedLength();
        codec.reset(avcodec_alloc_context3(avcodec_find_decoder(track->codecpar->codec_id)));
        codec->pkt_timebase = track->time_base;
        // The codec's parameters have to be in place before it is opened.
        const int status = avcodec_parameters_to_context(codec.get(), track->codecpar);
        return status < 0 ? status : avcodec_open2(codec.get(), nullptr, nullptr);
    }

    int feedCodec() {
        av_packet_unref(packet.get());
        const int status = av_read_frame(container.get(), packet.get());
        // An empty packet makes the codec give out the frames it still holds back; after those it
        // answers with the end of the file.
        if (status == AVERROR_EOF) return avcodec_send_packet(codec.get(), nullptr);
        // A packet of another track is dropped with a status of 0, and decodeNext() comes back for
        // the next one.
        if (status < 0 || packet->stream_index != track->index) return status;
        return avcodec_send_packet(codec.get(), packet.get());
    }

    int convertFrame(Clip& out) {
        // Some files give only a number of channels; the resampler is told the usual layout for
        // it.
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        }
        // Also resets the format fields, so they are set again below, and lets the resampler
        // allocate a buffer that fits.
        av_frame_unref(converted.get());
        const bool mono = frame->ch_layout.nb_channels == 1;
        av_channel_layout_default(&converted->ch_layout, mono ? 1 : 2);
        converted->format = AV_SAMPLE_FMT_FLT;
        converted->sample_rate = kSampleRate;
        const int status = swr_convert_frame(resampler.get(), converted.get(), frame.get());
        if (status < 0) return status;

        // Mono is doubled here, since the resampler would share it out between the sides 3 dB down.
        const auto* next = reinterpret_cast<const float*>(converted->data[0]);
        // Cuts the padding off: with a length of 1000 and 900 samples out, a frame of 256 gives
        // 100 and later ones none.
        out.resize(std::min<int64_t>(converted->nb_samples, length - position));
        for (Sample& sample : out) {
            sample.left = mono ? *next : *next++;
            sample.right = *next++;
        }
        position += std::ssize(out);
        return 0;
    }

    Owned<AVFormatContext> container;
    const AVStream* track = nullptr;
    Owned<AVCodecContext> codec;
    Owned<SwrContext> resampler{swr_alloc()};
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> frame{av_frame_alloc()};
    Owned<AVFrame> converted{av_frame_alloc()};
    int64_t position = 0;
    int64_t length = std::numeric_limits<int64_t>::max();
};

std::optional<Clip> Decoder::decodeWhole(const std::filesystem::path& path) {
    Decoder decoder(path);
    Clip clip;
    while (decoder.refill()) clip.insert(clip.end(), decoder._decoded.begin(), decoder._decoded.end());
    // What was decoded before the damage is thrown away.
    if (decoder.isDamaged()) return std::nullopt;
    return clip;
}

Decoder::Decoder(std::filesystem::path path) : _path(std::move(path)) {
    rewind();
}

Decoder::~Decoder() = default;

size_t Decoder::read(std::span<Sample> out) {
    size_t filled = 0;
    // A piece may span several reads and a read several pieces: of two pieces of 1024, a read of
    // 1500 takes 1024 and 476, and leaves 548 for the next.
    while (filled < out.size() && (!_unread.empty() || refill())) {
        const size_t count = std::min(_unread.size(), out.size() - filled);
        std::ranges::copy(_unread.first(count), out.subspan(filled).begin());
        _unread = _unread.subspan(count);
        filled += count;
    }
    return filled;
}

void Decoder::rewind() {
    // Seeking is not exact to the sample in every format; opening afresh is.
    _unread = {};
    _stream = Stream::open(_path);
    if (!_stream) _damaged = true;
}

float Decoder::getSeconds() const {
    return _stream ? static_cast<float>(_stream->getStatedLength()) / kSampleRate : 0;
}

bool Decoder::refill() {
    // Comes first, since a missing _stream is always marked as damage.
    if (_damaged) return false;
    const int status = _stream->decodeNext(_decoded);
    if (status < 0) {
        // An end before the first sample counts as damage too. Otherwise a looping player would
        // rewind such a file forever.
        _damaged = status != AVERROR_EOF || _stream->position == 0;
        return false;
    }
    // The view holds only until the next decodeNext() overwrites _decoded, so read() refills only
    // once it is used up.
    _unread = _decoded;
    return true;
}

} // namespace engine
