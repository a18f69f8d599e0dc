#pragma once
// The start marker: the first line of a table of contents, at the start of the
// timeline, when no marker of the project lies there. A packaged player whose
// chapters come from the project's annotations names it as the settings say, and the
// user's new name for it is kept there; otherwise it is the plain start line. It lives
// in the export job's renderer copy, so that every rebuild of the chapters lists it and
// the project's own markers stay as they are.
class ProductionSettings;
class ProductionWizard;
class TimelineMarker;

namespace StartMarker {

// The settings are the record a page edits: the sheet's, or a dialog's copy of it.
// Whether the production's table of contents uses the start marker's stored name.
bool IsNamedBySettings(const ProductionWizard& wizard, const ProductionSettings& settings);
// The sheet's start marker, made when missing; null without an export job, an empty
// timeline, or when a marker of the project already lies at the start.
TimelineMarker* Ensure(ProductionWizard& wizard, const ProductionSettings& settings);
// The start marker while it is in the renderer copy; null otherwise.
TimelineMarker* Find(const ProductionWizard& wizard);
// Gives the marker the stored name when the settings name it.
void TakeStoredName(ProductionWizard& wizard, const ProductionSettings& settings);
// Keeps the marker's name in the settings when the settings name it.
void StoreName(ProductionWizard& wizard, ProductionSettings& settings);
// Before a production from a page other than the chapter page: when the renderer copy
// has listed markers, its chapters are rebuilt from them as the chapter page lists them
// by default (whether or not that page was ever shown); when the sheet's settings name
// the start marker, it is made, named and listed first.
void PrepareChapters(ProductionWizard& wizard);

} // namespace StartMarker
