#include "ui/toolkit/services/TypingFocus.h"

#include <wx/textentry.h>
#include <wx/window.h>

bool TakesTyping(const wxWindow* window)
{
    const auto* entry = dynamic_cast<const wxTextEntryBase*>(window);
    return entry && entry->IsEditable();
}
