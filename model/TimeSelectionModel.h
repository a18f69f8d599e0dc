#pragma once
// The process-wide current time range, play position and playback mode, shared by
// every view. User-interface thread only.
#include "model/TimeSelectionListener.h"

#include <cstdint>
#include <functional>
#include <vector>

class TimeSelectionModel {
public:
    enum Mode : int { ModePlaying = 0, ModeStopped = 1, ModePaused = 2 };

    TimeSelectionModel() = default;

    // Appends the listener; one added twice is called twice.
    void AddListener(TimeSelectionListener* listener);
    // Removes every registration of the listener; the others keep their order.
    void RemoveListener(TimeSelectionListener* listener);

    void GetSelection(int64_t* start, int64_t* end) const;
    void GetOrderedSelection(int64_t* first, int64_t* second) const;
    // Stores start and end as given (start may be the later) and tells the listeners.
    void SetSelection(int64_t start, int64_t end, int source);
    int64_t GetPosition() const { return m_position; }
    void SetPosition(int64_t position);
    int GetMode() const { return m_mode; }
    int GetPreviousMode() const { return m_previousMode; }
    // Announced even when it equals the current mode.
    void SetMode(int mode);
    // The largest time any listener answers; 0 when none answers.
    int64_t QueryListeners();

private:
    // Calls call(listener) on a snapshot of the list, skipping listeners removed
    // meanwhile, so that a listener may add or remove listeners from its callback.
    void Notify(const std::function<void(TimeSelectionListener&)>& call);

    int64_t m_selectionStart = 0;
    int64_t m_selectionEnd = 0;
    int64_t m_position = 0;
    std::vector<TimeSelectionListener*> m_listeners;
    int m_mode = ModeStopped;
    int m_previousMode = 0;
};

extern TimeSelectionModel g_timeSelection;
