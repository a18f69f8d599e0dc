#pragma once
// The settings containers of the three MPEG-4 presets (H.264 video at three data
// rates, AAC sound at 128 kbit/s), 1219 bytes each.
#include <cstdint>
#include <vector>

// Mode 3 uses the exporter's own settings: no container.
inline constexpr int kMpeg4ModeExporterDefaults = 3;

// The container of MPEG-4 mode 0, 1 or 2; any other mode but 3 gets mode 2's, mode 3
// an empty one (BuildMpeg4ExportSettings).
std::vector<uint8_t> BuildMpeg4ExportSettings(int mode);
