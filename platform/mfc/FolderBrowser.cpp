#include "platform/mfc/FolderBrowser.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/StaticControl.h"
#include "platform/controls/TreeViewControl.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FindFile.h"
#include "platform/core/PathMap.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/CommonDialogFrame.h"
#include "platform/mfc/CommonDialogLabels.h"
#include "platform/mfc/DialogNavigation.h"
#include "platform/user/MessageBox.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Paint.h"
#include "platform/user/StandardLabels.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

const char kBrowserClass[] = "ZulFolderBrowser";
constexpr int kWidth = 320;
constexpr int kHeight = 360;

struct CBrowseState {
    LPBROWSEINFO bi = nullptr;
    CModalLoop* loop = nullptr;
    HWND frame = nullptr;
    HWND tree = nullptr;
    HFONT font = nullptr;
    // The folder of each tree item, by the index its lParam holds.
    std::deque<CString> folders;
    std::set<LPARAM> filled;
    CString chosen;
    bool accepted = false;
};

CBrowseState* StateOf(HWND hwnd)
{
    return reinterpret_cast<CBrowseState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

PIDLIST_ABSOLUTE MakeIdList(const CString& path)
{
    const size_t length = static_cast<size_t>(path.GetLength()) + 1;
    const size_t size = sizeof(USHORT) + length + sizeof(USHORT);
    auto* bytes = static_cast<BYTE*>(CoTaskMemAlloc(size));
    if (bytes == nullptr)
        return nullptr;
    const USHORT cb = static_cast<USHORT>(sizeof(USHORT) + length);
    std::memcpy(bytes, &cb, sizeof(cb));
    std::memcpy(bytes + sizeof(USHORT), path.GetString(), length);
    const USHORT end = 0;
    std::memcpy(bytes + cb, &end, sizeof(end));
    return reinterpret_cast<PIDLIST_ABSOLUTE>(bytes);
}

CString PathOf(PCIDLIST_ABSOLUTE pidl)
{
    if (pidl == nullptr)
        return CString();
    USHORT cb = 0;
    std::memcpy(&cb, pidl, sizeof(cb));
    if (cb <= sizeof(USHORT))
        return CString();
    const char* text = reinterpret_cast<const char*>(pidl) + sizeof(USHORT);
    return CString(std::string(text, std::strlen(text)).c_str());
}

std::vector<CString> Subfolders(const CString& folder)
{
    std::vector<CString> names;
    WIN32_FIND_DATA data = {};
    HANDLE find = FindFirstFile(folder == "\\" ? CString("\\*") : folder + "\\*", &data);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && data.cFileName[0] != '.')
            names.push_back(data.cFileName);
    } while (FindNextFile(find, &data));
    FindClose(find);
    std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    return names;
}

CString Join(const CString& folder, const CString& name)
{
    return folder == "\\" ? "\\" + name : folder + "\\" + name;
}

HTREEITEM Insert(CBrowseState& state, HTREEITEM parent, const CString& text, const CString& folder)
{
    state.folders.push_back(folder);
    TVINSERTSTRUCT insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = const_cast<LPSTR>(text.GetString());
    insert.item.lParam = static_cast<LPARAM>(state.folders.size() - 1);
    insert.item.cChildren = Subfolders(folder).empty() ? 0 : 1;
    return reinterpret_cast<HTREEITEM>(SendMessage(state.tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&insert)));
}

LPARAM ParamOf(const CBrowseState& state, HTREEITEM item)
{
    TVITEM info = {};
    info.mask = TVIF_PARAM | TVIF_HANDLE;
    info.hItem = item;
    if (!SendMessage(state.tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&info)))
        return -1;
    return info.lParam;
}

void Fill(CBrowseState& state, HTREEITEM item)
{
    const LPARAM index = ParamOf(state, item);
    if (index < 0 || static_cast<size_t>(index) >= state.folders.size() || !state.filled.insert(index).second)
        return;
    const CString folder = state.folders[static_cast<size_t>(index)];
    for (const CString& name : Subfolders(folder))
        Insert(state, item, name, Join(folder, name));
}

