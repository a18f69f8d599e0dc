/*
 * Turns a GeneratedProject into a project file by building a real document and saving it. A
 * renderer factory is installed first, because the timeline's renderer holds the place and opacity
 * of second video clips. Then the clips go into the model in the order given, followed by the
 * cross-fades and the captions, and the document is saved. The order of the clips matters: a sound
 * clip is linked to whatever item was inserted just before it.
 */
#include "production/sample/GeneratedProject.h"

#include <algorithm>

#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "document/project/ProjectSettingsHost.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/media/edit/TransitionType.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ProductionRenderers.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

// The settings the project file keeps: the size of the first main clip, as the
// editor takes it when a video is first placed.
class GeneratedSettings : public ProjectSettingsHost {
public:
    explicit GeneratedSettings(const GeneratedProject& project)
    {
        const auto first = std::find_if(project.clips.begin(), project.clips.end(),
                                        [](const GeneratedClip& clip) { return clip.stream == StreamMainVideo; });
        // Without a main clip, or with a size that is not positive, the dimensions keep the
        // defaults of ProductionSettings.
        if (first != project.clips.end() && first->width > 0 && first->height > 0) {
            m_settings.dimensions.width = static_cast<uint32_t>(first->width);
            m_settings.dimensions.height = static_cast<uint32_t>(first->height);
        }
        m_settings.dimensions.confirmed = project.sizeConfirmed ? 1 : 0;
    }
    // Hands out the object's own member, so the pointer is good only as long as this host exists.
    ProductionSettings* GetProjectSettings() override { return &m_settings; }

private:
    ProductionSettings m_settings;
};

// The clips' files, each once, in the order they come: the project's media library.
std::vector<wxString> MediaFilesOf(const GeneratedProject& project)
{
    std::vector<wxString> files;
    for (const GeneratedClip& clip : project.clips)
        if (std::find(files.begin(), files.end(), clip.path) == files.end())
            files.push_back(clip.path);
    return files;
}

} // namespace

// Puts the sound directly behind its video, which WriteGeneratedProject relies on to link the two.
// Nothing may be inserted between them.
void AddClipWithSound(GeneratedProject& project, const GeneratedClip& clip)
{
    project.clips.push_back(clip);
    project.clips.back().withSound = true;
    GeneratedClip sound = clip;
    // Any stream other than the second video gets its sound on the main audio stream.
    sound.stream = clip.stream == StreamSecondVideo ? StreamSecondAudio : StreamMainAudio;
    sound.width = sound.height = 0;
    sound.withSound = true;
    sound.inset = {};
    sound.soundOfClipBefore = true;
    project.clips.push_back(sound);
}

bool WriteGeneratedProject(const GeneratedProject& project, const wxString& path, wxString* error)
{
    RendererOutputSettings output;
    output.captionsEnabled = project.captions.empty() ? 0 : 1;
    InstallProductionRendererFactory(&output);
    // Resets the factory on every way out, the early returns included, since it was given the
    // address of a local. Being declared before the document, it runs after the document is
    // destroyed.
    struct FactoryReset {
        ~FactoryReset() { SetRendererFactory(nullptr); }
    } factoryReset;
    ProjectDocument document;
    GeneratedSettings settings(project);
    document.SetSettingsHost(&settings);
    document.SetFileList(MediaFilesOf(project));
    TimelineModel& model = *document.GetModel();
    auto* renderer = dynamic_cast<TimelineRenderer*>(model.GetRenderer());
    if (!renderer) {
        if (error)
            *error = "The project has no renderer";
        return false;
    }
    model.SetFrameRate(project.frameRate);
    // One counter per stream, so a clip's stream must lie between 0 and StreamExtraAudio. Two
    // videos with sound get references 0 and 1 on the video stream and again 0 and 1 on the audio
    // stream.
    int references[StreamExtraAudio + 1] = {};
    int lastId = -1;
    for (const GeneratedClip& clip : project.clips) {
        auto item = std::make_unique<TimelineItem>();
        item->stream = clip.stream;
        item->start = clip.start;
        item->end = clip.end;
        item->path = clip.path;
        item->reference = references[clip.stream]++;
        item->width = clip.width;
        item->height = clip.height;
        item->frameRate = project.frameRate;
        item->mediaIn = clip.mediaIn;
        // The clip plays at its own speed: from 20 in its file, placed from 100 to 150, it ends at
        // 70 in the file. That end also serves as the file's length when none is given.
        item->mediaOut = clip.mediaIn + clip.end - clip.start;
        item->mediaDuration = clip.mediaLength > 0 ? clip.mediaLength : item->mediaOut;
        if (clip.withSound) {
            item->hasAudio = 1;
            item->audioFormat = WaveFormat::Pcm16(kSampleRate, kChannels);
        }
        model.SetItemTitleFromMedia(item.get()); // the file's name, as the editor shows a placed clip
        // lastId is -1 until the first insertion, so a linked sound cannot be the first clip.
        if (clip.soundOfClipBefore)
            item->lane = lastId;
        const int id = model.InsertItem(std::move(item));
        lastId = id;
        // The renderer keeps these values by item id, which exists only once the item has been
        // inserted.
        if (clip.stream == StreamSecondVideo) {
            renderer->MediaParamsFor(id).rect = clip.inset;
            renderer->MediaParamsFor(id).factor = clip.opacity;
        }
    }
    for (const auto& [start, end] : project.crossFades) {
        auto fade = std::make_unique<TimelineItem>();
        fade->stream = StreamTransition;
        fade->start = start;
        fade->end = end;
        fade->transitionType = project.transitionType;
        model.InsertItem(std::move(fade));
    }
    for (const GeneratedCaption& generated : project.captions) {
        CaptionRecord caption(&model);
        caption.time = generated.time;
        caption.text = generated.text;
        model.AddCaption(caption);
    }
    renderer->Update(0);
    if (!document.SaveToFile(path, true, nullptr, true, false)) {
        if (error)
            *error = "The project could not be saved";
        return false;
    }
    return true;
}
