#pragma once
// A progress run whose user pressed Cancel before it started: the window-less run
// with its stop already requested. For suites that link the document library.
#include <memory>

#include "document/package/ModalProgressRun.h"

class StoppedProgressRun : public ModalProgressRun {
public:
    ProgressTaskList& Tasks() override { return m_inner->Tasks(); }
    void RunModal() override
    {
        m_inner->Tasks().RequestStop();
        m_inner->RunModal();
    }

private:
    std::unique_ptr<ModalProgressRun> m_inner = [] {
        SetModalProgressRunFactory({});
        return CreateModalProgressRun();
    }();
};
