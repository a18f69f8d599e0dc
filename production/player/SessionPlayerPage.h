#pragma once
// What a production's player page shows, from the session that writes it: its video
// at the output size, the companion video and second area the settings ask for, and
// the chapters the production keeps (each in its own file when it splits at them).
#include "platform/base/FrameSize.h"
#include "production/player/PlayerPageWriter.h"

class ProductionSession;

PlayerPageContent SessionPlayerPageContent(const ProductionSession& session, const wxString& videoPath,
                                           const wxString& companionPath, FrameSize video);
