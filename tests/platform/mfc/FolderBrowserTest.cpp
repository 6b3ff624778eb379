/*
 * Runs SHBrowseForFolder on a small folder tree and checks the id list it returns. The browse
 * callback chooses the starting folder when the dialog reports that it is ready, and logs each
 * selection change. The modal responder then presses OK or cancels, and the id list is turned back
 * into a path for comparison. Id lists that a test receives are freed by the test.
 */
#include "platform/mfc/FolderBrowser.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/TreeViewControl.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/MessageBox.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Shared by the test and StartIn through BROWSEINFO's lParam: start goes in, the other two come
// out.
struct CallbackLog {
    CString start;
    std::vector<CString> changes;
    BOOL selected = FALSE;
};

// The selection can be set from BFFM_INITIALIZED on, when the tree exists.
int CALLBACK StartIn(HWND hwnd, UINT message, LPARAM lParam, LPARAM data)
{
    auto* log = reinterpret_cast<CallbackLog*>(data);
    if (message == BFFM_INITIALIZED) {
        // TRUE in wParam says that lParam is a path string rather than an id list. The answer
        // tells whether the folder was found under the root.
        log->selected = static_cast<BOOL>(
            SendMessage(hwnd, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(log->start.GetString())));
    } else if (message == BFFM_SELCHANGED) {
        char path[MAX_PATH] = {};
        // The id list belongs to the dialog here, so its path is copied out at once.
        SHGetPathFromIDList(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam), path);
        log->changes.push_back(path);
    }
    return 0;
}

class FolderBrowserTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        std::filesystem::create_directories(m_folder.File("Quotes/2024"));
        std::filesystem::create_directories(m_folder.File("Trades"));
        std::ofstream(m_folder.File("readme.txt")) << "x";
        m_root = ZulWindowsPath(m_folder.Path());
    }

    // Walks from the first child through its siblings, giving the names in tree order; a parent
    // without children gives an empty vector.
    std::vector<std::string> Children(HWND tree, HTREEITEM parent)
    {
        std::vector<std::string> names;
        for (auto item = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
             item != nullptr;
             item = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
            char text[MAX_PATH] = {};
            TVITEM info = {};
            // TVIF_HANDLE says which item is meant and TVIF_TEXT asks for its text, which is
            // written to the buffer given below.
            info.mask = TVIF_TEXT | TVIF_HANDLE;
            info.hItem = item;
            info.pszText = text;
            info.cchTextMax = MAX_PATH;
            SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&info));
            names.push_back(text);
        }
        return names;
    }

    zultest::CTempFolder m_folder;
    CString m_root;
};

TEST_F(FolderBrowserTest, TheCallbackStartsInAFolderAndOkReturnsItsIdList)
{
    CallbackLog log;
    // Lower case on purpose, as the folder was created as "Quotes".
    log.start = m_root + "\\quotes\\2024";
    char name[MAX_PATH] = {};
    PIDLIST_ABSOLUTE root = ILCreateFromPath(m_root);
    ASSERT_NE(root, nullptr);
    BROWSEINFO bi = {};
    bi.pidlRoot = root;
    bi.pszDisplayName = name;
    bi.lpszTitle = "Export to:";
    bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    bi.lpfn = StartIn;
    bi.lParam = reinterpret_cast<LPARAM>(&log);
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        HWND tree = GetDlgItem(request.hwnd, ZUL_IDC_FOLDERTREE);
        auto top = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
        // readme.txt lies beside the two folders and must not appear.
        EXPECT_EQ(Children(tree, top), (std::vector<std::string>{"Quotes", "Trades"}));
        SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return false;
    });
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolder(&bi);
    ILFree(root);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(log.selected);
    char path[MAX_PATH] = {};
    ASSERT_TRUE(SHGetPathFromIDList(chosen, path));
    // The returned id list belongs to the caller, and is freed once the path has been taken from
    // it.
    CoTaskMemFree(chosen);
    // The disk's spelling, whatever the caller typed.
    EXPECT_STREQ(path, m_root + "\\Quotes\\2024");
    EXPECT_STREQ(name, "2024");
    ASSERT_FALSE(log.changes.empty());
    EXPECT_EQ(log.changes.back(), m_root + "\\Quotes\\2024");
}

TEST_F(FolderBrowserTest, CancelAndAFolderOutsideTheRootGiveNothing)
{
    CallbackLog log;
    // This path is not below the root, so the selection request must fail and log.selected stay
    // FALSE.
    log.start = "\\nowhere\\at\\all";
    PIDLIST_ABSOLUTE root = ILCreateFromPath(m_root);
    BROWSEINFO bi = {};
    bi.pidlRoot = root;
    bi.lpfn = StartIn;
    bi.lParam = reinterpret_cast<LPARAM>(&log);
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* result) {
        *result = IDCANCEL;
        return true;
    });
    EXPECT_EQ(SHBrowseForFolder(&bi), nullptr);
    EXPECT_FALSE(log.selected);
    ILFree(root);
    // A file is refused: this implementation makes id lists for folders.
    EXPECT_EQ(ILCreateFromPath((m_root + "\\readme.txt").GetString()), nullptr);
    char path[MAX_PATH] = "old";
    // On failure the old text has to be cleared, so a caller that ignores the result does not read
    // a stale path.
    EXPECT_FALSE(SHGetPathFromIDList(nullptr, path));
    EXPECT_STREQ(path, "");
}

} // namespace
