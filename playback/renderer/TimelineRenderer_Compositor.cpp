// The compositor and overlay renderer set-up shared by the preview, production and
// still frames, and the still frame itself.
#include <algorithm>

#include "playback/compose/ImageFileWriter.h"
#include "playback/compose/OverlayCompositor.h"
#include "playback/compose/OverlayRenderer.h"
#include "playback/PlaybackIds.h"
#include "playback/renderer/RendererLog.h"
#include "playback/compose/StillFrameSink.h"
#include "playback/renderer/TimelineRenderer.h"
#include "model/TimeValues.h"
#include "resources/StringTable.h"

namespace {

// A stored COLORREF (0x00BBGGRR) as an opaque ARGB colour.
uint32_t OpaqueFromColorRef(uint32_t colorRef)
{
    return 0xFF000000u | ((colorRef & 0xFF) << 16) | (colorRef & 0xFF00) | ((colorRef >> 16) & 0xFF);
}

} // namespace

void TimelineRenderer::SetUpCompositor(OverlayCompositor& compositor, FrameSize size, int mode,
                                       const ComposeLists& lists)
{
    if (outputSettings) {
        compositor.SetBackgroundOption(outputSettings->backgroundOption == 0);
        compositor.SetBackgroundValue(outputSettings->backgroundValue);
        compositor.SetBackground(OpaqueFromColorRef(outputSettings->backgroundColour));
    } else {
        compositor.SetBackgroundOption(false);
        compositor.SetBackgroundValue(1);
        compositor.SetBackground(OverlayCompositor::kOpaqueBlack);
    }
    compositor.SetSizes(size.width, size.height, size.width, size.height, mode);
    if (outputSettings) {
        const bool inside = productionMode && outputSettings->outputType == RendererOutputSettings::kCaptionsInsideOutputType;
        const bool any = reserveCaptionArea != 0 || !lists.captions.empty();
        compositor.ShowCaptions(lists.captionsShown && any);
        compositor.SetCaptionLayout(outputSettings->captionAreaHeight, outputSettings->captionLineCount,
                                    outputSettings->captionInsidePicture != 0 || inside);
        compositor.SetCaptionFontSize(captionFontSize);
        compositor.SetCaptionFontName(outputSettings->captionFontName);
        compositor.SetCaptions(&lists.captions, nullptr);
    }
    compositor.SetKeyColour(keyMode, keyColour);
    compositor.SetSecondVideoSpans(&lists.secondVideo);
    if (videoRolesSwapped) {
        compositor.SetSecondVideoMode(1);
        if (outputSettings)
            compositor.SetSecondVideoLabel(outputSettings->secondVideoLabel);
    }
}

void TimelineRenderer::SetUpOverlayRenderer(OverlayRenderer& overlays, FrameSize outputPictureSize,
                                            const ComposeLists& lists)
{
    overlays.SetOption(outputSettings ? outputSettings->overlayOption == 0 : true);
    overlays.SetOptionValue(outputSettings ? outputSettings->overlayValue : 0);
    overlays.SetSourceOffset(0);
    overlays.SetObjects(&lists.objects);
    overlays.SetRegionItems(&lists.regionItems);
    // Overlay rectangles are in project frame pixels; map them onto the output picture.
    FrameSize project = frameSize;
    if (!project.IsSet() || project.width == 0 || project.height == 0) {
        const uint64_t remembered = m_videoSizeWhenMirrored.load();
        // A renderer never updated nor shown is not being edited: it may measure now.
        project = (remembered & kSizeRemembered) ? UnpackSize(remembered) : MeasureVideoSize();
    }
    if (project.width > 0 && project.height > 0)
        overlays.SetTransform(MakeTransform(EdgeRect::OfSize(project.width, project.height),
                                            EdgeRect::OfSize(outputPictureSize.width, outputPictureSize.height)));
}

std::vector<int> TimelineRenderer::CaptionLineStarts(const wxString& text) const
{
    // Composed frames are as wide as the main video group's pictures.
    const EditGroup* main = MainVideoGroup();
    const wxString font = outputSettings ? outputSettings->captionFontName : RendererOutputSettings().captionFontName;
    return OverlayCompositor::CaptionLineStarts(text, main ? main->Width() : 0, font, captionFontSize);
}

FrameSize TimelineRenderer::MeasureVideoSize()
{
    int width = 0, height = 0;
    double rate = 0.0;
    int bits = 0;
    GetVideoSize(&width, &height, &rate, &bits);
    return {width, height};
}

