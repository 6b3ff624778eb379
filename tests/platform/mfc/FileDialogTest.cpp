/*
 * Drives the open and save dialogs through GetOpenFileName, GetSaveFileName and CFileDialog with
 * no person at the screen. A scoped modal responder is installed first and the modal call made
 * after it; the responder receives the dialog's window, works the controls by messages, and
 * returns true with a result to end the dialog or false to let the dialog's own handling go on. A
 * dialog that is still open then comes back to the responder, so several tests count the rounds.
 * The fixture supplies a folder of known files and a buffer that receives the chosen path, which
 * the tests read after the call. Later tests put a CFileDialog subclass, a hook procedure and a
 * document template on top of the same dialog.
 */
#include "platform/mfc/FileDialog.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/core/Archive.h"
#include "platform/core/PathMap.h"
#include "platform/mfc/Document.h"
#include "platform/mfc/MDIChildWnd.h"
#include "platform/mfc/MultiDocTemplate.h"
#include "platform/mfc/View.h"
#include "platform/mfc/WinApp.h"
#include "platform/kernel/Locale.h"
#include "platform/user/ModalResponder.h"
#include "platform/test/TempFolder.h"
#include "tests/platform/mfc/ResourcePackTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Dialog 200 is the child template that CPictureDialog names. String 300 is the document template
// string of the Save As test: its newline-separated parts supply the filter label "Note files
// (*.note)" and the extension ".note", so changing their number or order changes what that test
// sees.
const char kTemplates[] = R"rc(#define IDD_PICTURE 200
IDD_PICTURE DIALOGEX 0, 0, 200, 20
STYLE DS_SETFONT | WS_CHILD | WS_CLIPSIBLINGS
FONT 9, "Sans"
BEGIN
    CONTROL "Whole view", 9505, "Button", BS_AUTORADIOBUTTON | WS_GROUP, 10, 4, 60, 10
    CONTROL "Active pane", 9506, "Button", BS_AUTORADIOBUTTON, 80, 4, 60, 10
END
STRINGTABLE
BEGIN
    300 "\nNote\nNote\nNote files (*.note)\n.note"
END
)rc";

// Label and pattern alternate, each closed by a null. The literal's own terminator supplies the
// second null that ends the list. Filter indexes count from 1, so 1 is *.txt and 2 is *.*.
const char kFilter[] = "Text (*.txt)\0*.txt\0All files (*.*)\0*.*\0";

// Returns the rows of lst1 in display order, folders in brackets as the dialog writes them, so a
// test checks content, filtering and sorting in one comparison.
std::vector<std::string> ListItems(HWND frame)
{
    HWND list = GetDlgItem(frame, lst1);
    std::vector<std::string> items;
    int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // LB_GETTEXT is given no buffer size, so the buffer has to be large enough for the longest
        // row beforehand.
        char text[MAX_PATH] = {};
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

// Enters a name and presses OK. The edit text must be in place before the command, because the OK
// handling reads it. SendMessage returns after the frame has handled the click, so a caller can
// look at the list or the folder straight away.
void Type(HWND frame, const char* name)
{
    SetWindowText(GetDlgItem(frame, edt1), name);
    SendMessage(frame, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(frame, IDOK)));
}

// The folder, its Windows spelling and the result buffer are members so that they outlive the
// OPENFILENAME that Ofn returns, which holds bare pointers to them.
class FileDialogTest : public CResourcePackTest {
protected:
    FileDialogTest() : CResourcePackTest(kTemplates) {}

    void SetUp() override
    {
        CResourcePackTest::SetUp();
        // The dialogs take and return paths with backslashes, so expected results are built from
        // m_dir, while files are made through m_files.
        m_dir = ZulWindowsPath(m_files.Path());
        Touch("a.txt");
        Touch("b.txt");
        Touch("notes.log");
        // An ofstream creates a file but no missing folder, so "sub" has to exist before the file
        // inside it is touched.
        std::filesystem::create_directories(m_files.File("sub"));
        Touch("sub/inner.txt");
    }

    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // when Touch returns.
    void Touch(const char* name) { std::ofstream(m_files.File(name)) << "x"; }

