// Taking edited preferences into the frame's settings, and the stored task template
// that the task panels reach through their hosts.
#include "app/MainFrame.h"
#include "document/StoredTaskTemplate.h"

void MainFrame::ApplyPreferences(const ProductionSettings& edited)
{
    // Panes, the renderer and the hosts' callers keep pointers to the frame's
    // settings, so the edited copy is assigned into that one object.
    GetSettings() = edited;
    RebuildAccelerators();
    ApplyAutoSaveSetting();
    UpdateRecentMenuA();
    UpdateRecentMenuB();
}

bool MainFrame::SetTemplateEntry(int index, const AnnotationSubRecord& record)
{
    return StoredTaskTemplate(GetSettings().general).SetEntry(index, record);
}

bool MainFrame::GetTemplateEntry(int index, AnnotationSubRecord* out)
{
    return StoredTaskTemplate(GetSettings().general).GetEntry(index, out);
}
