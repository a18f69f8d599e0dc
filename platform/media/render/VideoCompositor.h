#pragma once
// Composes the picture of a video group at a time: the layers by priority, the lowest
// first, each drawing the source it plays then (scaled by its stretch mode) over what
// lies below, nested compositions alike; a layer inside one of its transitions is
// brought in over what lies below it by the transition's type. Where nothing is drawn
// the frame is black. Times and transition spans are taken on the group's frame grid:
// a time shows the frame whose interval holds it (one a few units short of a frame
// boundary, the frame that starts there), and every transition starts and ends on a
// whole frame, as FixTimes snaps it. A
// frame that one opaque video picture fills at its own size, with nothing drawn over
// it, is handed on as that decoded picture (VideoPicture), unconverted; so is the
// cross-fade of two such pictures, mixed in their YUV (DecodedDissolve).
#include <string>
#include <deque>
#include <optional>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/edit/EditGroup.h"
#include "platform/media/probe/PicturePool.h"
#include "platform/media/probe/RgbFrame.h"
#include "platform/media/render/SourceReaderPool.h"
#include "platform/media/render/VideoPicture.h"

class VideoCompositor {
public:
    static constexpr uint32_t kBackground = 0xFF000000u;

    explicit VideoCompositor(SourceReaderPool& readers) : m_readers(readers) {}

    // out gets the group's size. error says what failed when the result is a failure.
    HResult Render(const EditGroup& group, int groupIndex, int64_t time, VideoPicture& out, wxString& error);
    HResult Render(const EditGroup& group, int groupIndex, int64_t time, RgbFrame& out, wxString& error);

private:
    // What a layer draws on: the group's picture (which may still keep a decoded
    // picture) or a scratch frame of a transition.
    struct Canvas {
        VideoPicture* picture; // null for a scratch frame
        RgbFrame* frame;       // null until pixels are drawn on the picture
        int width, height;
        bool ready; // every pixel written (background or pictures)
        RgbFrame& Pixels();
        bool CanKeepDecoded() const { return picture && !frame && !ready; }
    };
    static void MakeReady(Canvas& canvas);
    HResult DrawLayer(const EditLayer& layer, const std::string& key, int64_t time, Canvas& canvas, int depth);
    HResult DrawContent(const EditLayer& layer, const std::string& key, int64_t time, Canvas& canvas, int depth);
    HResult DrawTrack(const EditTrack& track, const std::string& key, int64_t time, Canvas& canvas);
    // The reader of the track's source at time (null for none, a blank, or a file that
    // cannot be opened, m_error saying why); source receives the source.
    VideoSourceReader* ReaderAt(const EditTrack& track, const std::string& key, int64_t time,
                                const EditSource*& source);
    // The cross-fade of a layer over a canvas that keeps a decoded picture, mixed in
    // YUV when the layer's picture is decoded whole in the same format; nothing when
    // the pictures need drawing in RGB instead.
    std::optional<HResult> DissolveOverDecoded(const EditLayer& layer, const std::string& key, int64_t time,
                                               const EditTransition& transition, Canvas& canvas);
    RgbFrame& Scratch(size_t index);
    // The layer's transition whose span, snapped to the frame grid, holds time, with
    // that span; nothing when none does.
    std::optional<EditTransition> TransitionOnGridAt(const EditLayer& layer, int64_t time) const;

    SourceReaderPool& m_readers;
    std::deque<RgbFrame> m_scratch; // two per nesting depth of transitions; a deque keeps references valid as it grows
    VideoPicture m_direct; // the picture of a render into RGB pixels
    PicturePool m_mixedPictures; // of cross-fades mixed in YUV
    wxString m_error;
    double m_frameRate = EditGroup::kDefaultFrameRate; // of the group being rendered
};
