/*
 * Runs the folder list against real files in a temporary home and checks both what it shows and
 * what it does to the disk. The fixture lays out the files, shows the list and collects the codes
 * that the list sends to its owner. Message boxes and prompts are answered by a responder that a
 * test sets up before the call that raises them. The tests cover order and navigation, staying
 * under the root, changing files, filtering by content and multiple selection.
 */
#include "outside/muUI/MUFolderListCtrl.h"

#include "outside/muCommon/muCommon.h"
#include "platform/mfc.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A folder of two pages, a note and a sub-folder, shown from its root.
// The control's prompt and texts come from the language pack, the name
// check's message through the program's message box.
class MUFolderListCtrlTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // Static, so the table's address stays valid after SetUp returns, until TearDown takes the
        // table back.
        static const MU_WINDOW_CALLS kCalls = {::MessageBox, nullptr, nullptr};
        muSetWindowCalls(&kCalls);
        // ZUL_HOME is read after the base SetUp and must be set by then, since a std::string
        // cannot be made from a null pointer.
        m_strRoot = (std::string(getenv("ZUL_HOME")) + "/Page").c_str();
        std::filesystem::create_directories(Native("Page/Sub"));
        // Each temporary stream closes at the end of its statement, so the files are complete on
        // disk before the list reads the folder.
        std::ofstream(Native("Page/Beta.mup")) << "b";
        std::ofstream(Native("Page/alpha.MUP")) << "a";
        std::ofstream(Native("Page/note.txt")) << "n";
        std::filesystem::create_directories(Native("Outside"));
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 300, 200), &m_parent, 1202));
        // The callback captures nothing and finds the vector through the user pointer, so m_codes
        // has to live as long as the list may notify.
        m_list.SetNotifyProc(
            [](CMUFolderListCtrl*, int nCode, LPARAM, void* pUser) -> LRESULT {
                static_cast<std::vector<int>*>(pUser)->push_back(nCode);
                return 0;
            },
            &m_codes);
        // Starts with the low eight bits of the operation mask set; a later test narrows it to
        // show that a missing operation is refused.
        m_list.SetOp(0xFF);
        ASSERT_TRUE(m_list.Show(m_strRoot, m_strRoot, "mup", TRUE, "beta"));
    }
    void TearDown() override
    {
        // Destroying the parent destroys the list with it, as it is a child window.
        m_parent.DestroyWindow();
        muSetWindowCalls(nullptr);
        CLanguagePackDesktop::TearDown();
    }
    static std::string Native(const std::string& strRelative) { return std::string(getenv("ZUL_HOME")) + "/" + strRelative; }
    // Reads items until GetItemInfo finds no more, and marks a folder with a leading "[" so that
    // one comparison covers kind, name and order.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        MUFOLDER_ITEMINFO info;
        for (int i = 0; m_list.GetItemInfo(i, info); ++i)
            names.push_back(std::string(info.bFolder ? "[" : "") + info.strName.GetString());
        return names;
    }

    CString m_strRoot;
    CWnd m_parent;
    CMUFolderListCtrl m_list;
    std::vector<int> m_codes;
};

} // namespace

TEST_F(MUFolderListCtrlTest, ListsFoldersFirstThenTheFilesOfItsTypeByName)
{
    // The order ignores case: by character code "Beta" would come before "alpha". The ending
    // matches in either case too, and note.txt is left out.
    EXPECT_EQ(Names(), (std::vector<std::string>{"[Sub", "alpha", "Beta"}));
    MUFOLDER_ITEMINFO info;
    ASSERT_TRUE(m_list.GetCurSelInfo(info)) << "the name to select is selected";
    EXPECT_STREQ(info.strPath, m_strRoot + "\\Beta.mup");
    EXPECT_FALSE(info.bFolder);
    EXPECT_FALSE(m_list.CanMoveUp()) << "the root is as high as it goes";

    ASSERT_TRUE(m_list.SelectItem(0));
    CRect rect;
    m_list.GetItemRect(0, &rect, LVIR_BOUNDS);
    // The double click is aimed 30 pixels into the row and at half its height, using the row's own
    // rectangle.
    Click(m_list.m_hWnd, rect.left + 30, rect.CenterPoint().y, WM_LBUTTONDBLCLK);
    PumpUntilIdle();
    EXPECT_STREQ(m_list.GetCurrentFolderName(), m_strRoot + "\\Sub") << "a double click enters a folder";
    EXPECT_NE(std::find(m_codes.begin(), m_codes.end(), MUFOLDER_NOTIFY_FOLDER), m_codes.end());
    EXPECT_TRUE(m_list.CanMoveUp());
    ASSERT_TRUE(m_list.MoveUp());
    EXPECT_STREQ(m_list.GetCurrentFolderName(), m_strRoot);
    ASSERT_TRUE(m_list.GetCurSelInfo(info));
    EXPECT_STREQ(info.strName, "Sub") << "the folder left stays selected";
}

