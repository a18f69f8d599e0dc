/*
 * Sorts a source path into a kind by its extension and derives the paths of files that go with it.
 * The first matching extension wins, and only a render-type file is looked into, for its video
 * handler code.
 */
#include "ui/wizards/setup/SetupSourceKind.h"

#include <cstdint>

#include "document/output/FileNameText.h"
#include "document/output/OutputType.h"
#include "document/output/OutputTypeTable.h"
#include "document/output/TypeDefaults.h"
#include "platform/avi/VideoHandlerCode.h"
#include "platform/files/PathHelpers.h"

namespace {

bool HasExtensionOfType(const wxString& extension, uint32_t type)
{
    return extension.IsSameAs(OutputExtension(type), false);
}

} // namespace

SetupSourceClass ClassifySetupSource(const wxString& path)
{
    SetupSourceClass result;
    const wxString extension = GetFileExtension(path);
    if (HasExtensionOfType(extension, OutputType::Render)) {
        uint32_t handler = 0;
        // The code is compared only after it was read, so an unreadable video counts as OtherVideo
        // and is not a failure.
        const bool screen = GetVideoHandlerCode(path, &handler) && handler == kScreenCodecFourcc;
        result.kind = screen ? SetupSourceKind::ScreenVideo : SetupSourceKind::OtherVideo;
    } else if (HasExtensionOfType(extension, OutputType::Player) ||
               HasExtensionOfType(extension, OutputType::PlayerStream) ||
               HasExtensionOfType(extension, OutputType::PlayerMpeg4)) {
        result.companion = SetFileExtension(path, SetupCompanionExtension);
        // The default result has classified false, which is how the caller learns of the missing
        // page; the companion path is not passed on.
        if (!FileExists(result.companion))
            return {};
        result.kind = SetupSourceKind::PlayerOutput;
    } else if (HasExtensionOfType(extension, OutputType::ScreenCodec)) {
        result.kind = SetupSourceKind::ScreenCodecOutput;
    } else {
        // The two paths are suggestions and are not checked for existence here: notes.pdf suggests
        // notes.txt first, then notes with the encoder type's extension.
        result.kind = SetupSourceKind::OtherFile;
        result.firstExtra = SetFileExtension(path, SetupFirstExtraExtension);
        result.secondExtra = SetFileExtension(path, OutputExtension(OutputType::Encoder));
    }
    result.classified = true;
    return result;
}

wxString SetupPackagePathFor(const wxString& source)
{
    return SetFileExtension(source, SetupPackageExtension);
}
