/*
 * Forwards calls to the engine behind the handle or to the caller's listing, and keeps no state of
 * its own. Settings and files gather in the engine first; a pack or extract call then works from
 * them and returns a result code. Listing entries is separate: the listing belongs to the caller,
 * is filled from the engine's archive path and is then stepped through without the handle.
 */
#include "platform/archive/ArchiveApi.h"

void ArchiveInitialize() {}
void ArchiveShutdown() {}

// Ownership passes to the caller through release, so the engine lives until ArchiveDestroy is
// called on the handle.
ArchiveHandle ArchiveCreate(const char* engineName)
{
    return ArchiveEngine::Create(engineName).release();
}

void ArchiveDestroy(ArchiveHandle handle) { delete handle; }

void ArchiveSetPath(ArchiveHandle handle, const wxString& archivePath)
{
    if (handle)
        handle->SetPath(archivePath);
}

void ArchiveSetBaseFolder(ArchiveHandle handle, const wxString& folder)
{
    if (handle)
        handle->SetBaseFolder(folder);
}

void ArchiveSetExtractFolder(ArchiveHandle handle, const wxString& folder)
{
    if (handle)
        handle->SetExtractFolder(folder);
}

void ArchiveSetEntryFolder(ArchiveHandle handle, const wxString& entryName, const wxString& folder)
{
    if (handle)
        handle->SetEntryFolder(entryName, folder);
}

// An empty set lifts the restriction: every entry is then written, not none.
void ArchiveSetOnlyEntries(ArchiveHandle handle, std::unordered_set<wxString> entryNames)
{
    if (handle)
        handle->SetOnlyEntries(std::move(entryNames));
}

// Call this after ArchiveSetPath, which drops the listing the engine holds.
void ArchiveSetListing(ArchiveHandle handle, const ArchiveListing& listing)
{
    if (handle)
        handle->SetListing(listing);
}

void ArchiveSetOptionFlag(ArchiveHandle handle, int flag)
{
    if (handle)
        handle->SetOptionFlag(flag);
}

void ArchiveSetOptionText(ArchiveHandle handle, const wxString& text)
{
    if (handle)
        handle->SetOptionText(text);
}

void ArchiveSetMode(ArchiveHandle handle, int mode)
{
    if (handle)
        handle->SetMode(mode);
}

void ArchiveSetProperty(ArchiveHandle handle, int index, const wxString& text)
{
    if (handle)
        handle->SetProperty(index, text);
}

void ArchiveAddFile(ArchiveHandle handle, const wxString& path)
{
    if (handle)
        handle->AddFile(path);
}

bool ArchiveAddFileAs(ArchiveHandle handle, const wxString& path, const wxString& entryName)
{
    return handle && handle->AddFileAs(path, entryName);
}

void ArchiveSetCallback(ArchiveHandle handle, ArchiveCallback callback)
{
    if (handle)
        handle->SetCallback(std::move(callback));
}

int ArchivePack(ArchiveHandle handle) { return handle ? handle->Pack() : ArchiveNotConfigured; }

int ArchiveExtract(ArchiveHandle handle) { return handle ? handle->Extract() : ArchiveNotConfigured; }

// A run clears the request as it starts, so a cancel sent before that does not stop it. Zero
// withdraws a request the run has not yet noticed.
void ArchiveCancel(ArchiveHandle handle, int cancel)
{
    if (handle)
        handle->Cancel(cancel != 0);
}

wxString ArchiveGetErrorText(ArchiveHandle handle, int kind, int code)
{
    return handle ? handle->ErrorText(kind, code) : wxString();
}

int ArchiveOpenEntries(ArchiveHandle handle, ArchiveListing& listing)
{
    if (!handle)
        return ArchiveNotConfigured;
    wxString error;
    const int result = listing.Open(handle->ArchivePath(), error);
    // Kept in the engine so that ArchiveGetErrorText can append the reason to the code's text.
    if (result != ArchiveOk)
        handle->SetFailureDetail(error);
    return result;
}

bool ArchiveFirstEntry(ArchiveListing& listing, PackageEntryInfo& info) { return listing.First(info); }

bool ArchiveNextEntry(ArchiveListing& listing, PackageEntryInfo& info) { return listing.Next(info); }

void ArchiveCloseEntries(ArchiveListing& listing) { listing = ArchiveListing(); }
