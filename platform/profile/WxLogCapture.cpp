/*
 * Puts a collector in place of wx's log target on construction and the previous target back on
 * destruction, so nested captures must end in reverse order.
 */
#include "platform/profile/WxLogCapture.h"

#include <wx/log.h>
#include <wx/thread.h>

class WxLogCapture::Collector : public wxLog {
public:
    wxString text;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        // wx gives severe levels lower numbers, so this keeps errors and warnings and drops the
        // rest.
        if (level > wxLOG_Warning)
            return;
        if (!text.empty())
            text += "\n";
        text += message;
    }
};

WxLogCapture::WxLogCapture()
    : m_collector(std::make_unique<Collector>())
    , m_threadTarget(!wxThread::IsMain())
{
    // wx sends what other threads log to the main thread unless they have a target of
    // their own.
    m_previous = m_threadTarget ? wxLog::SetThreadActiveTarget(m_collector.get())
                                : wxLog::SetActiveTarget(m_collector.get());
}

WxLogCapture::~WxLogCapture()
{
    // Runs before m_collector is destroyed, so wx is not left with a dangling target.
    if (m_threadTarget)
        wxLog::SetThreadActiveTarget(m_previous);
    else
        wxLog::SetActiveTarget(m_previous);
}

wxString WxLogCapture::Messages() const
{
    return m_collector->text;
}
