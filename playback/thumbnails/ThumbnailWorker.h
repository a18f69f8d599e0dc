#pragma once
// The thumbnail flavour of the picture worker: every result is letterboxed on black to
// exactly the thumbnail size (100 × 100 unless the owner sets another), a request may
// name files by a pattern (* and ? in the file name), sound files get a waveform
// picture, and a video asked for at its start may skip the blank frames it opens with.
// The owners are the video tracks, the storyboard strip and the media library.
//
// Threads: Request, SetThumbnailSize, Drain and the destructor run on the owner's
// thread, which alone touches the requested names; the makers, the blank-frame search
// and the letterboxing run on the worker thread.
#include <atomic>
#include <set>

#include "playback/thumbnails/MediaInfoWorker.h"

class ThumbnailWorker : public MediaInfoWorker {
public:
    static constexpr int kDefaultSize = 100;

    ThumbnailWorker();
    ~ThumbnailWorker() override; // drains, then stops and joins the thread

    void SetThumbnailSize(int width, int height);
    // Program-wide: whether a video asked for at position 0 skips blank frames. Returns
    // the flag.
    static int SetSkipBlankFrames(int flag);
    // Queues a thumbnail of each file that path names (one file, or a pattern over its
    // folder) at positionMs. Results carry extra1 in `extra` and extra2 in `extra2`. A
    // path that names no file gives no result. The background is the owner's (all pass
    // white); letterboxing is black.
    void Request(const wxString& path, int32_t positionMs, int32_t extra1, int32_t extra2, uint32_t background);
    // Forgets the queued requests and the requested names.
    void Drain();

    bool WasRequested(const wxString& fileName) const { return m_requestedNames.count(fileName) != 0; }
    size_t RequestedNameCount() const { return m_requestedNames.size(); }

    // True for a picture that shows nothing (black or one flat colour); false for none.
    static bool IsBlankFrame(const RgbFrame* picture);

protected:
    // Letterboxes the result to the thumbnail size.
    bool Deliver(MediaInfoRequest& request) override;
    // Called with the picture shrunk to fit, before it is centred on black.
    virtual void OnScaledPicture(RgbFrame& picture, int32_t timeMs, int32_t extra1, int32_t extra2);
    std::unique_ptr<RgbFrame> MakeImage(const wxString& path) override;
    std::unique_ptr<RgbFrame> MakeVideoFrame(const wxString& path, int32_t timeMs) override;
    void MakeVideoFrames(const wxString& path, std::vector<int32_t> times, const FrameHandler& made) override;
    // Sound files and media without pictures of their own get a glyph; kinds never
    // readable get none.
    std::unique_ptr<RgbFrame> MakeForKind(MediaKind kind, const wxString& path) override;
    virtual std::unique_ptr<RgbFrame> MakeAudioPicture(const wxString& path);

private:
    // The picture at timeMs, without the blank-frame search.
    std::unique_ptr<RgbFrame> PictureAt(const wxString& path, int32_t timeMs);
    // The picture at position 0, or with blank frames skipped, the first non-blank one
    // at growing positions; the picture at 0 when all are blank.
    std::unique_ptr<RgbFrame> MakeOpeningPicture(const wxString& path);
    static bool SkipsBlankFrames();

    std::set<wxString> m_requestedNames; // owner's thread
    std::atomic<int> m_thumbWidth{kDefaultSize}, m_thumbHeight{kDefaultSize};
};
