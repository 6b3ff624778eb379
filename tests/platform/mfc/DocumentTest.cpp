/*
 * Checks how a CDocument takes its title, saves, opens, fails and closes, using a document whose
 * whole content is one string. Serialize can be made to throw in either direction, and a counter
 * in DeleteContents shows when the content is dropped. The tests work on files in a temporary
 * folder and compare both the document's state and the bytes on disk.
 */
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"
#include "platform/mfc.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Writes its text, failing part-way when asked to.
class CNoteDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            // The text goes into the archive before the failure, so a failing save has already
            // begun its output.
            ar << m_text;
            if (m_bFailWrite)
                AfxThrowArchiveException(CArchiveException::genericException);
            return;
        }
        ar >> m_text;
        // The trigger is the stored text itself, so an ordinary save can produce a file that fails
        // on opening, after m_text has been filled.
        if (m_text == "broken")
            AfxThrowArchiveException(CArchiveException::badSchema);
    }
    void DeleteContents() override
    {
        ++m_deletes;
        m_text.Empty();
    }
    CString m_text;
    bool m_bFailWrite = false;
    // Counts the calls, which tells a document that was emptied from one that was never touched.
    int m_deletes = 0;
};

std::string Contents(const std::string& path)
{
    // Read as binary so that the comparison covers the exact bytes.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class DocumentTest : public ::testing::Test {
protected:
    zultest::CTempFolder m_folder;
};

TEST_F(DocumentTest, ThePathNameTitlesTheDocumentWithTheFileName)
{
    CNoteDoc doc;
    // The documents here live on the stack, so they must not delete themselves when closed.
    doc.m_bAutoDelete = FALSE;
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    doc.SetPathName("/home/trader/pages/自選股.mdc");
    EXPECT_EQ(doc.GetPathName(), CString("/home/trader/pages/自選股.mdc"));
    EXPECT_EQ(doc.GetTitle(), CString("自選股.mdc"));
    doc.SetTitle("Page");
    EXPECT_EQ(doc.GetTitle(), CString("Page"));
    EXPECT_EQ(doc.GetDocTemplate(), nullptr);
    EXPECT_EQ(doc.GetFirstViewPosition(), nullptr);
}

TEST_F(DocumentTest, SavingWritesTheFileAndOpeningReadsItBack)
{
    std::string path = m_folder.File("note.dat");
    CNoteDoc doc;
    doc.m_bAutoDelete = FALSE;
    doc.m_text = "2330 TSMC";
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.DoSave(path.c_str()));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), CString(path.c_str()));
    EXPECT_EQ(doc.GetTitle(), CString("note.dat"));

    CNoteDoc other;
    other.m_bAutoDelete = FALSE;
    other.m_text = "stale";
    ASSERT_TRUE(other.OnOpenDocument(path.c_str()));
    EXPECT_EQ(other.m_text, CString("2330 TSMC"));
    EXPECT_FALSE(other.IsModified());
    // Saving under another name keeps the document's own when asked to.
    std::string copy = m_folder.File("copy.dat");
    ASSERT_TRUE(other.DoSave(copy.c_str(), FALSE));
    // OnOpenDocument by itself records no path, so the name to keep is the empty one.
    EXPECT_TRUE(other.GetPathName().IsEmpty());
    EXPECT_EQ(Contents(copy), Contents(path));
}

TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileAndTheChangesUnsaved)
{
    std::string path = m_folder.File("note.dat");
    CNoteDoc doc;
    doc.m_bAutoDelete = FALSE;
    doc.m_text = "first";
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    std::string before = Contents(path);

    doc.m_text = "second, cut short";
    doc.SetModifiedFlag();
    doc.m_bFailWrite = true;
    EXPECT_FALSE(doc.OnSaveDocument(path.c_str()));
    EXPECT_TRUE(doc.IsModified());
    // The old bytes must survive although the failed save had already put out its new text.
    EXPECT_EQ(Contents(path), before);
    // A folder is no file to write.
    EXPECT_FALSE(doc.OnSaveDocument(m_folder.Path().c_str()));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, AFailedOpenLeavesTheDocumentEmptyAndMarkedChanged)
{
    std::string path = m_folder.File("broken.dat");
    {
        CNoteDoc writer;
        writer.m_bAutoDelete = FALSE;
        writer.m_text = "broken";
        ASSERT_TRUE(writer.OnSaveDocument(path.c_str()));
    }
    CNoteDoc doc;
    doc.m_bAutoDelete = FALSE;
    doc.m_text = "kept?";
    EXPECT_FALSE(doc.OnOpenDocument(path.c_str()));
    EXPECT_TRUE(doc.m_text.IsEmpty());
    // Once to clear "kept?" before reading, and once more to drop what was read before the
    // exception.
    EXPECT_GE(doc.m_deletes, 2);
    // Nothing half-read passes for the saved state of a file.
    EXPECT_TRUE(doc.IsModified());

    CNoteDoc missing;
    missing.m_bAutoDelete = FALSE;
    missing.m_text = "untouched";
    // The file can't be opened at all, so the call fails before anything is cleared, unlike the
    // broken file above.
    EXPECT_FALSE(missing.OnOpenDocument(m_folder.File("none.dat").c_str()));
    EXPECT_EQ(missing.m_text, CString("untouched"));
    EXPECT_EQ(missing.GetFile(m_folder.File("none.dat").c_str(), CFile::modeRead, nullptr), nullptr);
}

TEST_F(DocumentTest, AnUnchangedDocumentClosesWithoutAsking)
{
    CNoteDoc doc;
    doc.m_bAutoDelete = FALSE;
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(doc.CanCloseFrame(nullptr));
    doc.OnCloseDocument();
    // The one call comes from closing; neither SaveModified nor CanCloseFrame touches the content.
    EXPECT_EQ(doc.m_deletes, 1);
}

} // namespace
