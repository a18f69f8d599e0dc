#pragma once
// Reads the pictures of a media file's video stream by media time (100-ns units from
// the first picture). Requests that move forward decode on from where the last one
// stopped unless a keyframe lies between; a step back, a jump past a keyframe or, in
// files without a keyframe index, a long jump seeks to the keyframe before the target
// and decodes forward to the exact picture. The current and the next decoded picture are
// kept, so a picture asked for again (slow motion, repeated frames) costs nothing.
#include <atomic>
#include <cstdint>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/media/probe/MediaInput.h"

class VideoStreamReader {
public:
    // Without a keyframe index, jumps forward by more than this seek instead of
    // decoding through.
    static constexpr int64_t kForwardDecodeLimit = 20'000'000;

    // threadCount: decoder threads (0: automatic).
    HResult Open(const wxString& path, int threadCount = 0);
    bool IsOpen() const { return m_decoder != nullptr; }

    int Width() const;
    int Height() const;
    double FrameRate() const { return m_frameRate; }
    // Length of the video stream in 100-ns units (0 when unknown).
    int64_t Duration() const { return m_duration; }
    bool IsPicture() const { return m_isPicture; }

    // The picture shown at mediaTime: the last one that starts at or before it (the
    // first picture for earlier times, the last one after the end). The frame stays
    // valid until the next call. E_FAIL when no picture can be decoded.
    HResult FrameAt(int64_t mediaTime, const AVFrame*& out);
    // The keyframe picture at or before mediaTime (the first picture for earlier
    // times), found by reading packets and decoding that keyframe alone: one decoded
    // picture per thumbnail. Requests that move forward read on from the last one
    // unless the index knows a keyframe further on. FrameAt may follow (it seeks).
    HResult KeyFrameAt(int64_t mediaTime, const AVFrame*& out);
    // Media time of the picture FrameAt or KeyFrameAt returned last.
    int64_t CurrentFrameTime() const { return m_currentTime; }

    // While *abandon holds, FrameAt stops decoding towards its target and returns
    // E_ABORT: a newer request has made the picture useless. The reader stays where it
    // stopped, so the next request decodes on from there. Null: never abandoned.
    void SetAbandonFlag(const std::atomic<bool>* abandon) { m_abandon = abandon; }

    // Counts of seeks done, for tests that check that sequential reading never seeks.
    int SeekCount() const { return m_seekCount; }
    const wxString& ErrorText() const { return m_error; }

private:
    // Decodes the next picture into m_next; false at the end of the stream.
    bool DecodeNext();
    HResult SeekTo(int64_t mediaTime);
    // Moves the demuxer to the keyframe at or before target (the start when fromStart)
    // and forgets the decoder's state; false when the container cannot seek there.
    bool SeekDemuxer(int64_t target, bool fromStart);
    // Seeks and reads packets to the last keyframe at or before mediaTime.
    HResult SeekToKeyPacket(int64_t mediaTime);
    // Reads on from m_heldPacket: m_keyPacket becomes the last keyframe packet at or
    // before mediaTime, m_heldPacket the keyframe after it (empty at the end). False
    // when no keyframe at or before mediaTime was read (the seek landed too late).
    bool ReadKeyPackets(int64_t mediaTime);
    // Decodes m_keyPacket on its own into m_current.
    HResult DecodeKeyPacket();
    // True when the packet's picture ends well before m_skipBefore: the picture is
    // never shown, so one that no other picture refers to need not be decoded.
    bool NeverShown(const AVPacket& packet) const;
    // Media time of a packet: its presentation time, else its decoding time.
    int64_t PacketTime(const AVPacket& packet) const;
    // True when the index holds a keyframe after media time `after` and at or before
    // mediaTime: seeking there skips decoding the pictures in between.
    bool KeyframeBetween(int64_t after, int64_t mediaTime) const;
    int64_t ToMediaTime(int64_t streamTimestamp) const;
    // Media time of a decoded picture with the stream timestamp given.
    int64_t PictureTime(const AVFrame& picture, int64_t timestamp) const;
    // Where the file's timestamps round the frames' start times (30 fps stamped in whole
    // milliseconds), a picture stamped within half a step of a frame boundary starts on
    // that boundary, so that the picture shown at a time is the one whose frame interval
    // holds it. Times further off the grid (a variable rate) and files whose steps hold
    // whole frames keep their time as it is.
    int64_t OnFrameGrid(int64_t mediaTime) const;

    MediaInput m_input;
    AvCodecContextPtr m_decoder;
    AvPacketPtr m_packet = MakeAvPacket();
    AvFramePtr m_current = MakeAvFrame();
    AvFramePtr m_next = MakeAvFrame();
    // Keyframe reading: the keyframe decoded last and the one read after it.
    AvPacketPtr m_keyPacket = MakeAvPacket();
    AvPacketPtr m_heldPacket = MakeAvPacket();
    int64_t m_heldTime = -1; // media time of m_heldPacket; -1: none (end of stream)
    bool m_readingKeyframes = false; // the last request was KeyFrameAt
    int m_stream = -1;
    AVRational m_timeBase{1, 1};
    int64_t m_origin = 0;      // stream timestamp of media time 0
    // The index holds decoding times; a keyframe shows this much later (the delay of
    // reordered pictures, found from the first entry).
    int64_t m_indexDelay = 0;
    int64_t m_skipBefore = -1;  // FrameAt's target while it decodes towards it; -1: none
    int64_t m_currentTime = -1; // -1: no current picture
    int64_t m_nextTime = -1;   // -1: no next picture decoded
    int64_t m_lastTimestamp = AV_NOPTS_VALUE;
    int64_t m_frameDuration = 0; // 100-ns units, from the frame rate
    AVRational m_rate{0, 1};     // frames per second
    bool m_roundsFrameTimes = false; // the timestamps round the frames' start times
    bool m_started = false; // decoding has begun since opening or the last seek
    bool m_demuxerDone = false;
    bool m_decoderDone = false;
    bool m_isPicture = false;
    double m_frameRate = 0.0;
    int64_t m_duration = 0;
    int m_seekCount = 0;
    const std::atomic<bool>* m_abandon = nullptr;
    wxString m_error;
};
