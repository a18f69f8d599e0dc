// Produces a list of media files as one file-list batch, for batch-vs-ffmpeg.sh:
//   fw-bench-file-list OUTPUT_FOLDER FILE...
// Every file becomes an AVI (the lossless screen codec with PCM sound) in the folder.
// Exit code 0 when every file was produced.
#include <cstdio>

#include <wx/init.h>

#include "app/commands/FileListProduction.h"
#include "document/settings/ProductionSettings.h"
#include "platform/files/PathHelpers.h"
#include "production/session/ProductionRenderers.h"
#include "ui/wizards/filelist/FileListBatch.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER FILE...\n", argv[0]);
        return 2;
    }
    wxInitializer initializer(argc, argv);
    RendererOutputSettings rendererSettings;
    InstallProductionRendererFactory(&rendererSettings);
    FileListBatch batch;
    for (int i = 2; i < argc; ++i)
        batch.AddFile(wxString::FromUTF8(argv[i]));
    FileListProduction production(batch, {wxString::FromUTF8(argv[1]), false}, [](int) {
        ProductionSettings settings;
        settings.output.format.outputType = 0;
        return settings;
    });
    production.Run(FileListProduction::ProduceWithoutWindow(), [] { return false; });
    int produced = 0;
    for (int i = 0; i < batch.GetFileCount(); ++i)
        produced += FileExists(batch.GetFileInfo(i).outputPath);
    std::printf("%d of %d produced\n", produced, batch.GetFileCount());
    return produced == batch.GetFileCount() ? 0 : 1;
}
