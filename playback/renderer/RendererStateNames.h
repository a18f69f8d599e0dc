#pragma once
// Element and value names of the renderer's sections of project files and production
// descriptions. They are stored in files, so they never change.
#include <wx/string.h>

namespace RendererStateNames {

// The renderer state and its captions.
inline const wxString State = wxT("RendererState");
inline const wxString CaptionFontSize = wxT("CaptionFontSize");
inline const wxString ReserveCaptionArea = wxT("ReserveCaptionArea");
inline const wxString CaptionsInside = wxT("CaptionsInside");
inline const wxString CaptionsEnabled = wxT("CaptionsEnabled");
inline const wxString Caption = wxT("Caption");
inline const wxString SoundProcessing = wxT("SoundProcessing");
inline const wxString CaptionTime = wxT("Time");
inline const wxString CaptionText = wxT("Text");
inline const wxString CaptionLine = wxT("Line");
// A caption of a production description.
inline const wxString ProductionCaption = wxT("TimedCaption");

// The second video's clip records. Start and end share the names an item's times have.
inline const wxString ClipRecords = wxT("ClipRecords");
inline const wxString ClipRecord = wxT("ClipRecord");
inline const wxString Index = wxT("Index");
inline const wxString ItemId = wxT("ItemId");
inline const wxString PlacementBottom = wxT("Bottom");
inline const wxString PlacementTop = wxT("Top");
inline const wxString PlacementLeft = wxT("Left");
inline const wxString PlacementRight = wxT("Right");
inline const wxString TimeEnd = wxT("end");
inline const wxString TimeStart = wxT("start");
inline const wxString Scale = wxT("Scale");
inline const wxString SourceWidth = wxT("SourceWidth");
inline const wxString SourceHeight = wxT("SourceHeight");
inline const wxString FadeIn = wxT("FadeIn");
inline const wxString FadeOut = wxT("FadeOut");
inline const wxString Word3 = wxT("Word3");
inline const wxString Word1 = wxT("Word1");
inline const wxString Word2 = wxT("Word2");
inline const wxString Colour = wxT("Colour");
inline const wxString Mode = wxT("Mode");
inline const wxString Option = wxT("Option");
inline const wxString Ranges = wxT("Ranges");
inline const wxString Range = wxT("Range");
inline const wxString SwapRanges = wxT("SwapRanges");
inline const wxString SwapRange = wxT("SwapRange");

} // namespace RendererStateNames