    // Returns a request a test can still adjust before the call. OFN_NOCHANGEDIR is added so that
    // browsing leaves the process's current folder alone.
    OPENFILENAME Ofn(DWORD flags)
    {
        OPENFILENAME ofn = {};
        ofn.lStructSize = sizeof(ofn);
        ofn.lpstrFilter = kFilter;
        ofn.nFilterIndex = 1;
        // This buffer works both ways: its text at the call is the name first proposed, and the
        // chosen path replaces it on success.
        ofn.lpstrFile = m_buffer;
        ofn.nMaxFile = sizeof(m_buffer);
        ofn.lpstrInitialDir = m_dir;
        ofn.Flags = flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
        return ofn;
    }

    zultest::CTempFolder m_files;
    CString m_dir;
    char m_buffer[512] = {};
};

// Given no folder, the dialog starts where Win32's does: in the current folder
// when it holds files of the chosen filter, else in the user's own folder.
TEST_F(FileDialogTest, WithoutAFolderItStartsInTheCurrentOneOnlyWhenItHoldsTheFiltersFiles)
{
    zultest::CTempFolder home;
    const char* pszHome = std::getenv("HOME");
    // The value is copied because a later setenv may invalidate the pointer from getenv. An unset
    // HOME becomes an empty string, which the end of the test turns back into an unset variable.
    const std::string strHome = pszHome != nullptr ? pszHome : "";
    // HOME is a second, empty folder, so the two possible starting places cannot be mistaken for
    // one another.
    setenv("HOME", home.Path().c_str(), 1);
    char before[MAX_PATH] = {};
    ASSERT_GT(GetCurrentDirectory(MAX_PATH, before), 0u);
    ASSERT_TRUE(SetCurrentDirectory(m_dir));
    const char kOther[] = "Data (*.dat)\0*.dat\0";
    // The current folder holds a.txt and b.txt, so the *.txt filter stays there. It has no .dat
    // file, so the second filter sends the dialog home.
    struct {
        const char* filter;
        CString expected;
    } const cases[] = {{kFilter, ZulNativePath(m_dir).c_str()}, {kOther, home.Path().c_str()}};
    for (const auto& c : cases) {
        CString shown;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            char text[MAX_PATH] = {};
            // cmb2 shows the folder. It is read inside the responder, while the dialog's window
            // still exists.
            GetWindowText(GetDlgItem(request.hwnd, cmb2), text, sizeof(text));
            shown = text;
            *result = IDCANCEL;
            return true;
        });
        OPENFILENAME ofn = Ofn(OFN_HIDEREADONLY);
        ofn.lpstrFilter = c.filter;
        // With no initial folder and no name in the buffer, nothing in the request points to a
        // place, and the dialog has to choose one itself.
        ofn.lpstrInitialDir = nullptr;
        m_buffer[0] = '\0';
        EXPECT_FALSE(GetOpenFileName(&ofn));
        EXPECT_STREQ(shown, c.expected) << c.filter;
    }
    // The current folder and HOME belong to the whole process, so both are put back for the tests
    // that run afterwards.
    SetCurrentDirectory(before);
    if (strHome.empty())
        unsetenv("HOME");
    else
        setenv("HOME", strHome.c_str(), 1);
}