TEST_F(MUFolderListCtrlTest, NeverLeavesItsRoot)
{
    const CString strOutside = (Native("Outside")).c_str();
    // Slashes of either kind and other letter case still count as under the root. Climbing out
    // with ".." does not, nor does a folder whose name merely begins like the root's, such as
    // PageExtra.
    struct Case {
        CString strPath;
        BOOL bUnder;
    } const cases[] = {
        {m_strRoot, TRUE},
        {m_strRoot + "\\Sub", TRUE},
        {m_strRoot + "/sub", TRUE},
        {m_strRoot + "\\Sub\\..\\..\\Outside", FALSE},
        {m_strRoot + "\\..", FALSE},
        {m_strRoot + "Extra", FALSE},
        {strOutside, FALSE},
        {"", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMUFolderListCtrl::IsPathUnder(c.strPath, m_strRoot), c.bUnder) << c.strPath.GetString();
    // Outside is a real folder, so this refusal cannot come from the target not existing.
    EXPECT_FALSE(m_list.MoveTo(m_strRoot + "\\.."));
    EXPECT_FALSE(m_list.MoveTo(strOutside));
    EXPECT_STREQ(m_list.GetCurrentFolderName(), m_strRoot);
    m_list.Show(m_strRoot, strOutside, "mup", TRUE, "");
    EXPECT_STREQ(m_list.GetCurrentFolderName(), m_strRoot) << "a start outside the root shows the root";

    // Names that reach out of the folder are refused before anything moves.
    int nBoxes = 0;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        ++nBoxes;
        *pResult = IDOK;
        return true;
    });
    const int nBeta = m_list.GetSpecifiedIndex("beta");
    // The names try a parent step with each kind of slash, a drive prefix and the bare parent.
    // Each is given to both rename and new folder, and every refusal shows one box, which makes 8.
    for (const char* pszName : {"..\\Escaped", "../Escaped", "C:Escaped", ".."}) {
        EXPECT_FALSE(m_list.RenameItem(nBeta, pszName)) << pszName;
        EXPECT_FALSE(m_list.DoUINewFolder(pszName)) << pszName;
    }
    EXPECT_EQ(nBoxes, 8);
    EXPECT_TRUE(std::filesystem::exists(Native("Page/Beta.mup")));
    EXPECT_TRUE(std::filesystem::is_empty(Native("Outside")));
}

TEST_F(MUFolderListCtrlTest, RenamesDeletesAndMakesFoldersAsAskedAndTellsItsOwner)
{
    // One answer for each message box, in order: OK for the taken name, No for the first delete,
    // Yes for the second. The number must match the boxes raised, because the responder takes the
    // front without checking for an empty list.
    std::vector<INT_PTR> answers = {IDOK, IDNO, IDYES};
    // The boxes are titled as the window the list lies in.
    m_parent.SetWindowText("Pages");
    std::vector<std::string> captions;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        // The new folder prompt is a dialog, not a message box. It is filled in and confirmed here
        // through its own controls, and uses up none of the answers.
        if (request.kind == ZUL_MODAL_DIALOG) {
            ::SetWindowText(::GetDlgItem(request.hwnd, MUUI_IDC_PROMPTNAME), "Made");
            ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            return false;
        }
        captions.push_back(request.caption.GetString());
        *pResult = answers.front();
        answers.erase(answers.begin());
        return true;
    });
    // The new name is given without an ending, and the file gets ".mup" although the old one ended
    // in ".MUP".
    EXPECT_TRUE(m_list.RenameItem(m_list.GetSpecifiedIndex("alpha"), "Gamma"));
    EXPECT_TRUE(std::filesystem::exists(Native("Page/Gamma.mup")));
    EXPECT_FALSE(m_list.RenameItem(m_list.GetSpecifiedIndex("Gamma"), "Beta")) << "a taken name";
    // Drops the codes sent for the rename, so the count of 2 below stands for the one delete that
    // went through and the new folder.
    m_codes.clear();
    EXPECT_FALSE(m_list.DoDeleteItem(m_list.GetSpecifiedIndex("Gamma"))) << "No keeps it";
    EXPECT_TRUE(m_list.DoDeleteItem(m_list.GetSpecifiedIndex("Gamma")));
    EXPECT_FALSE(std::filesystem::exists(Native("Page/Gamma.mup")));
    EXPECT_TRUE(m_list.DoUINewFolder(CString()));
    EXPECT_TRUE(std::filesystem::is_directory(Native("Page/Made")));
    EXPECT_EQ(Names(), (std::vector<std::string>{"[Made", "[Sub", "Beta"}));
    EXPECT_EQ(std::count(m_codes.begin(), m_codes.end(), MUFOLDER_NOTIFY_CHANGED), 2);
    // Three boxes in all: the successful rename asked nothing.
    EXPECT_EQ(captions, (std::vector<std::string>(3, "Pages")));

    // From here only deleting is allowed, so making and renaming must both fail.
    m_list.SetOp(MUFOLDER_OP_DELETE);
    EXPECT_FALSE(m_list.DoUINewFolder("Other")) << "an operation the mask leaves out";
    EXPECT_FALSE(m_list.DoUIRenameItem(0));
}

