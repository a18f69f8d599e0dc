/*
 * Renders single pieces on request, or a whole time range on a worker thread that hands frames and
 * sound buffers to a sink in time order. Run starts the thread, RunRange produces the pieces, and
 * Finish records the result and posts the outcome through the dispatcher. The compositor, mixer,
 * timeline and error text are shared between both ways of rendering, so the calls that use or
 * change them refuse while a run is on. Abort only raises a flag, and Wait joins the thread.
 */
#include "platform/media/render/RenderEngine.h"

#include <algorithm>

#include "platform/media/edit/EditTimes.h"
#include "platform/thread/ThreadName.h"

namespace {
// One output of a run: the next frame or buffer of a group.
struct Output {
    int groupIndex;
    const EditGroup* group;
    int64_t index = 0; // frames or buffers done
    int64_t nextTime = 0;
    RgbFrame frame; // the group's last picture, valid until its next one
};
} // namespace

RenderEngine::RenderEngine(UiDispatcher& dispatcher) : m_dispatcher(dispatcher) {}

RenderEngine::~RenderEngine()
{
    // Cleared first, so that an event posted but not yet delivered is dropped. The thread must
    // then be joined before the members it uses go away.
    m_alive->store(false);
    Abort();
    if (m_thread.joinable())
        m_thread.join();
}

HResult RenderEngine::SetTimeline(const EditTimeline& timeline)
{
    if (IsRunning())
        return E_UNEXPECTED;
    m_timeline = timeline;
    return S_OK;
}

HResult RenderEngine::SetRenderRange(int64_t start, int64_t stop)
{
    if (IsRunning())
        return E_UNEXPECTED;
    // A negative stop means the timeline's end, looked up when the range is used. Equal start and
    // stop are allowed and make a run that completes without output.
    if (start < 0 || (stop >= 0 && stop < start))
        return E_INVALIDARG;
    m_rangeStart = start;
    m_rangeStop = stop;
    return S_OK;
}

int64_t RenderEngine::RangeStop() const
{
    return m_rangeStop >= 0 ? m_rangeStop : m_timeline.Duration();
}

HResult RenderEngine::RenderFrame(int groupIndex, int64_t time, RgbFrame& out)
{
    if (IsRunning())
        return E_UNEXPECTED;
    const EditGroup* group = m_timeline.Group(groupIndex);
    if (!group || !group->IsVideo())
        return E_INVALIDARG;
    return m_compositor.Render(*group, groupIndex, time, out, m_error);
}

HResult RenderEngine::RenderAudio(int groupIndex, int64_t firstFrame, int frameCount, std::vector<int16_t>& out)
{
    if (IsRunning())
        return E_UNEXPECTED;
    const EditGroup* group = m_timeline.Group(groupIndex);
    if (!group || group->IsVideo() || frameCount < 0)
        return E_INVALIDARG;
    return m_mixer.Render(*group, groupIndex, firstFrame, frameCount, out, m_error);
}

HResult RenderEngine::Run(RenderSink& sink, RenderEventListener* listener)
{
    if (IsRunning())
        return E_UNEXPECTED;
    // A thread that has finished its run still counts as joinable, and assigning a new std::thread
    // over it would end the program.
    if (m_thread.joinable())
        m_thread.join();
    m_abort = false;
    // Set before the thread starts, so that other calls already refuse when Run returns.
    m_running = true;
    m_error.clear();
    // The sink is captured by reference and must outlive the run; the listener must last until its
    // event has been delivered.
    m_thread = std::thread([this, &sink, listener] {
        NameCurrentThread("fw-render");
        Finish(RunRange(sink), listener);
    });
    return S_OK;
}

void RenderEngine::Abort()
{
    // RunRange looks at the flag between pieces, so a frame or buffer in progress is still
    // finished and delivered.
    m_abort = true;
}

HResult RenderEngine::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_runResult;
}