TEST_F(FileDialogTest, ATypedNameComesBackInTheSystemFormWithTheFiltersExtension)
{
    // The extension comes from the chosen filter first: index 1 turns "report" into report.txt.
    // The *.* filter offers none, so index 2 falls back on lpstrDefExt and gives report.dat. A
    // typed extension such as .csv is kept, and "sub\..\deep" folds back into the starting folder.
    struct Case {
        DWORD filterIndex;
        const char* typed;
        const char* expected;
    } cases[] = {
        {1, "report", "report.txt"},
        {2, "report", "report.dat"},
        {1, "report.csv", "report.csv"},
        {1, "sub\\..\\deep", "deep.txt"},
    };
    for (const Case& c : cases) {
        // Without this the path from the case before would be proposed as the initial name.
        std::memset(m_buffer, 0, sizeof(m_buffer));
        char title[64] = {};
        OPENFILENAME ofn = Ofn(OFN_OVERWRITEPROMPT);
        ofn.nFilterIndex = c.filterIndex;
        ofn.lpstrDefExt = "dat";
        ofn.lpstrFileTitle = title;
        ofn.nMaxFileTitle = sizeof(title);
        CString caption;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            caption = request.caption;
            Type(request.hwnd, c.typed);
            return false;
        });
        ASSERT_TRUE(GetSaveFileName(&ofn)) << c.typed;
        const CString expected = m_dir + "\\" + c.expected;
        EXPECT_STREQ(m_buffer, expected) << c.typed;
        // The offset counts the folder and one backslash, so it points at the first letter of the
        // name.
        EXPECT_EQ(ofn.nFileOffset, m_dir.GetLength() + 1);
        // For "report.txt" the dot is at 6 and Mid(7) gives "txt": nFileExtension points past the
        // dot, not at it.
        EXPECT_STREQ(m_buffer + ofn.nFileExtension, CString(c.expected).Mid(CString(c.expected).Find('.') + 1));
        EXPECT_STREQ(title, c.expected);
        EXPECT_EQ(ofn.nFilterIndex, c.filterIndex);
        // The flag compares the result with lpstrDefExt, which is "dat". It is set for report.txt,
        // report.csv and deep.txt and clear for report.dat.
        EXPECT_EQ((ofn.Flags & OFN_EXTENSIONDIFFERENT) != 0, std::strstr(c.expected, ".dat") == nullptr) << c.typed;
        EXPECT_STREQ(caption, "Save As");
        EXPECT_EQ(CommDlgExtendedError(), 0u);
    }
}

// A program that ships its own language pack sets the process's language:
// the whole dialog speaks it, whatever the desktop speaks.
TEST_F(FileDialogTest, TheLabelsAndButtonsSpeakTheProcesssLanguage)
{
    const char* pszDesktop = std::getenv("LANG");
    const std::string strDesktop = pszDesktop != nullptr ? pszDesktop : "";
    // The desktop is made English, so Chinese labels can come from the process's language alone.
    setenv("LANG", "en_US.UTF-8", 1);
    // The language list ends with two nulls: the written one closes the entry and the literal's
    // terminator closes the list.
    ASSERT_TRUE(SetProcessPreferredUILanguages(MUI_LANGUAGE_ID, u"0404\0", nullptr));
    std::vector<std::string> texts;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        // The order of collection is the order of the expected vector below: the caption, five
        // labels and buttons, then the type and folder boxes.
        texts.push_back(request.caption.GetString());
        for (int nID : {stc4, stc3, stc2, IDOK, IDCANCEL}) {
            char text[64] = {};
            GetWindowText(GetDlgItem(request.hwnd, nID), text, sizeof(text));
            texts.push_back(text);
        }
        for (int nID : {cmb1, cmb2}) {
            char text[MAX_PATH] = {};
            GetWindowText(GetDlgItem(request.hwnd, nID), text, sizeof(text));
            texts.push_back(text);
        }
        *result = IDCANCEL;
        return true;
    });
    OPENFILENAME ofn = Ofn(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
    // The label is passed in English, and the expected text below has "Files" replaced by "檔案"
    // with the rest of the label unchanged.
    ofn.lpstrFilter = "muo Files (*.muo)\0*.muo\0";
    EXPECT_FALSE(GetOpenFileName(&ofn));
    // A null list takes the process's own choice away again; left in place, it would change the
    // labels that later tests compare.
    ASSERT_TRUE(SetProcessPreferredUILanguages(MUI_LANGUAGE_ID, nullptr, nullptr));
    if (strDesktop.empty())
        unsetenv("LANG");
    else
        setenv("LANG", strDesktop.c_str(), 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"開啟", "查詢(&I):", "檔案名稱(&N):", "檔案類型(&T):", "開啟(&O)", "取消",
                         "muo 檔案 (*.muo)", m_files.Path()}))
        << "the folder as the file system writes it";
}

