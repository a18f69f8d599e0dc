#pragma once
// The chapter documents that accompany a production split at its chapters: the
// chapter list (a markup document of the segments and their files) and the chapter
// page (a web page that plays them), each also in a form that carries the captions.
// Every user text (segment names, file names) is escaped for markup, so that names
// from a shared project cannot add markup to the documents.
//
// Written on the batch thread by the finishing stage; a file that cannot be written
// is told to the user through the UI dispatcher and the production still counts.
#include <wx/string.h>

class ProductionSession;

class ChapterDocuments {
public:
    explicit ChapterDocuments(const ProductionSession& session) : m_session(session) {}

    // Per segment only: the segments with their names and files.
    void WriteChapterList();
    // Per segment: as WriteChapterList. One file: the caption document and one entry.
    void WriteChapterListWithCaptions();
    // Per segment only. variant 1 names each segment; variant 0 lists the files (timed
    // entries for output type 6).
    void WriteChapterPage(int variant);
    // The page with a caption area; one file: the caption text in the variant's form.
    void WriteChapterPageWithCaptions(int variant);

    // The fixed names, for the tests and the finishing stage.
    static constexpr const char* ListExtension = "chapters.xml";
    static constexpr const char* PageExtension = "chapters.html";
    static constexpr const char* CaptionDocumentExtension = "captions.xml";
    static constexpr const char* CaptionTextExtensions[2] = {"captions.txt", "captions.srt"};

private:
    wxString ListHeader() const;
    wxString PageHeader(int variant, int width, int height, int captionHeight, bool withCaptions) const;
    wxString SegmentEntries(int variant, bool cutToRange) const;
    void Write(const wxString& path, const wxString& text, int failureId) const;

    const ProductionSession& m_session;
};
