// Writes the projects the production benchmark produces:
//   fw-bench-project one CLIP OUT.fwp            the clip alone
//   fw-bench-project fade CLIP1 CLIP2 OUT.fwp    the clips with a 1 s cross-fade
//   fw-bench-project pip CLIP1 CLIP2 OUT.fwp     the second 480 × 270 over the first
//   fw-bench-project small CLIP OUT.fwp          a 640 × 360 clip of 10 s alone, no sound
// The other clips are 1920 × 1080 at 30 frames per second with sound, 20 s long.
#include <cstdio>
#include <cstring>

#include "model/StreamType.h"
#include "production/GeneratedProject.h"

int main(int argc, char** argv)
{
    constexpr int64_t kLength = 20 * 10'000'000LL, kFade = 10'000'000LL;
    constexpr int kWidth = 1920, kHeight = 1080;
    if (argc < 4) {
        std::fputs("Usage: fw-bench-project one|fade|pip|small CLIP [CLIP2] OUT.fwp\n", stderr);
        return 2;
    }
    const char* mode = argv[1];
    const wxString first = wxString::FromUTF8(argv[2]);
    GeneratedProject project;
    if (std::strcmp(mode, "small") == 0)
        project.clips.push_back({StreamMainVideo, 0, kLength / 2, first, 640, 360, false, {}});
    else
        project.clips.push_back({StreamMainVideo, 0, kLength, first, kWidth, kHeight, true, {}});
    if (std::strcmp(mode, "one") != 0 && std::strcmp(mode, "small") != 0) {
        if (argc < 5)
            return 2;
        const wxString second = wxString::FromUTF8(argv[3]);
        if (std::strcmp(mode, "fade") == 0) {
            project.clips.push_back({StreamMainVideo, kLength - kFade, 2 * kLength - kFade, second, kWidth, kHeight,
                                     true, {}});
            project.crossFades.emplace_back(kLength - kFade, kLength);
        } else {
            project.clips.push_back({StreamSecondVideo, 0, kLength, second, kWidth, kHeight, false,
                                     {kWidth - 480 - 40, 40, 480, 270}});
        }
    }
    wxString error;
    if (!WriteGeneratedProject(project, wxString::FromUTF8(argv[argc - 1]), &error)) {
        std::fprintf(stderr, "%s\n", error.utf8_string().c_str());
        return 1;
    }
    return 0;
}
