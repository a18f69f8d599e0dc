// Object files: written objects load back by kind, the first object of a file gets a
// fresh id, and names in a file never reach outside the search folders.
#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/media/ObjectFileLoader.h"
#include "document/media/OverlayObjectElements.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectD.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectFiles, LoadsTheFirstObjectWithAFreshId)
{
    TempDir folder;
    OverlayObjectD slides;
    slides.name = wxT("Agenda");
    slides.coreStart = 2;
    slides.coreEnd = 9;
    slides.tailLength = 3;
    // A key that climbs out of its folder. Loading keeps what follows the last separator, here
    // "passwd".
    slides.key = wxT("../../etc/passwd");
    slides.sizePercent = 75;
    auto keyframe = std::make_unique<OverlayKeyframe>();
    // Larger than 4,294,967,295, so a time cut to 32 bits on its way through the file would not
    // compare equal below.
    keyframe->time = 12'345'678'901LL;
    keyframe->text = wxT("Zweite Folie");
    slides.AddKeyframe(std::move(keyframe));
    OverlayObjectC caption;
    caption.text = wxT("second object");

    MarkupDocument document;
    // Both objects go into one document, and the order matters: the loader returns the one written
    // first.
    WriteOverlayObject(slides, document);
    WriteOverlayObject(caption, document);
    const wxString path = PathText(folder / "two.fwobj");
    ASSERT_TRUE(WriteFileText(path, document.Text()));

    const std::unique_ptr<OverlayObject> first = LoadObjectFromFile(path, nullptr);
    ASSERT_NE(first, nullptr);
    // The loader returns the base type, so the cast checks that the kind named in the file made
    // the matching class.
    const auto* loaded = dynamic_cast<const OverlayObjectD*>(first.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "Agenda");
    EXPECT_EQ(loaded->coreEnd, 9);
    EXPECT_EQ(loaded->tailLength, 3);
    EXPECT_EQ(loaded->sizePercent, 75);
    EXPECT_EQ(loaded->key, "passwd"); // reduced to a plain name, found in no folder
    ASSERT_EQ(loaded->Keyframes().size(), 1u);
    EXPECT_EQ(loaded->Keyframes()[0]->time, 12'345'678'901LL);
    EXPECT_EQ(loaded->Keyframes()[0]->text, "Zweite Folie");
    EXPECT_EQ(loaded->Keyframes()[0]->picture, nullptr);

    const std::unique_ptr<OverlayObject> again = LoadObjectFromFile(path, nullptr);
    ASSERT_NE(again, nullptr);
    // Ids are compared with each other and not with fixed numbers. A step of exactly one also
    // shows that the second object in the file takes no id when the file is loaded.
    EXPECT_EQ(again->id, first->id + 1);

    // Files that cannot be read or describe nothing use no id.
    const wxString empty = PathText(folder / "empty.fwobj");
    ASSERT_TRUE(WriteFileText(empty, wxString()));
    const wxString unknownKind = PathText(folder / "unknown.fwobj");
    ASSERT_TRUE(WriteFileText(unknownKind, "<object><type>nothing we make</type></object>"));
    EXPECT_EQ(LoadObjectFromFile(empty, nullptr), nullptr);
    EXPECT_EQ(LoadObjectFromFile(PathText(folder / "missing.fwobj"), nullptr), nullptr);
    EXPECT_EQ(LoadObjectFromFile(unknownKind, nullptr), nullptr);
    // The three failed loads lie between this load and the one before, and the id still moves on
    // by one only.
    EXPECT_EQ(LoadObjectFromFile(path, nullptr)->id, again->id + 1);
}

TEST(ObjectFiles, KeyFilesAreLookedUpInTheSearchFoldersOnly)
{
    TempDir folder;
    // The file has to exist in the search folder, because the lookup below is expected to find it
    // there.
    ASSERT_TRUE(WriteFileText(PathText(folder / "logo.png"), "x"));
    OverlayObjectD object;
    // The folder part uses backslashes and must be dropped on each platform, also where a
    // backslash is no path separator. What remains is "logo.png", which the search folder then
    // turns into a full path.
    object.key = wxT("C:\\pictures\\logo.png");
    MarkupDocument document;
    WriteOverlayObject(object, document);
    std::vector<std::unique_ptr<OverlayObject>> objects;
    CreateObjectsFromDocument(document, {PathText(folder.Path())}, nullptr, objects);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->key, PathText(folder / "logo.png"));

    // Names that leave no usable file name become empty. For "a/.." the last part is "..", which
    // would lead to a parent folder if it were joined to a search folder.
    for (const char* name : {"..", ".", "a/..", ""})
        EXPECT_EQ(PlainFileName(name), "") << name;
    // Both kinds of separator count, even mixed in one name.
    EXPECT_EQ(PlainFileName("dir\\sub/file.png"), "file.png");
}

} // namespace