TEST_F(MUFolderListCtrlTest, ThePageFilterListsOnlyWhatPagesCanBeReadFrom)
{
    std::filesystem::create_directories(Native("Page/Links"));
    const std::pair<const char*, const char*> files[] = {
        {"Doc", "<Page Version=\"100\"/>"},
        {"ToPage", "<Link Version=\"100\"><Param Url=\"PAGE://[ZUL.USER]\\Page\\a.mup\"/></Link>"},
        {"ToModule", "<Link Version=\"100\"><Param Url=\"module://5?1\"/></Link>"},
        {"ToWeb", "<Link Version=\"100\"><Param Url=\"http://host/page://\"/></Link>"},
        {"NoUrl", "<Link Version=\"100\"/>"},
        {"Broken", "<Link"},
    };
    for (const auto& [pszName, pszText] : files)
        std::ofstream(Native(std::string("Page/Links/") + pszName + ".mul")) << pszText;
    m_list.Show(m_strRoot, m_strRoot + "\\Links", "mul", TRUE, "");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Broken", "Doc", "NoUrl", "ToModule", "ToPage", "ToWeb"}));
    m_list.SetFilterType(MUFOLDER_FILTER_PAGES);
    // Reads the folder again so that the names below are those the new filter lets through.
    m_list.Refresh(-1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Doc", "ToPage"}));
}

TEST_F(MUFolderListCtrlTest, TheMultipleStyleGivesEverySelectedItemInListOrder)
{
    // Sends the messages itself so that wParam can carry MK_CONTROL, which makes the click add to
    // the selection.
    auto ctrlClick = [this](int nItem) {
        CRect rect;
        m_list.GetItemRect(nItem, &rect, LVIR_BOUNDS);
        const LPARAM lPoint = MAKELPARAM(rect.left + 30, rect.CenterPoint().y);
        ::SendMessage(m_list.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, lPoint);
        ::SendMessage(m_list.m_hWnd, WM_LBUTTONUP, MK_CONTROL, lPoint);
    };
    auto selectedPaths = [this]() {
        std::vector<MUFOLDER_ITEMINFO> infos;
        EXPECT_TRUE(m_list.GetSelectedInfos(infos));
        std::vector<std::string> paths;
        for (const MUFOLDER_ITEMINFO& info : infos)
            paths.push_back(info.strPath.GetString());
        return paths;
    };
    m_list.SetMultiStyle(TRUE);
    // Beta is already selected from SetUp. Sub is clicked later but stands first in the result, as
    // the order is that of the list and not of the clicks.
    ctrlClick(0);
    EXPECT_EQ(selectedPaths(),
        (std::vector<std::string>{(m_strRoot + "\\Sub").GetString(), (m_strRoot + "\\Beta.mup").GetString()}));

    m_list.SetMultiStyle(FALSE);
    // The same click with Ctrl now replaces the selection, since the list holds only one.
    ctrlClick(1);
    EXPECT_EQ(selectedPaths(), (std::vector<std::string>{(m_strRoot + "\\alpha.MUP").GetString()}))
        << "a single-selection list keeps one";
}
