/*
 * Fixes the vocabulary of the saved project: version thresholds, file name parts, the XML
 * declaration, the names of elements and values, and a bound for item ids. The constants hold no
 * logic; code such as ProjectProperties passes them to MarkupDocument, both when writing an entry
 * and when looking it up. Being inline, each constant is one object shared by all source files
 * that include it. The quoted text is what saved files contain, so altering it cuts off entries
 * already on disk, while the C++ name can change freely.
 */
#pragma once
// The names and versions of the project file. Writer and reader use these texts alike;
// a value shared between elements (start, end, flags, media in and out, item id) has
// one name everywhere.
#include <wx/string.h>

namespace ProjectFormat {

// Format versions. Files below ItemListFormatVersion keep their edits and objects in
// the legacy sections; files below TimeTextVersion store edit times in milliseconds.
inline constexpr float CurrentProjectVersion = 3.0f;
// Files below this may hold object fades that are not whole steps of the fade controls.
inline constexpr float FadeStepVersion = 3.0f;
// The thresholds describe files that already exist, so they stay put when CurrentProjectVersion
// rises; FadeStepVersion equals it now but must not move along with it. Several can apply to one
// file. A file of version 1.8 is below 2.0 and so uses the legacy sections, is not below 1.5 and
// so does not hold edit times in milliseconds, and is below 3.0, so its object fades may need
// fitting to whole steps.
inline constexpr float ObjectItemVersion = 2.5f;
// Unlike the other versions here, 2.2 has no exact binary form. As a float it is about 2.20000005,
// slightly more than the double 2.2, so a version held as a double would test as below this one
// even when the file says 2.2. Compare float with float.
inline constexpr float ModelElementVersion = 2.2f;
// The threshold itself belongs to the newer form: a file of exactly 2.0 has the item list, one of
// 1.9 the legacy sections.
inline constexpr float ItemListFormatVersion = 2.0f;
inline constexpr float TimeTextVersion = 1.5f;
inline constexpr float OldestVersion = 1.0f;

inline const wxString ProjectExtension = wxT("fwp");
// Carries its own dots, unlike ProjectExtension, and ends in the project extension: "holiday" with
// this suffix gives "holiday.working.fwp", which still has the extension "fwp".
inline const wxString WorkingCopySuffix = wxT(".working.fwp");
inline const wxString BackupSuffix = wxT(".bak");
// XML allows nothing before this declaration, not even a blank, so it has to come first in the
// output. It also promises UTF-8, which the bytes that follow must keep to.
inline const wxString Header = wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Root and document-level entries.
inline const wxString ProjectElement = wxT("project");
inline const wxString FormatVersionValue = wxT("formatVersion");
inline const wxString DimensionsElement = wxT("dimensions");
inline const wxString TimelinePaneElement = wxT("timelinePane");
inline const wxString WorkingCopyValue = wxT("workingCopy");
inline const wxString SingleMediaFlagValue = wxT("singleMedia");
inline const wxString SingleMediaPathValue = wxT("singleMediaPath");
inline const wxString PreviewOptionValue = wxT("previewOption");
inline const wxString RendererMarkValue = wxT("rendererMark");
inline const wxString RendererOptionValue = wxT("rendererOption");
inline const wxString SecondVideoChoiceValue = wxT("secondVideoChoice");
inline const wxString MediaListElement = wxT("mediaList");
inline const wxString MediaEntryElement = wxT("media");
inline const wxString MediaPathValue = wxT("path");
inline const wxString ItemListElement = wxT("items");
inline const wxString LegacyItemListElement = wxT("clips");
inline const wxString MediaRecordsElement = wxT("mediaRecords");
// The constant's name and the stored text differ here, as they do for the other ModelSection
// names. Search for the quoted text when comparing with a project file, and keep it as it is when
// renaming the constant.
inline const wxString ModelSection1Element = wxT("zoomKeyframes");
inline const wxString ObjectSectionElement = wxT("objects");
inline const wxString ModelElement = wxT("model");
inline const wxString LegacyObjectElement = wxT("legacyObjects");
inline const wxString ModelSection2Element = wxT("markers");
inline const wxString ModelSection4Element = wxT("annotations");
inline const wxString SegmentListElement = wxT("segments");
inline const wxString PathSectionElement = wxT("pathLists");
inline const wxString RendererStateElement = wxT("rendererState");
inline const wxString RendererRecordsElement = wxT("rendererRecords");
inline const wxString ChapterListElement = wxT("chapters");
inline const wxString ChapterElement = wxT("chapter");
inline const wxString ChapterTitleValue = wxT("title");
inline const wxString ChapterTargetValue = wxT("target");
inline const wxString ChapterTimeValue = wxT("time");
inline const wxString ChapterValue = wxT("value");
// Encloses the PropertyElement entries that ProjectProperties writes, each with a typed 32-bit key
// and a text.
inline const wxString PropertyListElement = wxT("properties");
inline const wxString ChangedMediaElement = wxT("changedMedia");
inline const wxString ItemExtrasElement = wxT("itemExtras");
inline const wxString NoteListElement = wxT("notes");
inline const wxString NoteElement = wxT("note");
inline const wxString NoteNameValue = wxT("name");
inline const wxString NoteTextValue = wxT("text");
inline const wxString NoteCreatedValue = wxT("created");
inline const wxString NoteChangedValue = wxT("changed");
inline const wxString ModelSection5Element = wxT("extras");
inline const wxString RegionItemListElement = wxT("regionItems");
inline const wxString RegionItemElement = wxT("regionItem");
inline const wxString RegionIdValue = wxT("regionId");
inline const wxString RegionNameValue = wxT("regionName");
inline const wxString RegionPictureValue = wxT("picture");
inline const wxString RegionBackColourValue = wxT("backColour");
inline const wxString RegionTextColourValue = wxT("textColour");
inline const wxString RegionExtraValue = wxT("extraValue");
inline const wxString RegionTextFlagValue = wxT("textFlag");
inline const wxString RegionTextOptionValue = wxT("textOption");
inline const wxString RegionRichTextValue = wxT("richText");
inline const wxString RegionLeftValue = wxT("left");
inline const wxString RegionTopValue = wxT("top");
inline const wxString RegionWidthValue = wxT("width");
inline const wxString RegionHeightValue = wxT("height");
inline const wxString RegionSpareAValue = wxT("spareA");
inline const wxString RegionSpareBValue = wxT("spareB");
inline const wxString RegionFrameWidthValue = wxT("frameWidth");
inline const wxString RegionFrameHeightValue = wxT("frameHeight");
inline const wxString RegionEntryElement = wxT("regionEntry");
inline const wxString RegionEntryTextValue = wxT("entryText");
inline const wxString RegionEntryNumberValue = wxT("entryNumber");

// Entries of the path section, the property list and the changed-media list.
inline const wxString ReplacedPathElement = wxT("replaced");
inline const wxString OldPathValue = wxT("old");
inline const wxString NewPathValue = wxT("new");
inline const wxString SearchFolderValue = wxT("searchFolder");
inline const wxString PropertyElement = wxT("property");
inline const wxString PropertyKeyValue = wxT("key");
inline const wxString PropertyTextValue = wxT("text");
// The same text as NoteChangedValue. Some texts occur under several constants ("path", "name",
// "text", "width" and "height" do too), so a name has its meaning only inside its enclosing
// element, and a change to one constant leaves its twin as it was.
inline const wxString ChangedMediaEntry = wxT("changed");

// Item, segment and transition-type entries.
inline const wxString ItemElement = wxT("item");
inline const wxString SegmentElement = wxT("segment");
inline const wxString TransitionTypeElement = wxT("transition");
inline const wxString PathValue = wxT("path");
inline const wxString SecondPathValue = wxT("altPath");
inline const wxString SecondPathFlagValue = wxT("altPathFlag");
inline const wxString StreamValue = wxT("stream");
inline const wxString ReferenceValue = wxT("ref");
inline const wxString FlagsValue = wxT("flags");
inline const wxString StartValue = wxT("start");
inline const wxString EndValue = wxT("end");
inline const wxString AudioWordValue = wxT("hasAudio");
inline const wxString MediaTypeValue = wxT("mediaType");
inline const wxString WidthValue = wxT("width");
inline const wxString HeightValue = wxT("height");
inline const wxString MediaDurationValue = wxT("mediaDuration");
inline const wxString OuterInValue = wxT("outerIn");
inline const wxString OuterOutValue = wxT("outerOut");
inline const wxString MediaInValue = wxT("mediaIn");
inline const wxString MediaOutValue = wxT("mediaOut");
inline const wxString FrameRateValue = wxT("frameRate");
inline const wxString SpeedValue = wxT("speed");
// The seven audio names from here to AudioFormatTagValue match the fields of the Windows
// WAVEFORMATEX structure. In PCM sound some follow from others: 2 channels of 16 bits give a block
// of 2 * 16 / 8 = 4 bytes, and 48000 samples per second then give 192000 bytes per second.
inline const wxString AudioExtraSizeValue = wxT("cbSize");
inline const wxString AudioBytesPerSecondValue = wxT("avgBytesPerSec");
inline const wxString AudioBlockAlignValue = wxT("blockAlign");
inline const wxString AudioChannelsValue = wxT("channels");
inline const wxString AudioSampleRateValue = wxT("samplesPerSec");
inline const wxString AudioBitsValue = wxT("bitsPerSample");
inline const wxString AudioFormatTagValue = wxT("formatTag");
// Values stored under this name are what MaxStoredItemId bounds, at 1 << 22 = 4194304.
inline const wxString ItemIdValue = wxT("id");
inline const wxString DisplayNameValue = wxT("name");
inline const wxString NameWordValue = wxT("nameWord");
inline const wxString OuterInOffsetValue = wxT("outerInOffset");
inline const wxString OuterOutOffsetValue = wxT("outerOutOffset");
inline const wxString TransitionTypeValue = wxT("transitionType");
inline const wxString LaneValue = wxT("lane");
inline const wxString SegmentTypeValue = wxT("type");
inline const wxString OwnerReferenceValue = wxT("ownerRef");
inline const wxString IndexValue = wxT("index");
inline const wxString OwnerStreamValue = wxT("ownerStream");
inline const wxString StartLevelValue = wxT("startLevel");
inline const wxString EndLevelValue = wxT("endLevel");
inline const wxString MediaSegmentPathValue = wxT("mediaPath");
inline const wxString TypeNameValue = wxT("typeName");
inline const wxString LegacyObjectEntry = wxT("object");
inline const wxString LeadInValue = wxT("leadIn");
inline const wxString TailValue = wxT("tail");
inline const wxString KeyframesElement = wxT("keyframes");
inline const wxString LegacyEditElement = wxT("edit");
inline const wxString KindValue = wxT("kind");
inline const wxString PositionValue = wxT("position");

// Ids a project file may give its items. Ids index the item map's slots, so an id far
// beyond any real project is refused rather than allocated.
inline constexpr int MaxStoredItemId = 1 << 22;

} // namespace ProjectFormat