TEST_F(FileDialogTest, TheListShowsFoldersAndFilteredFilesAndTypingAFolderEntersIt)
{
    OPENFILENAME ofn = Ofn(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
    int asked = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        HWND frame = request.hwnd;
        // Round one changes the filter and enters a folder, round two climbs back and picks a
        // file. A third round means OK did not end the dialog; cancelling there makes the call
        // return FALSE and the test fail rather than go on asking.
        switch (++asked) {
        case 1:
            EXPECT_EQ(ListItems(frame), (std::vector<std::string>{"[sub]", "a.txt", "b.txt"}));
            // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's click would
            // cause is sent by hand. Without it the list would keep the old filter.
            SendMessage(GetDlgItem(frame, cmb1), CB_SETCURSEL, 1, 0);
            SendMessage(frame, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE), 0);
            EXPECT_EQ(ListItems(frame), (std::vector<std::string>{"[sub]", "a.txt", "b.txt", "notes.log"}));
            // The caller's structure is updated while the dialog is still open. Combo row 1 is
            // filter 2, as rows count from 0 and filters from 1.
            EXPECT_EQ(ofn.nFilterIndex, 2u);
            // The folder on disk is "sub", so this also checks that case is ignored. The *.*
            // filter is still chosen, and inner.txt is the folder's one entry.
            Type(frame, "SUB");
            EXPECT_EQ(ListItems(frame), (std::vector<std::string>{"inner.txt"}));
            // OFN_HIDEREADONLY hides the read-only box chx1.
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(frame, chx1)));
            return false;
        case 2: {
            char folder[MAX_PATH] = {};
            SendMessage(frame, CDM_GETFOLDERPATH, sizeof(folder), reinterpret_cast<LPARAM>(folder));
            // The folder is reported in the spelling of the disk, not as "SUB" was typed.
            EXPECT_STREQ(folder, m_dir + "\\sub");
            SendMessage(frame, WM_COMMAND, MAKEWPARAM(ZUL_IDC_FOLDERUP, BN_CLICKED), 0);
            SendMessage(frame, CDM_GETFOLDERPATH, sizeof(folder), reinterpret_cast<LPARAM>(folder));
            EXPECT_STREQ(folder, m_dir);
            // A typed pattern filters the list instead of naming a file. Folders stay listed
            // whatever the pattern.
            Type(frame, "*.log");
            EXPECT_EQ(ListItems(frame), (std::vector<std::string>{"[sub]", "notes.log"}));
            // Choosing the first type again replaces the typed *.log, so the rows are [sub],
            // a.txt, b.txt and row 1 is a.txt.
            SendMessage(GetDlgItem(frame, cmb1), CB_SETCURSEL, 0, 0);
            SendMessage(frame, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE), 0);
            HWND list = GetDlgItem(frame, lst1);
            SendMessage(list, LB_SETCURSEL, 1, 0);
            // LB_SETCURSEL notifies nobody either; this message lets the dialog take the selected
            // row as its name before OK is pressed.
            SendMessage(frame, WM_COMMAND, MAKEWPARAM(lst1, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
            SendMessage(frame, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return false;
        }
        default:
            *result = IDCANCEL;
            return true;
        }
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_STREQ(m_buffer, m_dir + "\\a.txt");
}