uint64_t TimelineRenderer::PackSize(FrameSize size)
{
    return kSizeRemembered | (static_cast<uint64_t>(static_cast<uint32_t>(size.width) & 0x7FFFFFFFu) << 32) |
           static_cast<uint32_t>(size.height);
}

FrameSize TimelineRenderer::UnpackSize(uint64_t packed)
{
    return {static_cast<int>((packed >> 32) & 0x7FFFFFFFu), static_cast<int>(packed & 0xFFFFFFFFu)};
}

int64_t TimelineRenderer::StillFrameTime(int64_t time) const
{
    const EditGroup* group = MainVideoGroup();
    double rate = group ? group->OutputFrameRate() : 0.0;
    if (rate <= 0.0)
        rate = kDefaultFrameRate;
    const int64_t frame = static_cast<int64_t>(UnitsPerSecond / rate);
    const int64_t lastFull = GetDuration() - 2 * frame;
    // The frame two before the end stands for every later time; a timeline shorter than
    // two frames starts at its beginning.
    return std::max<int64_t>(time >= lastFull ? lastFull : time, 0);
}

HResult TimelineRenderer::RenderComposedFrame(int64_t time, bool drawBackground, RgbFrame& out)
{
    EditGroup* main = MainVideoGroup();
    if (!main)
        return E_FAIL;
    if (time < 0)
        return E_INVALIDARG;
    double rate = main->OutputFrameRate();
    if (rate <= 0.0)
        rate = kDefaultFrameRate;
    // On the frame grid, as the engine takes it: overlays and captions then belong to
    // the very frame the picture shows.
    const int64_t start = main->FrameStartAt(StillFrameTime(time));
    const int64_t frame = static_cast<int64_t>(UnitsPerSecond / rate);

    // A render engine of its own, so that a preview run of the renderer goes on.
    RenderEngine engine(GetUiDispatcher());
    // One decoder thread: a decoder running a thread per frame must fill all of them
    // before it hands out the first picture, which for one picture costs many times
    // the decoding.
    engine.SetDecoderThreads(1);
    if (HResult result = engine.SetTimeline(Timeline()); Failed(result))
        return result;
    if (HResult result = engine.SetRenderRange(start, start + frame); Failed(result))
        return result;
    const bool withSecond = ComposesSecondVideo();
    StillFrameSink sink(mainVideoGroup, withSecond ? secondVideoGroup : -1);
    if (HResult result = engine.Run(sink, nullptr); Failed(result))
        return result;
    const bool done = sink.Done().WaitFor(kStillFrameWait);
    engine.Abort(); // the frame is in; the rest of the range is not needed
    const HResult ran = engine.Wait();
    if (!done) {
        const HResult result = Failed(ran) && ran != E_ABORT ? ran : kStillFrameTimedOut;
        LogRendererError(FormatResourceString(IDS_STILL_FRAME_NOT_RENDERED, engine.ErrorText()), result);
        return result;
    }

    return ComposeFrame(*ComposeLists::CopyOf(*this), start, sink.Main(), withSecond ? &sink.Second() : nullptr, drawBackground, out);
}

bool TimelineRenderer::ComposesSecondVideo() const
{
    return secondVideoGroup >= 0 && HasSecondVideoClips();
}

HResult TimelineRenderer::ComposeFrame(const ComposeLists& lists, int64_t time, const RgbFrame& main, const RgbFrame* second,
                                       bool drawBackground, RgbFrame& out)
{
    OverlayCompositor compositor;
    SetUpCompositor(compositor, {main.Width(), main.Height()}, kStillFrameMode, lists);
    // A still frame draws the background in black, or not at all.
    compositor.SetBackground(OverlayCompositor::kOpaqueBlack);
    compositor.SetBackgroundOption(drawBackground && (!outputSettings || outputSettings->backgroundOption == 0));
    if (HResult result = compositor.Compose(time, main, second, out); Failed(result))
        return result;
    OverlayRenderer overlays;
    SetUpOverlayRenderer(overlays, {main.Width(), main.Height()}, lists);
    overlays.Draw(time, out);
    return S_OK;
}

HResult TimelineRenderer::SaveFrameAsImage(int64_t time, wxString path, bool drawBackground)
{
    // Refuse an unknown picture format before anything is rendered.
    if (!ImageFileWriter::CanWrite(path))
        return E_INVALIDARG;
    RgbFrame frame;
    if (HResult result = RenderComposedFrame(time, drawBackground, frame); Failed(result))
        return result;
    wxString error;
    const HResult written = ImageFileWriter::Write(frame, path, &error);
    if (Failed(written))
        LogRendererError(FormatResourceString(IDS_STILL_FRAME_NOT_SAVED, error), written);
    return written;
}