CString ItemName(const CBrowseState& state, HTREEITEM item)
{
    char text[MAX_PATH] = {};
    TVITEM info = {};
    info.mask = TVIF_TEXT | TVIF_HANDLE;
    info.hItem = item;
    info.pszText = text;
    info.cchTextMax = MAX_PATH;
    SendMessage(state.tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&info));
    return text;
}

// Opens the tree down to PATH and selects it; false when it is no folder under the root.
bool SelectPath(CBrowseState& state, const CString& path)
{
    HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessage(state.tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    if (item == nullptr)
        return false;
    const CString root = state.folders.front();
    const CString target = ZulCollapsedPath(ZulWindowsPath(ZulNativePath(ZulCollapsedPath(path))));
    const CString prefix = root == "\\" ? root : root + "\\";
    if (target.CompareNoCase(root) != 0 && target.Left(prefix.GetLength()).CompareNoCase(prefix) != 0)
        return false;
    CString rest = target.CompareNoCase(root) == 0 ? CString() : target.Mid(prefix.GetLength());
    while (!rest.IsEmpty()) {
        int cut = rest.Find('\\');
        CString name = cut < 0 ? rest : rest.Left(cut);
        rest = cut < 0 ? CString() : rest.Mid(cut + 1);
        SendMessage(state.tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
        Fill(state, item);
        HTREEITEM child = reinterpret_cast<HTREEITEM>(SendMessage(state.tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
        while (child != nullptr && ItemName(state, child).CompareNoCase(name) != 0)
            child = reinterpret_cast<HTREEITEM>(SendMessage(state.tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child)));
        if (child == nullptr)
            return false;
        item = child;
    }
    SendMessage(state.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    SendMessage(state.tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    return true;
}

CString SelectedFolder(const CBrowseState& state)
{
    HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessage(state.tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    const LPARAM index = item != nullptr ? ParamOf(state, item) : -1;
    return index >= 0 && static_cast<size_t>(index) < state.folders.size() ? state.folders[static_cast<size_t>(index)]
                                                                           : CString();
}

void Tell(CBrowseState& state, UINT message, LPARAM lParam)
{
    if (state.bi->lpfn != nullptr)
        state.bi->lpfn(state.frame, message, lParam, state.bi->lParam);
}

void Finish(CBrowseState& state, bool accepted)
{
    if (accepted) {
        state.chosen = SelectedFolder(state);
        if (state.chosen.IsEmpty())
            return;
    }
    state.accepted = accepted;
    if (state.loop != nullptr)
        state.loop->End(accepted ? IDOK : IDCANCEL);
}

LRESULT OnNotify(CBrowseState& state, const NMHDR* header)
{
    if (header == nullptr || header->hwndFrom != state.tree)
        return 0;
    const auto* notice = reinterpret_cast<const NMTREEVIEW*>(header);
    if (header->code == TVN_ITEMEXPANDING && (notice->action & TVE_EXPAND) != 0) {
        Fill(state, notice->itemNew.hItem);
    } else if (header->code == TVN_SELCHANGED) {
        const LPARAM index = notice->itemNew.lParam;
        if (index >= 0 && static_cast<size_t>(index) < state.folders.size()) {
            PIDLIST_ABSOLUTE pidl = MakeIdList(state.folders[static_cast<size_t>(index)]);
            Tell(state, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(pidl));
            CoTaskMemFree(pidl);
        }
    }
    return 0;
}

LRESULT CALLBACK BrowserProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CBrowseState* state = StateOf(hwnd);
    if (state == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    case WM_NOTIFY:
        return OnNotify(*state, reinterpret_cast<const NMHDR*>(lParam));
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED)
            Finish(*state, true);
        else if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == BN_CLICKED)
            Finish(*state, false);
        return 0;
    case BFFM_SETSELECTION:
        if (lParam == 0)
            return FALSE;
        return SelectPath(*state, wParam != 0 ? CString(reinterpret_cast<LPCSTR>(lParam))
                                               : PathOf(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam)));
    case BFFM_ENABLEOK:
        EnableWindow(GetDlgItem(hwnd, IDOK), lParam != 0);
        return 0;
    case BFFM_SETSTATUSTEXT:
        SetWindowText(GetDlgItem(hwnd, ZUL_IDC_FOLDERSTATUS), reinterpret_cast<LPCSTR>(lParam));
        return 0;
    case DM_GETDEFID:
        return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CLOSE:
        Finish(*state, false);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void RegisterBrowserClass()
{
    ZulRegisterCommonDialogClass(kBrowserClass, BrowserProc);
}

HWND Add(CBrowseState& state, LPCTSTR cls, LPCTSTR text, int id, DWORD style, int x, int y, int cx, int cy)
{
    return ZulAddCommonDialogControl(state.frame, state.font, cls, text, id, style, x, y, cx, cy);
}

} // namespace

PIDLIST_ABSOLUTE SHBrowseForFolder(LPBROWSEINFO lpbi)
{
    if (lpbi == nullptr || (lpbi->hwndOwner != nullptr && !IsWindow(lpbi->hwndOwner))) {
        std::fprintf(stderr, "SHBrowseForFolder: no structure, or an owner that is no window\n");
        return nullptr;
    }
    const CString root = lpbi->pidlRoot != nullptr ? PathOf(lpbi->pidlRoot) : CString("\\");
    if (root.IsEmpty() || !PathIsDirectory(root)) {
        std::fprintf(stderr, "SHBrowseForFolder: the root is no folder\n");
        return nullptr;
    }
    RegisterBrowserClass();
    CBrowseState state;
    state.bi = lpbi;
    state.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

    HWND owner = lpbi->hwndOwner != nullptr ? GetAncestor(lpbi->hwndOwner, GA_ROOT) : nullptr;
    const char* caption = ZulCommonDialogText(ZulDialogText::BrowseTitle);
    state.frame = ZulCreateCommonDialogFrame(kBrowserClass, caption, owner, kWidth, kHeight, &state);
    if (state.frame == nullptr)
        return nullptr;
    Add(state, "Static", lpbi->lpszTitle != nullptr ? lpbi->lpszTitle : "", ZUL_IDC_FOLDERTITLE, SS_LEFT, 10, 8, 300, 32);
    int treeTop = 44;
    if ((lpbi->ulFlags & BIF_STATUSTEXT) != 0) {
        Add(state, "Static", "", ZUL_IDC_FOLDERSTATUS, SS_LEFT, 10, 44, 300, 18);
        treeTop = 64;
    }
    state.tree = Add(state, WC_TREEVIEW, "", ZUL_IDC_FOLDERTREE,
        WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 10, treeTop, 300,
        312 - treeTop);
    Add(state, "Button", ZulStandardLabel(IDOK), IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 148, 322, 78, 26);
    Add(state, "Button", ZulStandardLabel(IDCANCEL), IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 232, 322, 78, 26);
    HTREEITEM top = Insert(state, TVI_ROOT, root, root);
    SendMessage(state.tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(top));
    Fill(state, top);
    SendMessage(state.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(top));
    Tell(state, BFFM_INITIALIZED, 0);

    ZulRunCommonDialog(state.frame, owner, caption, state.tree, state.loop);
    if (!state.accepted)
        return nullptr;
    if (lpbi->pszDisplayName != nullptr) {
        int cut = state.chosen.ReverseFind('\\');
        CString name = state.chosen == "\\" ? state.chosen : state.chosen.Mid(cut + 1);
        std::strncpy(lpbi->pszDisplayName, name, MAX_PATH - 1);
        lpbi->pszDisplayName[MAX_PATH - 1] = '\0';
    }
    return MakeIdList(state.chosen);
}

BOOL SHGetPathFromIDList(PCIDLIST_ABSOLUTE pidl, LPSTR pszPath)
{
    if (pszPath == nullptr)
        return FALSE;
    CString path = PathOf(pidl);
    if (path.IsEmpty() || path.GetLength() >= MAX_PATH) {
        pszPath[0] = '\0';
        return FALSE;
    }
    std::memcpy(pszPath, path.GetString(), static_cast<size_t>(path.GetLength()) + 1);
    return TRUE;
}

PIDLIST_ABSOLUTE ILCreateFromPath(LPCSTR pszPath)
{
    if (pszPath == nullptr || !PathIsDirectory(pszPath))
        return nullptr;
    return MakeIdList(ZulCollapsedPath(ZulWindowsPath(ZulNativePath(ZulCollapsedPath(pszPath)))));
}

void ILFree(PIDLIST_ABSOLUTE pidl)
{
    CoTaskMemFree(pidl);
}