TEST_F(FileDialogTest, FileMustExistAndOverwritePromptKeepTheDialogOpen)
{
    // dialogAsks counts the dialog's rounds: 1 when the name is accepted at once, 2 when it is
    // refused and the dialog stays. boxAnswer matters where boxCount is 1. So a.txt with a prompt
    // answered IDNO gives two rounds and FALSE, and IDYES gives one round and TRUE. The last row
    // shows that OFN_FILEMUSTEXIST does not stop a save to a new name.
    struct Case {
        bool save;
        DWORD flags;
        const char* typed;
        int boxAnswer;
        BOOL result;
        int dialogAsks;
        size_t boxCount;
    } cases[] = {
        {false, OFN_FILEMUSTEXIST, "missing.txt", IDOK, FALSE, 2, 1},
        {false, OFN_PATHMUSTEXIST, "nowhere\\x.txt", IDOK, FALSE, 2, 1},
        {true, OFN_OVERWRITEPROMPT, "a.txt", IDNO, FALSE, 2, 1},
        {true, OFN_OVERWRITEPROMPT, "a.txt", IDYES, TRUE, 1, 1},
        {true, 0, "a.txt", IDOK, TRUE, 1, 0},
        {true, OFN_FILEMUSTEXIST | OFN_OVERWRITEPROMPT, "new.txt", IDOK, TRUE, 1, 0},
    };
    for (const Case& c : cases) {
        OPENFILENAME ofn = Ofn(c.flags);
        int asked = 0;
        std::vector<CString> boxes;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            // A message box raised by the dialog comes to the same responder, in the middle of the
            // dialog's own round. The kind is tested first so that a box is neither counted as a
            // round nor typed into.
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                boxes.push_back(request.text);
                *result = c.boxAnswer;
                return true;
            }
            // The second round cancels, because typing the same name again would be refused again.
            if (++asked == 1) {
                Type(request.hwnd, c.typed);
                return false;
            }
            EXPECT_TRUE(IsWindowVisible(request.hwnd));
            *result = IDCANCEL;
            return true;
        });
        EXPECT_EQ(c.save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn), c.result) << c.typed;
        EXPECT_EQ(asked, c.dialogAsks) << c.typed;
        EXPECT_EQ(boxes.size(), c.boxCount) << c.typed;
        if (!boxes.empty()) {
            // The message opens with the bare name. In "nowhere\x.txt" the backslash is at 7, so
            // Mid(8) gives "x.txt"; with no backslash ReverseFind gives -1 and Mid(0) keeps the
            // whole name.
            EXPECT_EQ(boxes[0].Find(CString(c.typed).Mid(CString(c.typed).ReverseFind('\\') + 1)), 0) << boxes[0];
        }
        // Zero is expected for the FALSE rows too: a cancelled dialog is not an error.
        EXPECT_EQ(CommDlgExtendedError(), 0u);
    }
}

TEST_F(FileDialogTest, AMultipleSelectionGivesTheFolderThenTheNames)
{
    // CFileDialog takes its filter with bars between the parts and two at the end, where
    // OPENFILENAME uses nulls.
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST,
        "Text (*.txt)|*.txt|All files (*.*)|*.*||");
    // m_ofn may be changed between construction and DoModal, which is when the dialog reads it.
    dlg.m_ofn.lpstrInitialDir = m_dir;
    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            boxes.push_back(request.text);
            *result = IDOK;
            return true;
        }
        // Names of two folders cannot share one result; the dialog says so and stays.
        Type(request.hwnd, "\"a.txt\" \"sub\\inner.txt\"");
        EXPECT_TRUE(IsWindowVisible(request.hwnd));
        HWND list = GetDlgItem(request.hwnd, lst1);
        // Row 0 is "[sub]", so rows 1 and 2 are a.txt and b.txt.
        SendMessage(list, LB_SETSEL, TRUE, 1);
        SendMessage(list, LB_SETSEL, TRUE, 2);
        SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(lst1, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        char typed[64] = {};
        GetWindowText(GetDlgItem(request.hwnd, edt1), typed, sizeof(typed));
        EXPECT_STREQ(typed, "\"a.txt\" \"b.txt\"");
        SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return false;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // One box comes from the pair of names in two folders; the second OK, with both names in one
    // folder, must add none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Find("sub\\inner.txt"), 0) << boxes[0];
    const OPENFILENAME& ofn = dlg.m_ofn;
    // The result is the folder, a null, the names with a null after each, and one more null. Read
    // as a plain string, the buffer therefore gives just the folder.
    EXPECT_STREQ(ofn.lpstrFile, m_dir);
    EXPECT_EQ(ofn.nFileOffset, m_dir.GetLength() + 1);
    EXPECT_STREQ(ofn.lpstrFile + ofn.nFileOffset, "a.txt");
    // "a.txt" and its null take 6 characters, so the second name starts at 6 and the closing null
    // is at 12.
    EXPECT_STREQ(ofn.lpstrFile + ofn.nFileOffset + 6, "b.txt");
    EXPECT_EQ(ofn.lpstrFile[ofn.nFileOffset + 12], '\0');
    std::vector<CString> paths;
    // GetNextPathName joins the folder to the next name and moves pos on; pos becomes null after
    // the last name, which ends the loop.
    for (POSITION pos = dlg.GetStartPosition(); pos != nullptr;)
        paths.push_back(dlg.GetNextPathName(pos));
    EXPECT_EQ(paths, (std::vector<CString>{m_dir + "\\a.txt", m_dir + "\\b.txt"}));
}

