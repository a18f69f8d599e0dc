// Writes the projects the production benchmark produces, each at the size, rate and
// length of its first clip (with its sound when it has some):
//   fw-bench-project one CLIP OUT.fwp             the clip alone
//   fw-bench-project fade CLIP1 CLIP2 OUT.fwp     the clips with a 1 s cross-fade between them
//   fw-bench-project pip CLIP1 CLIP2 OUT.fwp      the second at a quarter of the size, 40 px
//                                                 from the top right corner
//   fw-bench-project caption CLIP TEXT OUT.fwp    the clip with a caption from the start
#include <cstdio>
#include <cstring>

#include "model/items/StreamType.h"
#include "platform/media/probe/MediaProbe.h"
#include "production/sample/GeneratedProject.h"

namespace {

constexpr int64_t kFade = 10'000'000LL;
constexpr int kInsetMargin = 40;

bool AddClip(GeneratedProject& project, int stream, int64_t start, const char* path, PixelRect inset = {})
{
    MediaProbe probe;
    const wxString name = wxString::FromUTF8(path);
    if (Failed(probe.Open(name))) {
        std::fprintf(stderr, "%s: %s\n", path, probe.ErrorText().utf8_string().c_str());
        return false;
    }
    const MediaFacts& facts = probe.Facts();
    if (project.clips.empty())
        project.frameRate = facts.frameRate;
    const GeneratedClip clip{stream, start, start + facts.duration, name, facts.width, facts.height, false, inset};
    if (stream == StreamMainVideo && facts.hasAudio)
        AddClipWithSound(project, clip);
    else
        project.clips.push_back(clip);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("Usage: fw-bench-project one|fade|pip|caption CLIP [CLIP2|TEXT] OUT.fwp\n", stderr);
        return 2;
    }
    const char* mode = argv[1];
    const bool two = std::strcmp(mode, "one") != 0;
    if (two && argc < 5)
        return 2;
    GeneratedProject project;
    if (!AddClip(project, StreamMainVideo, 0, argv[2]))
        return 1;
    const GeneratedClip first = project.clips.front();
    if (std::strcmp(mode, "fade") == 0) {
        // The transition stands between the clips, for a second.
        if (!AddClip(project, StreamMainVideo, first.end + kFade, argv[3]))
            return 1;
        project.crossFades.emplace_back(first.end, first.end + kFade);
    } else if (std::strcmp(mode, "pip") == 0) {
        const PixelRect inset{first.width * 3 / 4 - kInsetMargin, kInsetMargin, first.width / 4, first.height / 4};
        if (!AddClip(project, StreamSecondVideo, 0, argv[3], inset))
            return 1;
        project.clips.back().end = first.end;
    } else if (std::strcmp(mode, "caption") == 0) {
        project.captions.push_back({0, wxString::FromUTF8(argv[3])});
    } else if (two) {
        return 2;
    }
    wxString error;
    if (!WriteGeneratedProject(project, wxString::FromUTF8(argv[argc - 1]), &error)) {
        std::fprintf(stderr, "%s\n", error.utf8_string().c_str());
        return 1;
    }
    return 0;
}
