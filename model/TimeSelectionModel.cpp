/*
 * Keeps one selection, play position and playback mode and pushes changes to the registered
 * listeners. The setters store the new value first and then call Notify, so a listener that reads
 * the model in its callback already sees the new state. QueryListeners takes the same route to
 * collect answers.
 */
#include "model/TimeSelectionModel.h"

#include <algorithm>

TimeSelectionModel g_timeSelection;

void TimeSelectionModel::AddListener(TimeSelectionListener* listener)
{
    m_listeners.push_back(listener);
}

void TimeSelectionModel::RemoveListener(TimeSelectionListener* listener)
{
    std::erase(m_listeners, listener);
}

void TimeSelectionModel::GetSelection(int64_t* start, int64_t* end) const
{
    *start = m_selectionStart;
    *end = m_selectionEnd;
}

void TimeSelectionModel::GetOrderedSelection(int64_t* first, int64_t* second) const
{
    *first = std::min(m_selectionStart, m_selectionEnd);
    *second = std::max(m_selectionStart, m_selectionEnd);
}

void TimeSelectionModel::Notify(const std::function<void(TimeSelectionListener&)>& call)
{
    const std::vector<TimeSelectionListener*> snapshot = m_listeners;
    // The test reads the live list: a listener removed earlier in this round is skipped, and one
    // added now waits for the next round.
    for (TimeSelectionListener* listener : snapshot)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            call(*listener);
}

void TimeSelectionModel::SetSelection(int64_t start, int64_t end, int source)
{
    m_selectionStart = start;
    m_selectionEnd = end;
    Notify([&](TimeSelectionListener& listener) { listener.OnSelectionChanged(start, end, source); });
}

void TimeSelectionModel::SetPosition(int64_t position)
{
    m_position = position;
    Notify([&](TimeSelectionListener& listener) { listener.OnPositionChanged(position); });
}

void TimeSelectionModel::SetMode(int mode)
{
    // Setting the current mode again makes both fields equal.
    m_previousMode = m_mode;
    m_mode = mode;
    Notify([&](TimeSelectionListener& listener) { listener.OnModeChanged(mode); });
}

int64_t TimeSelectionModel::QueryListeners()
{
    // Starts from 0, so answers of -5 and 30 give 30, and -5 alone gives 0.
    int64_t answer = 0, result = 0;
    Notify([&](TimeSelectionListener& listener) {
        if (listener.QueryTime(&answer) && answer > result)
            result = answer;
    });
    return result;
}