TEST_F(FileDialogTest, ATooSmallBufferFailsWithTheSizeNeeded)
{
    OPENFILENAME ofn = Ofn(0);
    // Eight characters cannot hold the temporary folder's path with a name behind it.
    ofn.nMaxFile = 8;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        Type(request.hwnd, "a.txt");
        return false;
    });
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
    WORD needed = 0;
    // On this failure the buffer starts with the size needed as a WORD instead of a path. memcpy
    // reads it without treating the char array as another type.
    std::memcpy(&needed, m_buffer, sizeof(needed));
    // Seven is the backslash, the five characters of "a.txt" and the closing null.
    EXPECT_EQ(needed, m_dir.GetLength() + 7);

    // nMaxFile is still 8, so getting the structure error shows that lStructSize is tested before
    // the buffer matters.
    ofn.lStructSize = 8;
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
}

// As the picture dialog does: a template with two radios, the type list
// hidden, and a name refused once.
class CPictureDialog : public CFileDialog {
    DECLARE_DYNCREATE(CPictureDialog)
public:
    // A constructor without arguments is required, because the test builds the object through its
    // runtime class.
    CPictureDialog() : CFileDialog(FALSE, "bmp", "*.bmp", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                           "Bitmap (*.bmp)|*.bmp||")
    {
        m_ofn.Flags |= OFN_ENABLETEMPLATE;
        m_ofn.lpTemplateName = MAKEINTRESOURCE(200);
    }

    // Callbacks in the order they arrive; the test compares the whole list, so an extra, absent or
    // misplaced call fails it.
    std::vector<std::string> m_events;
    int m_refusals = 1;
    // Takes the frame's messages before it, as the picture dialog's forwarder does.
    CWnd m_frameHook;

protected:
    // This object is the child window made from the template, while the standard controls belong
    // to its parent, the frame. Looking up cmb1 in the parent therefore shows that the frame is
    // already built at this point.
    BOOL OnInitDialog() override
    {
        CFileDialog::OnInitDialog();
        CWnd* frame = GetParent();
        m_events.push_back(frame != nullptr && frame->GetDlgItem(cmb1) != nullptr ? "init in frame" : "init alone");
        m_events.push_back(m_frameHook.SubclassWindow(frame->GetSafeHwnd()) ? "frame subclassed" : "frame not subclassed");
        // HideControl and SetControlText reach into the frame; CheckDlgButton below acts on this
        // child, where radio 9506 is.
        HideControl(cmb1);
        SetControlText(stc2, "Range:");
        CheckDlgButton(9506, BST_CHECKED);
        return TRUE;
    }
    void OnInitDone() override { m_events.push_back("init done"); }
    BOOL OnFileNameOK() override
    {
        // GetFileName already gives the completed name here: "chart" arrives as "chart.bmp".
        m_events.push_back("file ok " + std::string(GetFileName().GetString()));
        // Nonzero refuses the name. The count is 1 at the first call, which refuses, and 0 at the
        // second, which accepts.
        return m_refusals-- > 0;
    }
};

IMPLEMENT_DYNCREATE(CPictureDialog, CFileDialog)

