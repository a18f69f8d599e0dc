#pragma once
// Collects what wx logs on this thread while it lives, instead of letting wx show it
// (a message box in the program), so that the caller can report it in its own words.
#include <memory>

#include <wx/string.h>

class wxLog;

class WxLogCapture {
public:
    WxLogCapture();
    ~WxLogCapture();
    WxLogCapture(const WxLogCapture&) = delete;
    WxLogCapture& operator=(const WxLogCapture&) = delete;

    // The collected messages, one a line; empty when nothing was logged.
    wxString Messages() const;

private:
    class Collector;
    std::unique_ptr<Collector> m_collector;
    wxLog* m_previous;
    bool m_threadTarget;
};
