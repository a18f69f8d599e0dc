// Opens arbitrary bytes as a project tree with the real timeline renderer, so that the
// overlay objects, captions and record lists are read as in the program: every load
// either succeeds or is refused, and the open project survives either way. The seeds
// name media in MediaFolder, which the set-up writes, so that a load goes on past the
// media check into the reflow and the renderer's build.
#include "document/markup/MarkupDocument.h"
#include "document/project/ProjectDocument.h"
#include "platform/prompt/UserPrompt.h"
#include "platform/thread/UiDispatcher.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "tests/support/media/TestClip.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

// The folder the seeds' media paths point into.
const std::filesystem::path MediaFolder = "/tmp/framewright-fuzz-media";

void WriteSeedMedia()
{
    std::filesystem::create_directories(MediaFolder);
    testmedia::ClipSpec video;
    video.frameCount = 25;
    video.audioRate = 48000;
    testmedia::ClipSpec sound;
    sound.frameCount = 0;
    sound.audioRate = 48000;
    sound.audioSeconds = 2.0;
    using testmedia::WriteClip;
    const std::string failures = WriteClip(MediaFolder / "a.mp4", video) + WriteClip(MediaFolder / "c.mp4", video) +
                                 WriteClip(MediaFolder / "b.wav", sound) +
                                 testmedia::WritePicture(MediaFolder / "logo.png", 32, 32, 0xFF2060A0);
    if (!failures.empty())
        std::fprintf(stderr, "fuzz: the seed media could not be written: %s\n", failures.c_str());
}

// Answers every question as a user who takes the safe choice, without a word on the
// terminal: missing media are not looked for.
class SafeAnswers : public UserPrompt {
public:
    PromptAnswer Ask(const wxString&, unsigned style) override { return SafeDefaultAnswer(style); }
    std::optional<wxString> ChooseFile(const FileChoice&) override { return std::nullopt; }
};

ProjectDocument& Document()
{
    static SafeAnswers answers;
    SetUserPrompt(&answers);
    InstallTimelineRendererFactory();
    static ProjectDocument document;
    return document;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WriteSeedMedia();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ProjectDocument& document = Document();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    document.LoadFromTree(MarkupDocument::ConstructFromText(bytes), nullptr, {.fullLoad = true});
    // The renderer is rebuilt from the loaded model on the UI thread, as in the program.
    while (GetUiDispatcher().RunOnePending()) {
    }
    return 0;
}