TEST_F(FileDialogTest, ASubclassWithACustomTemplateSeesTheFrameAndCanRefuseAName)
{
    // CreateObject returns a new object that the caller owns, so the unique_ptr takes it over.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CPictureDialog)->CreateObject());
    CPictureDialog* dlg = dynamic_cast<CPictureDialog*>(made.get());
    ASSERT_NE(dlg, nullptr);
    dlg->m_ofn.lpstrInitialDir = m_dir;
    int asked = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        HWND frame = request.hwnd;
        HWND child = dlg->m_hWnd;
        if (++asked == 1) {
            EXPECT_EQ(GetParent(child), frame);
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(frame, cmb1)));
            char label[32] = {};
            GetWindowText(GetDlgItem(frame, stc2), label, sizeof(label));
            EXPECT_STREQ(label, "Range:");
            EXPECT_NE(GetDlgItem(child, 9505), nullptr);
            EXPECT_EQ(SendMessage(GetDlgItem(child, 9506), BM_GETCHECK, 0, 0), BST_CHECKED);
            RECT childRect, okRect;
            GetWindowRect(child, &childRect);
            GetWindowRect(GetDlgItem(frame, IDOK), &okRect);
            // The template's child has to lie below the OK button rather than cover the standard
            // controls.
            EXPECT_GE(childRect.top, okRect.bottom);
        }
        // The same name is typed in both rounds: the first is refused by OnFileNameOK, the second
        // accepted, hence two rounds and two "file ok" events.
        Type(frame, "chart");
        return false;
    });
    ASSERT_EQ(dlg->DoModal(), IDOK);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dlg->m_events,
        (std::vector<std::string>{"init in frame", "frame subclassed", "init done", "file ok chart.bmp", "file ok chart.bmp"}));
    // The hook object outlives the frame, and must have let go of the window once that was
    // destroyed.
    EXPECT_EQ(dlg->m_frameHook.m_hWnd, nullptr);
    EXPECT_STREQ(dlg->GetPathName(), m_dir + "\\chart.bmp");
    EXPECT_STREQ(dlg->GetFileExt(), "bmp");
    EXPECT_STREQ(dlg->GetFileTitle(), "chart");
    EXPECT_STREQ(dlg->GetFolderPath(), m_dir);
    EXPECT_EQ(dlg->m_hWnd, nullptr);
}

// Filled in by RefuseOnce, which receives its address through lCustData. It has to live until the
// dialog call returns.
struct HookLog {
    bool initialised = false;
    HWND frame = nullptr;
    int fileOks = 0;
};

// The hook runs for a child of the dialog, so the frame is known from the sender of a notification
// and not from hwnd. Messages it returns FALSE for keep their default handling.
UINT_PTR CALLBACK RefuseOnce(HWND hwnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* ofn = reinterpret_cast<OPENFILENAME*>(lParam);
        auto* log = reinterpret_cast<HookLog*>(ofn->lCustData);
        log->initialised = true;
        // WM_INITDIALOG brings the OPENFILENAME in lParam; the log's address is kept in the window
        // so that later messages can find it.
        SetWindowLongPtr(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(log));
        return TRUE;
    }
    auto* log = reinterpret_cast<HookLog*>(GetWindowLongPtr(hwnd, DWLP_USER));
    // The slot is still null for a message that arrives before WM_INITDIALOG.
    if (message == WM_NOTIFY && log != nullptr) {
        const OFNOTIFY* notice = reinterpret_cast<const OFNOTIFY*>(lParam);
        log->frame = notice->hdr.hwndFrom;
        // The count goes up just for CDN_FILEOK, since && stops at other codes. It is 1 on the
        // first OK, which is refused, and 2 on the second, which passes.
        if (notice->hdr.code == CDN_FILEOK && ++log->fileOks == 1) {
            // A dialog procedure hands back a notification's result through DWLP_MSGRESULT and
            // returns TRUE to say that it is set; nonzero refuses the name.
            SetWindowLongPtr(hwnd, DWLP_MSGRESULT, 1);
            return TRUE;
        }
    }
    return FALSE;
}

