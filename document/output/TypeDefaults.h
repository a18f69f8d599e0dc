#pragma once
// Prepares the settings record a production's back end receives for one output
// type: target takes the session's own record, then the type's fixed values, and
// the session's export job is configured for the type.
#include <cstdint>

class ProductionSettings;
class TypeDefaultsSession;

// 1 on success, 0 when the type's preconditions fail (after their message), the
// target is null or the type is unknown. Type 0 succeeds without changing target.
int ApplyTypeDefaults(TypeDefaultsSession& session, uint32_t type, ProductionSettings* target);

// The intermediate codec of every applier: the lossless screen codec.
inline constexpr uint32_t kScreenCodecFourcc = 0x64766B72; // "rkvd"
// The frame limit of the packaged player output.
inline constexpr int kPlayerOutputFrameLimit = 16000;