HResult RenderEngine::ScrapIt()
{
    if (IsRunning())
        return E_UNEXPECTED;
    m_readers.Clear();
    return S_OK;
}

HResult RenderEngine::RunRange(RenderSink& sink)
{
    const int64_t start = m_rangeStart;
    const int64_t stop = RangeStop();
    std::vector<Output> outputs;
    // The group pointers stay valid through the run because SetTimeline refuses until it is over.
    for (int i = 0; i < m_timeline.GroupCount(); ++i)
        outputs.push_back({i, m_timeline.Group(i), 0, start, {}});

    AudioBuffer buffer;
    while (true) {
        if (m_abort)
            return E_ABORT;
        // The output whose next piece starts first; video before audio at equal times.
        auto next = std::min_element(outputs.begin(), outputs.end(), [](const Output& a, const Output& b) {
            // At equal times min_element keeps the first it meets, so the group with the lower
            // index goes first.
            return a.nextTime < b.nextTime;
        });
        // A timeline without groups ends here too, as a completed run.
        if (next == outputs.end() || next->nextTime >= stop)
            return S_OK;
        const EditGroup& group = *next->group;
        const int64_t time = next->nextTime;
        HResult result;
        if (group.IsVideo()) {
            result = m_compositor.Render(group, next->groupIndex, time, next->frame, m_error);
            if (Succeeded(result))
                result = sink.OnVideoFrame(next->groupIndex, time, next->frame);
        } else {
            // A sound buffer lasts one output frame of its group, and the last one is cut at the
            // end of the range.
            const int64_t bufferStop = std::min(stop, start + FrameStart(next->index + 1, group.OutputFrameRate()));
            const int64_t firstSample = FirstSampleFrom(time, group.SampleRate());
            // Taking the difference of two rounded boundaries makes buffers join without gaps. At
            // 48000 Hz and 30000/1001 fps a frame lasts 1601.6 samples, so the counts vary from
            // buffer to buffer.
            const int64_t count = FirstSampleFrom(bufferStop, group.SampleRate()) - firstSample;
            buffer.sampleRate = group.SampleRate();
            buffer.channels = group.Channels();
            result = m_mixer.Render(group, next->groupIndex, firstSample, static_cast<int>(count), buffer.samples,
                                    m_error);
            // A buffer without samples is not handed on, but the output still moves forward.
            if (Succeeded(result) && count > 0)
                result = sink.OnAudioBuffer(next->groupIndex, time, buffer);
        }
        if (Failed(result)) {
            // The renderer's own message comes first, then the sink's, then a general one, so a
            // failed run has some text to show.
            if (m_error.empty())
                m_error = sink.FailureText();
            if (m_error.empty())
                m_error = "The output could not take a rendered frame.";
            return result;
        }
        ++next->index;
        // Computed from the index rather than by adding up durations, so rounding does not build
        // up: at 30 fps, thirty steps of 333333 units would fall 10 short of a second.
        next->nextTime = start + FrameStart(next->index, group.OutputFrameRate());
    }
}

void RenderEngine::Finish(HResult result, RenderEventListener* listener)
{
    m_runResult = result;
    // Copied while the run still counts as running; once m_running is false, another call may
    // overwrite m_error. Clearing the flag before posting also lets the listener start a new run.
    const wxString detail = m_error;
    m_running = false;
    if (!listener)
        return;
    // E_ABORT is itself a failure code, so it is tested first. A sink that returns E_ABORT is
    // reported as a user abort as well.
    const auto outcome = result == E_ABORT   ? RenderEventListener::Outcome::UserAbort
                         : Failed(result)    ? RenderEventListener::Outcome::ErrorAbort
                                             : RenderEventListener::Outcome::Complete;
    m_dispatcher.Post([alive = m_alive, listener, outcome, result, detail] {
        if (alive->load())
            listener->OnRenderEvent(outcome, result, detail);
    });
}