TEST_F(FileDialogTest, AHookGetsInitDialogAndCanRefuseTheName)
{
    HookLog log;
    OPENFILENAME ofn = Ofn(OFN_ENABLEHOOK);
    ofn.lpfnHook = RefuseOnce;
    ofn.lCustData = reinterpret_cast<LPARAM>(&log);
    HWND frame = nullptr;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        frame = request.hwnd;
        Type(request.hwnd, "b.txt");
        return false;
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_TRUE(log.initialised);
    EXPECT_EQ(log.fileOks, 2);
    EXPECT_EQ(log.frame, frame);
    EXPECT_STREQ(m_buffer, m_dir + "\\b.txt");
}

// A document whose whole content is one string, enough for DoSave to have something to write.
class CNoteDoc : public CDocument {
    DECLARE_DYNCREATE(CNoteDoc)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_text;
        else
            ar >> m_text;
    }
    CString m_text;
};

IMPLEMENT_DYNCREATE(CNoteDoc, CDocument)

class CNoteView : public CView {
    DECLARE_DYNCREATE(CNoteView)
public:
    void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(CNoteView, CView)

class CNoteApp : public CWinApp {
public:
    CNoteApp() : CWinApp("ZulFileDialogTest") {}
    // Notes the path and opens nothing, so the test sees what OnFileOpen passes on without needing
    // a frame or a view.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override
    {
        m_opened.push_back(lpszFileName);
        return nullptr;
    }
    std::vector<CString> m_opened;
};

TEST_F(FileDialogTest, SaveAsAsksWithTheTemplatesFilterAndRenamesTheDocument)
{
    // Without OFN_NOCHANGEDIR the dialog moves the current folder, as on Windows.
    char before[MAX_PATH] = {};
    ASSERT_GT(GetCurrentDirectory(MAX_PATH, before), 0u);
    CNoteApp app;
    auto* pTemplate = new CMultiDocTemplate(300, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CNoteView));
    app.AddDocTemplate(pTemplate);
    CNoteDoc doc;
    // The document is on the stack, so the framework must not delete it when it closes.
    doc.m_bAutoDelete = FALSE;
    pTemplate->AddDocument(&doc);
    doc.m_text = "2330";
    doc.SetTitle("Untitled");
    std::vector<std::string> types;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        // The responder serves both dialogs, so the list is emptied each round and holds the types
        // of the latest one.
        types.clear();
        HWND combo = GetDlgItem(request.hwnd, cmb1);
        for (int i = 0; i < SendMessage(combo, CB_GETCOUNT, 0, 0); ++i) {
            char text[64] = {};
            SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            types.push_back(text);
        }
        char typed[64] = {};
        GetWindowText(GetDlgItem(request.hwnd, edt1), typed, sizeof(typed));
        const bool saving = request.caption == "Save As";
        EXPECT_STREQ(typed, saving ? "Untitled" : "");
        // "\week" has no extension, and the saved week.note gets it from the template string. The
        // full path makes the starting folder irrelevant.
        Type(request.hwnd, (m_dir + (saving ? "\\week" : "\\a.txt")).GetString());
        return false;
    });
    // A null path makes DoSave ask for one; the answer then becomes the document's path and its
    // title.
    ASSERT_TRUE(doc.DoSave(nullptr));
    EXPECT_EQ(types, (std::vector<std::string>{"Note files (*.note)", "All Files (*.*)"}));
    EXPECT_STREQ(doc.GetPathName(), m_dir + "\\week.note");
    EXPECT_STREQ(doc.GetTitle(), "week.note");
    EXPECT_TRUE(std::filesystem::exists(m_files.File("week.note")));

    app.OnFileOpen();
    EXPECT_EQ(app.m_opened, (std::vector<CString>{m_dir + "\\a.txt"}));
    char now[MAX_PATH] = {};
    GetCurrentDirectory(MAX_PATH, now);
    EXPECT_STREQ(now, m_dir);
    SetCurrentDirectory(before);
    // doc is destroyed before app, so it is taken out of the template first; otherwise the
    // template would hold a pointer to a dead object.
    pTemplate->RemoveDocument(&doc);
}

} // namespace
