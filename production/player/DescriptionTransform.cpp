/*
 * Makes the HTML pages that present a production, from its description document. Both public
 * methods first reduce the description to a Described, then load a template, handing over a
 * built-in page as well, and fill in its tags. The title and sizes go to the filling step as plain
 * texts, while the file and production lists go separately as finished markup, already escaped by
 * ListItem. The listing page also shows the other productions found in the output list.
 */
#include "production/player/DescriptionTransform.h"

#include <pugixml.hpp>

#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "platform/archive/ArchiveEntryName.h"
#include "platform/files/PathHelpers.h"
#include "production/player/PageTemplate.h"
#include "production/player/ProductionDescription.h"

namespace {

constexpr const char* kPageHead = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>{{title}}</title>\n"
                                  "</head>\n<body>\n<h1>{{title}}</h1>\n";
constexpr const char* kPageFiles = "<ul class=\"files\">\n{{files}}</ul>\n";
constexpr const char* kPageEnd = "</body>\n</html>\n";

wxString BuiltInListingPage()
{
    return wxString(kPageHead) +
           "<p><a href=\"{{player_page}}\">{{title}}</a> {{width}} &#215; {{height}}</p>\n<p>{{target}}</p>\n" +
           kPageFiles + "<ul class=\"productions\">\n{{productions}}</ul>\n" + kPageEnd;
}

wxString BuiltInPackagePage()
{
    return wxString(kPageHead) + "<p>{{width}} &#215; {{height}}</p>\n" + kPageFiles + kPageEnd;
}

// What the pages show of a description.
struct Described {
    wxString title;
    int32_t width = 0, height = 0;
    wxString files; // list items
};

int32_t ReadInt(const MarkupDocument& root, const char* name)
{
    // The search starts from the beginning for each name, so the order of the elements in the
    // description does not matter.
    int32_t value = 0;
    int cursor = 0;
    root.ReadValue(name, value, cursor, MarkupValueType::Int32);
    return value;
}

wxString ListItem(const wxString& name, const wxString& after = wxString())
{
    // The name is escaped twice in different ways, as an address for the link and as markup for
    // the visible text; one form cannot stand in for the other.
    return "<li><a href=\"" + PageTemplate::EscapeRelativeAddress(name) + "\">" + PageTemplate::EscapeMarkup(name) + "</a>" +
           (after.empty() ? wxString() : " " + PageTemplate::EscapeMarkup(after)) + "</li>\n";
}

Described Read(const MarkupDocument& description, const wxString& filesFolder = wxString())
{
    Described described;
    MarkupDocument root;
    int cursor = 0;
    // A description without its root element gives an empty title, zero sizes and no files, and
    // the page is still made.
    if (!description.FindChild(ProductionDescription::RootElement, root, cursor))
        return described;
    cursor = 0;
    root.ReadText("OutputTitle", described.title, cursor);
    described.width = ReadInt(root, "OutputWidth");
    described.height = ReadInt(root, "OutputHeight");
    MarkupDocument files, file;
    cursor = 0;
    if (!root.FindChild("OutputFiles", files, cursor))
        return described;
    // The cursor at walks the files, while read goes back to 0 between fields so that Path and
    // Size are found in either order.
    for (int at = 0; files.FindChild("OutputFile", file, at);) {
        wxString path, size;
        int read = 0;
        file.ReadText("Path", path, read);
        read = 0;
        file.ReadText("Size", size, read);
        // The page names only the files there are (the production's settings file is
        // described but not written), by where they lie from it.
        if (!FileExists(path))
            continue;
        // Existence was tested on the full path, but the link uses the bare file name behind
        // filesFolder. That folder is joined as it stands and must bring its own separator:
        // "media/" with "/out/demo.mp4" links to "media/demo.mp4".
        described.files += ListItem(filesFolder + GetFileNameOfPath(path), size + " B");
    }
    return described;
}

PageTemplate::Values Texts(const Described& described)
{
    return {{"title", described.title},
            {"width", wxString::Format("%d", described.width)},
            {"height", wxString::Format("%d", described.height)}};
}

// The other productions of the output list, by their main file inside the list's folder.
wxString ListedProductions(const wxString& listPath)
{
    wxString text, items;
    pugi::xml_document list;
    // A list that is absent, unreadable or not valid XML gives no items instead of an error, so
    // the page is made without other productions.
    if (!FileExists(listPath) || !ReadFileText(listPath, text) || !list.load_string(text.utf8_str()))
        return items;
    // A missing outputs element needs no test: pugixml returns a null node, whose children are an
    // empty range.
    for (pugi::xml_node entry : list.child("outputs").children("entry")) {
        const wxString main = wxString::FromUTF8(entry.attribute("main").as_string());
        // The main file becomes a relative link, so it has to pass the name test for archive
        // entries first. An absent attribute reads as an empty string: without main the entry is
        // skipped, without title the link stands alone.
        if (!main.empty() && IsSafeArchiveEntryName(main))
            items += ListItem(main, wxString::FromUTF8(entry.attribute("title").as_string()));
    }
    return items;
}

} // namespace

wxString DescriptionTransform::ListingPage(const MarkupDocument& description, const wxString& listPath,
                                           const wxString& templatePath, const wxString& templateFolder,
                                           const wxString& filesFolder)
{
    const Described described = Read(description, filesFolder);
    const wxString page = PageTemplate::Load({templatePath, templateFolder}, kListingTemplate, BuiltInListingPage());
    // The built-in page has tags, such as player_page and target, that get no value here; Keep
    // asks for them to be left in the page.
    return PageTemplate::Fill(page, Texts(described),
                              {{"files", described.files}, {"productions", ListedProductions(listPath)}},
                              PageTemplate::UnknownTags::Keep);
}

wxString DescriptionTransform::PackagePage(const MarkupDocument& description, const wxString& templateFolder)
{
    // No files folder is passed, so the links are bare file names and work when the page lies
    // beside the files.
    const Described described = Read(description);
    const wxString page = PageTemplate::Load({templateFolder}, kPackageTemplate, BuiltInPackagePage());
    return PageTemplate::Fill(page, Texts(described), {{"files", described.files}});
}
