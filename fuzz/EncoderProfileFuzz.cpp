// Reads outside bytes as an encoder profile; a profile that is read is written and
// read again and must come back the same, and goes through the stream test and the
// encoder choice of the encoded-video output.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/settings/ProductionSettings.h"
#include "platform/wm/EncoderProfileText.h"
#include "production/encoding/EncoderChoice.h"
#include "production/encoding/MediaFileEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<EncoderProfile> profile = ReadEncoderProfile(text);
    if (!profile)
        return 0;
    const std::string written = WriteEncoderProfile(*profile);
    if (ReadEncoderProfile(written) != profile)
        std::abort();
    ProductionSettings settings;
    settings.smallOptions.settingsBlockText = wxString::FromUTF8(written);
    EncoderSettings encoder;
    encoder.withAudio = true;
    wxString error;
    ChooseEncoder(4, &settings, encoder, &error);
    return 0;
}
