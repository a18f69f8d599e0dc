// Writes the sample project that the README's first command produces:
//   framewright-sample FOLDER
#include <cstdio>

#include "production/sample/SampleProject.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: framewright-sample FOLDER\n", stderr);
        return 2;
    }
    wxString path, error;
    if (!WriteSampleProject(wxString::FromUTF8(argv[1]), &path, &error)) {
        std::fprintf(stderr, "The sample project could not be written: %s\n", error.utf8_string().c_str());
        return 1;
    }
    std::printf("%s\n", path.utf8_string().c_str());
    return 0;
}
