#pragma once
// The archive engine as a flat set of calls on a handle, the form the package and
// output-packaging code drive it in. A handle comes from ArchiveCreate and is freed
// with ArchiveDestroy; every call accepts a null handle and then does nothing (or
// answers ArchiveNotConfigured).
#include "platform/archive/ArchiveEngine.h"
#include "platform/archive/ArchiveListing.h"

using ArchiveHandle = ArchiveEngine*;

// Once per process, at start and end; nothing needs setting up today.
void ArchiveInitialize();
void ArchiveShutdown();

// Null for an unknown engine name (ArchiveEngine::ZipEngineName is the one known).
ArchiveHandle ArchiveCreate(const char* engineName);
void ArchiveDestroy(ArchiveHandle handle);

void ArchiveSetPath(ArchiveHandle handle, const wxString& archivePath);
void ArchiveSetBaseFolder(ArchiveHandle handle, const wxString& folder);
void ArchiveSetExtractFolder(ArchiveHandle handle, const wxString& folder);
// Extraction: the named entry goes below folder instead of the extract folder.
void ArchiveSetEntryFolder(ArchiveHandle handle, const wxString& entryName, const wxString& folder);
// Extraction: only the named entries are written (all are still checked).
void ArchiveSetOnlyEntries(ArchiveHandle handle, std::unordered_set<wxString> entryNames);
// Extraction: the entries as listing found them in this archive; the run checks them
// instead of reading the archive's headers once more before it writes.
void ArchiveSetListing(ArchiveHandle handle, const ArchiveListing& listing);
void ArchiveSetOptionFlag(ArchiveHandle handle, int flag);
void ArchiveSetOptionText(ArchiveHandle handle, const wxString& text);
void ArchiveSetMode(ArchiveHandle handle, int mode);
void ArchiveSetProperty(ArchiveHandle handle, int index, const wxString& text);
void ArchiveAddFile(ArchiveHandle handle, const wxString& path);
// Stores path under entryName (a safe relative name); false when refused.
bool ArchiveAddFileAs(ArchiveHandle handle, const wxString& path, const wxString& entryName);
void ArchiveSetCallback(ArchiveHandle handle, ArchiveCallback callback);

// Run to the end on the calling thread; an ArchiveResultCode.
int ArchivePack(ArchiveHandle handle);
int ArchiveExtract(ArchiveHandle handle);
// From any thread: a non-zero cancel makes the running pack or extract stop with
// ArchiveCancelled.
void ArchiveCancel(ArchiveHandle handle, int cancel);

// kind is an ArchiveErrorKind.
wxString ArchiveGetErrorText(ArchiveHandle handle, int kind, int code);

// Lists the entries of the handle's archive into listing; ArchiveOk or an error code.
int ArchiveOpenEntries(ArchiveHandle handle, ArchiveListing& listing);
bool ArchiveFirstEntry(ArchiveListing& listing, PackageEntryInfo& info);
bool ArchiveNextEntry(ArchiveListing& listing, PackageEntryInfo& info);
void ArchiveCloseEntries(ArchiveListing& listing);
