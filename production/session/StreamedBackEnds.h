#pragma once
// The back ends this program has, one per kind of output: the encoded video (type 3),
// the screen-codec re-compression (6), the packaged player movie (8, 9, 14), and the
// movie types 7 and 12, the extra MPEG-4 output and the animated GIF (5), which the
// render entry already wrote (H.264 and AAC, or the GIF itself) so that their entry only
// puts each file in its place. A back end that fails says why in a message and in FailureText.
#include <cstdint>
#include <mutex>

#include "production/session/ProductionBackEnds.h"

class StreamedBackEnds : public ProductionBackEnds {
public:
    Routine MakeRoutine(BackEndKind kind, const BackEndFiles& files, const ProductionSettings* settings,
                        ProgressTaskList& list) override;
    // What the last failing back end reported.
    wxString FailureText() const;

private:
    void ReportFailure(const wxString& text, const ProgressTaskList& list);

    mutable std::mutex m_mutex;
    wxString m_failure; // guarded by m_mutex
};
