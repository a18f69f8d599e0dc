// Opens arbitrary bytes as a project tree with the real timeline renderer, so that the
// overlay objects, captions and record lists are read as in the program: every load
// either succeeds or is refused, and the open project survives either way.
#include "document/MarkupDocument.h"
#include "document/ProjectDocument.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/TimelineRendererFactory.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ProjectDocument& document = Document();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    document.LoadFromTree(MarkupDocument::ConstructFromText(bytes), nullptr, {.fullLoad = true});
    return 0;
}
