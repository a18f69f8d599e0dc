// The description a question's live preview is drawn from: written to the preview
// folder and read back whole, its text changing exactly when the question does, and
// nothing but our own regular file read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ui/panes/core/annotations/SubRecordDescription.h"
#include "ui/panes/core/annotations/SubRecordRules.h"

using namespace subrecorddescription;
namespace fs = std::filesystem;

namespace {

// Holds an element that already owns one sub-record, and beside it a separate question that is
// being edited. Keeping the two apart lets the tests show which of them ends up in the
// description.
class SubRecordDescriptionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        // The folder is only cleared here, not created: one test needs it missing, the other
        // expects the write to create it.
        m_folder = fs::temp_directory_path() / ("fw-preview-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        m_element.id = 7;
        m_element.title = wxT("Quiz");
        m_element.options.colour2 = 0x102030;
        m_question = subrecordrules::NewSubRecord(0, wxT("red"));
        m_question.Text() = wxT("Which colour?");
        // Bit 0 marks the first row, "red", so that the round trip has a mark to carry.
        m_question.marks = 1;
        m_element.subRecords.push_back(subrecordrules::NewSubRecord(2));
    }
    void TearDown() override { fs::remove_all(m_folder); }
    wxString Folder() const { return wxString::FromUTF8(m_folder.string()); }

    fs::path m_folder;
    AnnotationElement m_element;
    AnnotationSubRecord m_question;
};

} // namespace

TEST_F(SubRecordDescriptionTest, TheQuestionAloneGoesThroughTheFolderAndBack)
{
    const MarkupDocument description = Describe(m_element, &m_question);
    wxString error;
    ASSERT_TRUE(WriteToFolder(description, Folder(), &error)) << error;
    AnnotationElement read;
    ASSERT_TRUE(ReadFromFolder(Folder(), read));
    EXPECT_EQ(read.title, wxT("Quiz"));
    EXPECT_EQ(read.options, m_element.options);
    ASSERT_EQ(read.subRecords.size(), 1u) << "only the question being edited, not the element's others";
    EXPECT_TRUE(read.subRecords[0] == m_question);

    // The text changes with the question and only with it.
    EXPECT_EQ(Describe(m_element, &m_question).Text(), description.Text());
    AnnotationSubRecord typed = m_question;
    // Even a single trailing space must change the text, or a preview that compares texts would
    // miss that edit.
    typed.Text() += wxT(" ");
    EXPECT_NE(Describe(m_element, &typed).Text(), description.Text());
    typed.Text() = m_question.Text();
    EXPECT_EQ(Describe(m_element, &typed).Text(), description.Text()) << "typed back: the same";
    AnnotationElement without;
    // With no question given, the sub-record that m_element owns is left out as well.
    ASSERT_TRUE(Read(Describe(m_element, nullptr), without));
    EXPECT_TRUE(without.subRecords.empty());
}

TEST_F(SubRecordDescriptionTest, OnlyADescriptionInOurOwnRegularFileIsReadBack)
{
    AnnotationElement read;
    EXPECT_FALSE(ReadFromFolder(Folder(), read)) << "no folder yet";
    fs::create_directories(m_folder);
    // The unnamed stream closes at the end of this statement, so the content is on disk before the
    // next read.
    std::ofstream(m_folder / "annotation-preview.xml") << "<Other/>";
    EXPECT_FALSE(ReadFromFolder(Folder(), read)) << "not a description";
    fs::remove(m_folder / "annotation-preview.xml");
    const fs::path elsewhere = m_folder / "elsewhere.xml";
    // The error text is optional: a null pointer is passed when the caller does not want it.
    ASSERT_TRUE(WriteToFolder(Describe(m_element, &m_question), Folder(), nullptr));
    // The valid description is moved aside and linked to from its old name. As the content behind
    // the link is good, the refusal can only come from the link itself.
    fs::rename(m_folder / "annotation-preview.xml", elsewhere);
    fs::create_symlink(elsewhere, m_folder / "annotation-preview.xml");
    EXPECT_FALSE(ReadFromFolder(Folder(), read)) << "a link put in the file's place is not followed";
}
