#pragma once
// A project with one recording clip per trace, a host that records its calls, and a
// scripted prompt, around one InputActivityAnalyzer.
#include "SyntheticTraces.h"

#include "tests/model/RendererFixture.h"
#include "tests/support/TempDir.h"
#include "analysis/AnalysisHost.h"
#include "analysis/AnalysisTimelineView.h"
#include "analysis/InputActivityAnalyzer.h"
#include "model/overlays/ZoomKeyframe.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "resources/StringTable.h"

#include <string>
#include <vector>

class RecordingHost : public AnalysisHost {
public:
    explicit RecordingHost(TimelineModel& model) : m_model(model) {}

    int Begin(int) override
    {
        calls.push_back("Begin");
        return beginAnswer;
    }
    void GetFrameRect(ActivityRect* out, const RecordingInfo& recording) override
    {
        *out = {0, 0, recording.width, recording.height};
    }
    void BeginStep(const wxString& name) override { calls.push_back("BeginStep " + name.ToStdString()); }
    // Logs the number of zoom keyframes at this very moment, so "End 3" shows that three were
    // already in the model when End was called.
    void End() override
    {
        int count = 0;
        m_model.GetZoomKeyframeCount(&count);
        calls.push_back("End " + std::to_string(count));
    }
    void AcceptNeededSize() override { calls.push_back("AcceptNeededSize"); }

    std::vector<std::string> calls;
    // Returned by Begin; set it before the run to try another answer.
    int beginAnswer = 1;

private:
    TimelineModel& m_model;
};

class RecordingView : public AnalysisTimelineView {
public:
    void AddRegionItem(int itemId) override { added.push_back(itemId); }
    void RedrawTimeline() override { ++redraws; }
    void ShowRegionTrack() override { ++trackShown; }

    std::vector<int> added;
    int redraws = 0;
    int trackShown = 0;
};

struct AnalysisFixture {
    AnalysisFixture()
    {
        SetUserPrompt(&prompt);
        analyzer.SetModel(&model);
        analyzer.SetHost(&host);
        analyzer.SetTimelineView(&view);
        analyzer.SetSettings(settings);
    }
    // The prompt is registered by address and dies with the fixture, so it is unregistered first.
    ~AnalysisFixture() { SetUserPrompt(nullptr); }

    // Adds content as a main-video clip at start; the clip's id.
    int AddClip(const RecordingContent& content, int64_t start, int32_t durationMs, const wxString& name = wxT("1"))
    {
        auto item = std::make_unique<TimelineItem>();
        item->stream = 0;
        item->start = start;
        // Widened before the multiplication, as 32 bits would overflow above 214,748 ms; 5000 ms
        // becomes 50,000,000 units.
        item->end = start + int64_t{durationMs} * 10'000;
        item->path = WriteTrace(wxString(dir.Path().string()), name, content);
        return model.InsertItem(std::move(item));
    }

    // Passes the settings on again, so that the member and the analyzer agree.
    void Use(const AnalysisSettings& changed)
    {
        settings = changed;
        analyzer.SetSettings(settings);
    }

    // A copy of what reached the renderer, so it does not change if the analyzer runs again.
    std::vector<ZoomKeyframe> RegionItems() const { return fixture.renderer->zoomKeyframes; }

    // The string ids of the texts the user was shown, in order.
    std::vector<int> ShownStrings() const
    {
        std::vector<int> ids;
        // A text with a placeholder is matched by the part before its first percent sign, as the
        // filled-in rest varies; others must match in full. Such a text must not begin with the
        // placeholder, since an empty start matches every question. A question that fits none of
        // the ids is left out.
        for (const auto& question : prompt.Questions())
            for (int id : {1460, 1463, 3144, 3145, 3146, 3147, 3148, 3149, 3150})
                if (LoadResourceString(id).Contains(wxT("%")) ? question.text.StartsWith(LoadResourceString(id).BeforeFirst('%'))
                                                               : question.text == LoadResourceString(id))
                    ids.push_back(id);
        return ids;
    }

    TempDir dir;
    ModelWithRenderer fixture;
    // Members are built in this order and destroyed in reverse: the model must exist before the
    // host takes a reference to it, and the analyzer, last in line, goes before the objects it was
    // given.
    TimelineModel& model = *fixture.model;
    RecordingHost host{model};
    RecordingView view;
    ScriptedPrompt prompt;
    AnalysisSettings settings{1280, 720, 10'000'000, false};
    InputActivityAnalyzer analyzer;
};
