// Reading what only project files of earlier versions carry.
#include "document/LegacyProjectLoad.h"

#include "document/ItemListReader.h"
#include "document/LegacyItemEditReader.h"
#include "document/ProjectFormat.h"
#include "model/TimelineModel.h"

using namespace ProjectFormat;

// Files from ItemListFormatVersion on succeed at once with the model untouched. For older ones the
// edit list goes first, and its failure returns before any overlay object is loaded.
HResult LegacyProjectLoad::LoadSections(TimelineModel& model, const LegacyProjectSections& sections, float version)
{
    if (version >= ItemListFormatVersion)
        return S_OK;
    if (LegacyItemEditReader::LoadLegacyItemEdits(model, *sections.segments, version) != S_OK)
        return E_FAIL;
    ItemListReader::LoadLegacyOverlayObjects(model, *sections.objects);
    return S_OK;
}
