/*
 * Lets a PreviewCanvasTransport run without media, windows or a real project. A test sets public
 * fields to choose what a fake answers, calls the transport, and then reads fields of the same
 * fakes to see what reached them. Time does not pass by itself here: a test that needs playback to
 * progress or end changes position and playing by hand. CanvasFixture wires the fakes to one
 * transport and brings it into project mode.
 */
#pragma once
// Stand-ins for what the preview canvas's transport drives: sources that remember what
// they were told, a host with settable answers, a view and openers that record calls.
#include <string>
#include <vector>

#include "playback/preview/PreviewCanvasTransport.h"

struct FakeSource : PreviewSource {
    // The −1 in lastPlayUntil means that PlayUntil has not been called yet.
    int64_t duration = 0, position = 0, lastPlayUntil = -1, nextBoundary = -1;
    // Some flags answer several questions at once: content serves both CanPlay and HasContent, and
    // steps serves all four step and jump queries.
    bool playing = false, content = true, startsPlaying = true, seekable = true, steps = true;
    int closed = 0, stepsForward = 0;
    double rate = 25.0;

    int64_t GetDuration() override { return duration; }
    void Close() override { ++closed; }
    // The assignment is the return value, so the reported result and the playing state cannot
    // disagree; a refused start also clears playing.
    bool Play() override { return playing = startsPlaying; }
    // The end is recorded even when the start is refused. Position is left alone, so nothing here
    // ever reaches that end unless a test moves it.
    bool PlayUntil(int64_t end) override
    {
        lastPlayUntil = end;
        return playing = startsPlaying;
    }
    bool IsPlaying() override { return playing; }
    bool CanPlay() override { return content; }
    void Pause() override { playing = false; }
    void Stop() override { playing = false; }
    bool IsRunning() override { return playing; }
    int64_t GetPosition() override { return position; }
    // Stores the time unclamped, so a clamped position seen in a test is the transport's work and
    // not the fake's.
    void Seek(int64_t t, bool) override { position = t; }
    bool CanSeek() override { return seekable; }
    bool HasContent() override { return content; }
    // Steps by a fixed 400,000 units, one frame at 25 fps with 10,000,000 units to the second,
    // whatever rate says. The cap matters at the end: from 9.96 s of a 10 s source the step lands
    // on exactly 10 s.
    void StepForward() override
    {
        ++stepsForward;
        position = std::min(position + 400'000, duration);
    }
    bool CanStepForward() override { return steps; }
    bool CanStepBack() override { return steps; }
    bool CanJumpForward() override { return steps; }
    bool CanJumpBack() override { return steps; }
    // With nextBoundary negative the given time comes back unchanged, which stands for no later
    // boundary. Otherwise the set value is returned even if it lies at or before t.
    int64_t NextBoundary(int64_t t) override { return nextBoundary < 0 ? t : nextBoundary; }
    void GetFrameRate(double* out) override { *out = rate; }
};

struct FakeHost : PreviewCanvasHost {
    // playRange holds start and end, in the same units as the source positions.
    int64_t projectDuration = 0, playRange[2] = {0, 0};
    bool ready = true, stopsAtEntries = false, extends = false;
    int started = 0, modeChanges = 0;
    // tookDrop is the answer OnDrop gives; no drop ever sets it.
    bool lastProjectShown = false, tookDrop = false;

    void OnPreviewModeChanged(bool shown) override
    {
        ++modeChanges;
        lastProjectShown = shown;
    }
    bool IsProjectReady() override { return ready; }
    void GetPlayRange(int64_t range[2]) override
    {
        range[0] = playRange[0];
        range[1] = playRange[1];
    }
    int64_t GetProjectDuration() override { return projectDuration; }
    int64_t GetBoundaryStepOffset() override { return 0; }
    void OnSliderSeek(int64_t) override {}
    void OnStopped() override {}
    void OnPlaybackStarted() override { ++started; }
    void OnPaused() override {}
    void OnCanvasDestroyed() override {}
    void OnStopEntriesReached(const std::vector<int64_t>&) override {}
    bool StopsAtListEntries() override { return stopsAtEntries; }
    int GetFixedFrameRate() override { return 0; }
    bool CanExtendSelection() override { return extends; }
    DropEffect OnDragOver(const PreviewDropData&) override { return DropEffect::None; }
    bool OnDrop(const PreviewDropData&) override { return tookDrop; }
};

// A project without list entries: the search for the next one returns its upper limit, and time
// pairs pass through unadjusted, so neither affects the times a test expects.
struct FakeProject : PreviewProject {
    double GetFrameRate() override { return 25.0; }
    void AdjustTimePair(int64_t*, int64_t*) override {}
    int64_t NextListEntryTime(int64_t, int64_t to) override { return to; }
    std::vector<int64_t> CollectListEntriesAt(int64_t) override { return {}; }
    bool GetRecordingName(int, wxString*) override { return false; }
};

struct FakeView : PreviewCanvasView {
    int shownMode = -2;
    wxString caption, readout;
    void ShowPreviewWindow(int mode) override { shownMode = mode; }
    void SetSlider(int64_t, int64_t) override {}
    void SetReadout(const wxString& text) override { readout = text; }
    void SetCaption(const wxString& text) override { caption = text; }
    void UpdateSizeLabel() override {}
    bool IsFullScreen() override { return false; }
    void LeaveFullScreen() override {}
};

struct FakeOpeners : PreviewMediaOpeners {
    std::vector<std::string> calls; // "media <name>", "picture <name>", "audio <name>", "still"
    // One result shared by the three openers. The call is recorded before it is returned, so an
    // open set to fail still appears in calls.
    int result = 0;
    int OpenMedia(const wxString& path) override { return Record("media", path); }
    int OpenPicture(const wxString& path) override { return Record("picture", path); }
    int OpenAudio(const wxString& path) override { return Record("audio", path); }
    void MarkStillPicture() override { calls.push_back("still"); }
    void SetTransition(int) override {}
    void SetProjectSelectionEnd(int64_t) override {}

private:
    int Record(const char* what, const wxString& path)
    {
        calls.push_back(std::string(what) + " " + GetFileName(path));
        return result;
    }
    // Drops the directories so that expected strings do not depend on where a file lies:
    // "/a/b/clip.mkv" gives "clip.mkv", and a path without a slash stays whole.
    static std::string GetFileName(const wxString& path) { return path.AfterLast('/').utf8_string(); }
};

// The canvas with four fake sources, in project mode with a 10 s project.
struct CanvasFixture {
    // The host and model are attached before SetMode because a mode change reports to the host.
    // Its count therefore may not be zero when a test begins, so tests should compare against a
    // value taken first.
    CanvasFixture()
    {
        project.duration = host.projectDuration = 10 * kSecond;
        host.playRange[1] = 10 * kSecond;
        clip.duration = 4 * kSecond;
        canvas.SetHost(&host);
        canvas.SetProject(&model);
        canvas.SetMode(PreviewCanvasTransport::ModeProject, false);
    }
    static constexpr int64_t kSecond = 10'000'000;
    FakeSource project, clip, transition, audio;
    FakeHost host;
    FakeProject model;
    FakeView view;
    FakeOpeners openers;
    // Declared last because it is built from the addresses of the sources and from openers and
    // view. Members are destroyed in reverse order, so the transport also goes before anything it
    // refers to.
    PreviewCanvasTransport canvas{{&project, &clip, &transition, &audio}, openers, view};
};
