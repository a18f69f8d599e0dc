/*
 * Each session remembers the one it replaced and its destructor puts that back, so sessions must
 * end in the reverse order of their start.
 */
#include "ui/timeline/core/editing/LibraryDragSession.h"

namespace {

LibraryDragSession* g_currentSession = nullptr; // UI thread only

} // namespace

LibraryDragSession::LibraryDragSession(std::vector<wxString> paths)
    : m_paths(std::move(paths)), m_outer(g_currentSession)
{
    g_currentSession = this;
}

LibraryDragSession::~LibraryDragSession()
{
    g_currentSession = m_outer;
}

const std::vector<wxString>* LibraryDragSession::Current()
{
    return g_currentSession ? &g_currentSession->m_paths : nullptr;
}
