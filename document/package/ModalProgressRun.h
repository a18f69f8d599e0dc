#pragma once
// A long file operation of the document (packages, media copy) shown while it runs:
// a progress task list whose run the host keeps on screen until it ends. The program
// installs a factory that shows the progress dialog; without one the run is driven
// without a window, pumping the UI dispatcher so that messages still reach the user.
#include <chrono>
#include <functional>
#include <memory>

#include "ui/toolkit/core/ProgressTaskList.h"

class ModalProgressRun {
public:
    virtual ~ModalProgressRun() = default;
    // Set up the title, texts, total and worker here before RunModal.
    virtual ProgressTaskList& Tasks() = 0;
    // Starts the run and returns once it has ended (the worker has returned).
    virtual void RunModal() = 0;
};

using ModalProgressRunFactory = std::function<std::unique_ptr<ModalProgressRun>()>;

std::unique_ptr<ModalProgressRun> CreateModalProgressRun();
// The run without a window, whatever factory is installed.
std::unique_ptr<ModalProgressRun> CreateWindowlessProgressRun();

// Runs work on a worker behind one progress run titled title, whose status and detail
// lines show text and whose bar counts to 100; returns once work has returned. A window
// shows the run once it has taken showAfter. False when the run could not start (the
// task list has told the user why). UI thread.
bool RunBehindProgress(const wxString& title, const wxString& text, const std::function<void(ProgressTaskList&)>& work,
                       std::chrono::milliseconds showAfter = std::chrono::milliseconds(0));
// An empty factory restores the window-less run. UI thread only.
void SetModalProgressRunFactory(ModalProgressRunFactory factory);
