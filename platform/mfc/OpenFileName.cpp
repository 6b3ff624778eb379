#include "platform/mfc/OpenFileName.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/controls/StaticControl.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FindFile.h"
#include "platform/core/PathMap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/kernel/AppPaths.h"
#include "platform/mfc/CommonDialogFrame.h"
#include "platform/mfc/CommonDialogLabels.h"
#include "platform/mfc/DialogNavigation.h"
#include "platform/mfc/DialogUnits.h"
#include "platform/res/Resources.h"
#include "platform/user/MessageBox.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Paint.h"
#include "platform/user/StandardLabels.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kFrameClass[] = "ZulFileDialog";
const char kHookChildClass[] = "ZulFileDialogChild";

constexpr int kWidth = 500;
constexpr int kButtonWidth = 82;
// List items that are folders carry this as their data.
constexpr LPARAM kFolderItem = 1;

struct CFilter {
    CString text;
    CString patterns;
};

struct CFileDlgState {
    LPOPENFILENAME ofn = nullptr;
    bool save = false;
    CModalLoop* loop = nullptr;
    HWND frame = nullptr;
    HWND child = nullptr;
    HFONT font = nullptr;
    CString folder;
    std::vector<CFilter> filters;
    int filterIndex = 0;
    // A pattern the user typed in the name box; it replaces the filter's until the type changes.
    CString typedPattern;
    CString defExt;
    bool hasDefExt = false;
    // The path being let through, while the hook's CDN_FILEOK asks about it.
    CString pendingPath;
    bool accepted = false;
    DWORD error = 0;
};

CFileDlgState* StateOf(HWND frame)
{
    return reinterpret_cast<CFileDlgState*>(GetWindowLongPtr(frame, GWLP_USERDATA));
}

CString ItemText(HWND frame, int id)
{
    HWND item = GetDlgItem(frame, id);
    CString text;
    if (item == nullptr)
        return text;
    int length = GetWindowTextLength(item);
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    GetWindowText(item, buffer.data(), length + 1);
    text = buffer.data();
    return text;
}

BOOL SetItemText(HWND frame, int id, LPCTSTR text)
{
    HWND item = GetDlgItem(frame, id);
    return item != nullptr && SetWindowText(item, text != nullptr ? text : "");
}

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// The path of NAME seen from FOLDER, with "." and ".." walked and '\' separators.
CString Resolve(const CString& folder, const CString& name)
{
    if (!name.IsEmpty() && IsSeparator(name[0]))
        return ZulCollapsedPath(name);
    return ZulCollapsedPath(folder + "\\" + name);
}

CString NameOf(const CString& path)
{
    int cut = path.ReverseFind('\\');
    return cut < 0 ? path : path.Mid(cut + 1);
}

CString ParentOf(const CString& path)
{
    int cut = path.ReverseFind('\\');
    return cut <= 0 ? CString("\\") : path.Left(cut);
}

// The extension after the name's last dot, empty without one.
CString ExtensionOf(const CString& name)
{
    int dot = name.ReverseFind('.');
    return dot <= 0 ? CString() : name.Mid(dot + 1);
}

bool HasWildcard(const CString& text)
{
    return text.FindOneOf("*?") >= 0;
}

std::vector<CFilter> ParseFilters(LPCSTR filter)
{
    std::vector<CFilter> filters;
    while (filter != nullptr && *filter != '\0') {
        CFilter entry;
        entry.text = filter;
        filter += std::strlen(filter) + 1;
        entry.patterns = filter;
        filters.push_back(entry);
        if (*filter == '\0')
            break;
        filter += std::strlen(filter) + 1;
    }
    return filters;
}

CString CurrentPatterns(const CFileDlgState& state)
{
    if (!state.typedPattern.IsEmpty())
        return state.typedPattern;
    if (state.filterIndex >= 0 && state.filterIndex < static_cast<int>(state.filters.size()))
        return state.filters[static_cast<size_t>(state.filterIndex)].patterns;
    return "*.*";
}

bool Matches(const CString& name, const CString& patterns)
{
    int start = 0;
    while (start <= patterns.GetLength()) {
        int end = patterns.Find(';', start);
        if (end < 0)
            end = patterns.GetLength();
        CString pattern = Trimmed(patterns.Mid(start, end - start));
        if (!pattern.IsEmpty() && ZulMatchFileName(name, pattern))
            return true;
        start = end + 1;
    }
    return false;
}

// The filter's own extension when its first pattern names one ("*.txt"), else the default.
CString ExtensionToAdd(const CFileDlgState& state)
{
    CString patterns = CurrentPatterns(state);
    int end = patterns.Find(';');
    CString first = Trimmed(end < 0 ? patterns : patterns.Left(end));
    CString ext = ExtensionOf(first);
    if (!ext.IsEmpty() && !HasWildcard(ext) && first.Left(2) == "*.")
        return ext;
    return state.defExt;
}

void Notify(CFileDlgState& state, UINT code, LRESULT* result = nullptr)
{
    if (state.child == nullptr || !IsWindow(state.child))
        return;
    OFNOTIFY notice = {};
    notice.hdr.hwndFrom = state.frame;
    notice.hdr.idFrom = 0;
    notice.hdr.code = code;
    notice.lpOFN = state.ofn;
    LRESULT answer = SendMessage(state.child, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    if (result != nullptr)
        *result = answer;
}

// A filter's "muo Files (*.muo)" as the dialog's language names it; the
// program's own filter texts stay as they are.
CString FileTypeText(const CString& text)
{
    CString shown = text;
    shown.Replace("All Files (*.*)", ZulCommonDialogText(ZulDialogText::AllFiles));
    shown.Replace(" Files (", ZulCommonDialogText(ZulDialogText::FilesOfKind));
    return shown;
}

void FillFolderCombo(CFileDlgState& state)
{
    HWND combo = GetDlgItem(state.frame, cmb2);
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    std::vector<CString> chain;
    for (CString path = state.folder;; path = ParentOf(path)) {
        chain.push_back(path);
        if (path == "\\")
            break;
    }
    std::reverse(chain.begin(), chain.end());
    // Shown as the person's file system writes it; choosing one navigates
    // back through the same path map.
    for (const CString& path : chain)
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ZulNativePath(path).c_str()));
    SendMessage(combo, CB_SETCURSEL, chain.size() - 1, 0);
}

bool LessNoCase(const CString& a, const CString& b)
{
    return a.CompareNoCase(b) < 0;
}

void FillList(CFileDlgState& state)
{
    HWND list = GetDlgItem(state.frame, lst1);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    std::vector<CString> folders;
    std::vector<CString> files;
    const CString patterns = CurrentPatterns(state);
    WIN32_FIND_DATA data = {};
    CString search = state.folder == "\\" ? CString("\\*") : state.folder + "\\*";
    HANDLE find = FindFirstFile(search, &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            CString name = data.cFileName;
            // Dot files are the system's hidden ones.
            if (name.IsEmpty() || name[0] == '.')
                continue;
            if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
                folders.push_back(name);
            else if (Matches(name, patterns))
                files.push_back(name);
        } while (FindNextFile(find, &data));
        FindClose(find);
    }
    std::sort(folders.begin(), folders.end(), LessNoCase);
    std::sort(files.begin(), files.end(), LessNoCase);
    for (const CString& name : folders) {
        CString shown = "[" + name + "]";
        LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.GetString()));
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), kFolderItem);
    }
    for (const CString& name : files)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
}

void Navigate(CFileDlgState& state, const CString& folder, bool notify)
{
    // The folder as the disk spells it, however it was typed.
    state.folder = Resolve(ZulWindowsPath(ZulNativePath(folder)), "");
    FillFolderCombo(state);
    FillList(state);
    if (notify)
        Notify(state, CDN_FOLDERCHANGE);
}

// The list item's name without the folder brackets.
CString ListName(HWND list, int index, bool* folder)
{
    int length = static_cast<int>(SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
    std::vector<char> buffer(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    CString text = buffer.data();
    *folder = SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0) == kFolderItem;
    if (*folder && text.GetLength() >= 2)
        text = text.Mid(1, text.GetLength() - 2);
    return text;
}

std::vector<int> SelectedItems(HWND list, bool multi)
{
    std::vector<int> items;
    if (multi) {
        int count = static_cast<int>(SendMessage(list, LB_GETSELCOUNT, 0, 0));
        if (count > 0) {
            items.resize(static_cast<size_t>(count));
            SendMessage(list, LB_GETSELITEMS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(items.data()));
        }
    } else {
        int at = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
        if (at >= 0)
            items.push_back(at);
    }
    return items;
}

void OnListSelection(CFileDlgState& state)
{
    HWND list = GetDlgItem(state.frame, lst1);
    std::vector<CString> names;
    for (int index : SelectedItems(list, (state.ofn->Flags & OFN_ALLOWMULTISELECT) != 0)) {
        bool folder = false;
        CString name = ListName(list, index, &folder);
        if (!folder)
            names.push_back(name);
    }
    if (names.size() == 1) {
        SetItemText(state.frame, edt1, names.front());
    } else if (names.size() > 1) {
        CString text;
        for (const CString& name : names)
            text += (text.IsEmpty() ? "\"" : " \"") + name + "\"";
        SetItemText(state.frame, edt1, text);
    }
    Notify(state, CDN_SELCHANGE);
}

// Names in double quotes, as a multiple selection shows them; else the whole text.
std::vector<CString> TypedNames(const CString& text, bool multi)
{
    std::vector<CString> names;
    if (multi && text.Find('"') >= 0) {
        int at = 0;
        while ((at = text.Find('"', at)) >= 0) {
            int end = text.Find('"', at + 1);
            if (end < 0)
                end = text.GetLength();
            CString name = Trimmed(text.Mid(at + 1, end - at - 1));
            if (!name.IsEmpty())
                names.push_back(name);
            at = end + 1;
            if (at >= text.GetLength())
                break;
        }
        return names;
    }
    names.push_back(text);
    return names;
}

CString Formatted(ZulDialogText text, const CString& name)
{
    CString message;
    message.Format(ZulCommonDialogText(text), name.GetString());
    return message;
}

CString Title(const CFileDlgState& state)
{
    if (state.ofn->lpstrTitle != nullptr)
        return state.ofn->lpstrTitle;
    return ZulCommonDialogText(state.save ? ZulDialogText::SaveTitle : ZulDialogText::OpenTitle);
}

bool Warn(CFileDlgState& state, ZulDialogText text, const CString& name, UINT type)
{
    return MessageBox(state.frame, Formatted(text, name), Title(state), type) == IDYES;
}

// What Windows checks before it lets a name through.
bool Acceptable(CFileDlgState& state, const CString& path)
{
    const DWORD flags = state.ofn->Flags;
    const CString name = NameOf(path);
    const bool exists = PathFileExists(path) != FALSE;
    // A save dialog names a file it may make, so Windows ignores
    // OFN_FILEMUSTEXIST there.
    const bool mustExist = !state.save && (flags & OFN_FILEMUSTEXIST) != 0;
    if (!exists && ((flags & OFN_PATHMUSTEXIST) != 0 || mustExist) && !PathIsDirectory(ParentOf(path))) {
        Warn(state, ZulDialogText::PathNotFound, name, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!exists && mustExist) {
        Warn(state, ZulDialogText::FileNotFound, name, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (exists && state.save && (flags & OFN_OVERWRITEPROMPT) != 0
        && !Warn(state, ZulDialogText::ReplaceFile, name, MB_YESNO | MB_ICONEXCLAMATION))
        return false;
    if (!exists && (flags & OFN_CREATEPROMPT) != 0
        && !Warn(state, ZulDialogText::CreateFile, name, MB_YESNO | MB_ICONQUESTION))
        return false;
    return true;
}

// Writes the answer into lpstrFile; false, with the size needed in its first
// two bytes as Windows leaves it, when the buffer is too small.
bool StoreResult(CFileDlgState& state, const std::vector<CString>& paths)
{
    LPOPENFILENAME ofn = state.ofn;
    std::string block;
    WORD fileOffset = 0;
    WORD extensionOffset = 0;
    if (paths.size() == 1) {
        const CString& path = paths.front();
        block = path.GetString();
        fileOffset = static_cast<WORD>(path.ReverseFind('\\') + 1);
        CString ext = ExtensionOf(NameOf(path));
        extensionOffset = static_cast<WORD>(ext.IsEmpty() ? path.GetLength() : path.GetLength() - ext.GetLength());
        block.push_back('\0');
    } else {
        block = ParentOf(paths.front()).GetString();
        block.push_back('\0');
        fileOffset = static_cast<WORD>(block.size());
        for (const CString& path : paths) {
            block += NameOf(path).GetString();
            block.push_back('\0');
        }
    }
    if ((ofn->Flags & OFN_ALLOWMULTISELECT) != 0)
        block.push_back('\0');
    if (block.size() > ofn->nMaxFile) {
        if (ofn->nMaxFile >= sizeof(WORD)) {
            const WORD needed = static_cast<WORD>(std::min<size_t>(block.size(), 0xFFFF));
            std::memcpy(ofn->lpstrFile, &needed, sizeof(needed));
        }
        return false;
    }
    std::memcpy(ofn->lpstrFile, block.data(), block.size());
    ofn->nFileOffset = fileOffset;
    ofn->nFileExtension = extensionOffset;
    if (ofn->lpstrFileTitle != nullptr && ofn->nMaxFileTitle > 0 && paths.size() == 1) {
        CString title = NameOf(paths.front());
        if (static_cast<DWORD>(title.GetLength()) < ofn->nMaxFileTitle)
            std::memcpy(ofn->lpstrFileTitle, title.GetString(), static_cast<size_t>(title.GetLength()) + 1);
    }
    ofn->nFilterIndex = static_cast<DWORD>(state.filterIndex + 1);
    ofn->Flags &= ~static_cast<DWORD>(OFN_EXTENSIONDIFFERENT | OFN_READONLY);
    if (paths.size() == 1 && state.ofn->lpstrDefExt != nullptr
        && ExtensionOf(NameOf(paths.front())).CompareNoCase(state.ofn->lpstrDefExt) != 0)
        ofn->Flags |= OFN_EXTENSIONDIFFERENT;
    if (SendMessage(GetDlgItem(state.frame, chx1), BM_GETCHECK, 0, 0) == BST_CHECKED)
        ofn->Flags |= OFN_READONLY;
    return true;
}

void Finish(CFileDlgState& state, bool accepted, DWORD error)
{
    state.accepted = accepted;
    state.error = error;
    if (state.loop != nullptr)
        state.loop->End(accepted ? IDOK : IDCANCEL);
}

void OnOk(CFileDlgState& state)
{
    const bool multi = (state.ofn->Flags & OFN_ALLOWMULTISELECT) != 0;
    CString text = Trimmed(ItemText(state.frame, edt1));
    if (text.IsEmpty()) {
        HWND list = GetDlgItem(state.frame, lst1);
        std::vector<int> items = SelectedItems(list, multi);
        bool folder = false;
        if (items.size() == 1) {
            CString name = ListName(list, items.front(), &folder);
            if (folder)
                Navigate(state, Resolve(state.folder, name), true);
        }
        return;
    }
    std::vector<CString> names = TypedNames(text, multi);
    std::vector<CString> paths;
    if (names.size() == 1) {
        const CString& name = names.front();
        if (HasWildcard(name)) {
            state.typedPattern = name;
            FillList(state);
            return;
        }
        CString path = Resolve(state.folder, name);
        if (PathIsDirectory(path)) {
            SetItemText(state.frame, edt1, "");
            Navigate(state, path, true);
            return;
        }
        if (state.hasDefExt && ExtensionOf(NameOf(path)).IsEmpty() && !(!state.save && PathFileExists(path))) {
            CString ext = ExtensionToAdd(state);
            if (!ext.IsEmpty())
                path += "." + ext;
        }
        if (!Acceptable(state, path))
            return;
        paths.push_back(path);
    } else {
        for (const CString& name : names) {
            CString path = Resolve(state.folder, name);
            // The result names one folder, so every name must lie in the one shown.
            if (ParentOf(path).CompareNoCase(state.folder) != 0) {
                Warn(state, ZulDialogText::PathNotFound, name, MB_OK | MB_ICONEXCLAMATION);
                return;
            }
            if (!Acceptable(state, path))
                return;
            paths.push_back(path);
        }
    }
    if (!StoreResult(state, paths)) {
        Finish(state, false, FNERR_BUFFERTOOSMALL);
        return;
    }
    LRESULT refused = 0;
    state.pendingPath = paths.front();
    Notify(state, CDN_FILEOK, &refused);
    state.pendingPath.Empty();
    if (refused != 0)
        return;
    if ((state.ofn->Flags & OFN_NOCHANGEDIR) == 0)
        SetCurrentDirectory(ParentOf(paths.front()));
    Finish(state, true, 0);
}

// CDM_* answers: the text and its length with the NUL, or the length needed when it does not fit.
LRESULT CopyOut(const CString& text, WPARAM size, LPARAM buffer)
{
    const LRESULT needed = text.GetLength() + 1;
    if (buffer != 0 && static_cast<LRESULT>(size) >= needed)
        std::memcpy(reinterpret_cast<char*>(buffer), text.GetString(), static_cast<size_t>(needed));
    return needed;
}

LRESULT OnCommonDialogMessage(CFileDlgState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case CDM_GETSPEC:
        return CopyOut(ItemText(state.frame, edt1), wParam, lParam);
    case CDM_GETFILEPATH: {
        if (!state.pendingPath.IsEmpty())
            return CopyOut(state.pendingPath, wParam, lParam);
        CString name = Trimmed(ItemText(state.frame, edt1));
        return CopyOut(name.IsEmpty() ? state.folder : Resolve(state.folder, name), wParam, lParam);
    }
    case CDM_GETFOLDERPATH:
        return CopyOut(state.folder, wParam, lParam);
    case CDM_SETCONTROLTEXT:
        return SetItemText(state.frame, static_cast<int>(wParam), reinterpret_cast<LPCSTR>(lParam));
    case CDM_HIDECONTROL: {
        HWND item = GetDlgItem(state.frame, static_cast<int>(wParam));
        if (item == nullptr)
            return FALSE;
        ShowWindow(item, SW_HIDE);
        return TRUE;
    }
    case CDM_SETDEFEXT:
        state.hasDefExt = lParam != 0;
        state.defExt = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
        return TRUE;
    default:
        return 0;
    }
}

void OnCommand(CFileDlgState& state, int id, int code)
{
    switch (id) {
    case IDOK:
        if (code == BN_CLICKED)
            OnOk(state);
        break;
    case IDCANCEL:
        if (code == BN_CLICKED)
            Finish(state, false, 0);
        break;
    case ZUL_IDC_FOLDERUP:
        if (code == BN_CLICKED && state.folder != "\\")
            Navigate(state, ParentOf(state.folder), true);
        break;
    case cmb2:
        if (code == CBN_SELCHANGE) {
            HWND combo = GetDlgItem(state.frame, cmb2);
            LRESULT at = SendMessage(combo, CB_GETCURSEL, 0, 0);
            char buffer[MAX_PATH] = {};
            if (at >= 0 && SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0) < MAX_PATH) {
                SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(buffer));
                Navigate(state, buffer, true);
            }
        }
        break;
    case cmb1:
        if (code == CBN_SELCHANGE) {
            LRESULT at = SendMessage(GetDlgItem(state.frame, cmb1), CB_GETCURSEL, 0, 0);
            if (at >= 0) {
                state.filterIndex = static_cast<int>(at);
                state.typedPattern.Empty();
                state.ofn->nFilterIndex = static_cast<DWORD>(at + 1);
                FillList(state);
                Notify(state, CDN_TYPECHANGE);
            }
        }
        break;
    case lst1:
        if (code == LBN_SELCHANGE) {
            OnListSelection(state);
        } else if (code == LBN_DBLCLK) {
            HWND list = GetDlgItem(state.frame, lst1);
            int at = static_cast<int>(SendMessage(list, LB_GETCARETINDEX, 0, 0));
            bool folder = false;
            if (at >= 0) {
                CString name = ListName(list, at, &folder);
                if (folder)
                    Navigate(state, Resolve(state.folder, name), true);
                else
                    OnOk(state);
            }
        }
        break;
    default:
        break;
    }
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CFileDlgState* state = StateOf(hwnd);
    if (state == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    if (message >= CDM_FIRST && message <= CDM_SETDEFEXT)
        return OnCommonDialogMessage(*state, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        OnCommand(*state, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case DM_GETDEFID:
        return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CLOSE:
        Finish(*state, false, 0);
        return 0;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The hook's child dialog: the hook answers first, as a dialog procedure does.
LRESULT CALLBACK HookChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto hook = reinterpret_cast<LPOFNHOOKPROC>(GetWindowLongPtr(hwnd, DWLP_DLGPROC));
    if (hook != nullptr) {
        SetWindowLongPtr(hwnd, DWLP_MSGRESULT, 0);
        if (hook(hwnd, message, wParam, lParam) != 0)
            return message == WM_NOTIFY ? GetWindowLongPtr(hwnd, DWLP_MSGRESULT) : TRUE;
    }
    if (message == WM_ERASEBKGND) {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void RegisterClasses()
{
    ZulRegisterCommonDialogClass(kFrameClass, FrameProc);
    ZulRegisterCommonDialogClass(kHookChildClass, HookChildProc, 0, DLGWINDOWEXTRA);
}

HWND AddControl(CFileDlgState& state, LPCTSTR cls, LPCTSTR text, int id, DWORD style, int x, int y, int cx, int cy)
{
    return ZulAddCommonDialogControl(state.frame, state.font, cls, text, id, style, x, y, cx, cy);
}

// The standard controls; the height they take.
int AddStandardControls(CFileDlgState& state)
{
    const DWORD flags = state.ofn->Flags;
    const int right = kWidth - 8;
    const int field = right - kButtonWidth - 8 - 100;
    AddControl(state, "Static", ZulCommonDialogText(state.save ? ZulDialogText::SaveIn : ZulDialogText::LookIn), stc4,
        SS_LEFT, 8, 12, 80, 18);
    AddControl(state, "ComboBox", "", cmb2, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 100, 8, right - 100 - 38, 200);
    AddControl(state, "Button", "..", ZUL_IDC_FOLDERUP, BS_PUSHBUTTON | WS_TABSTOP, right - 30, 8, 30, 22);
    const DWORD selection = (flags & OFN_ALLOWMULTISELECT) != 0 ? LBS_EXTENDEDSEL : 0;
    AddControl(state, "ListBox", "", lst1, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP | selection,
        8, 38, right - 8, 200);
    AddControl(state, "Static", ZulCommonDialogText(ZulDialogText::FileName), stc3, SS_LEFT, 8, 252, 90, 18);
    AddControl(state, "Edit", "", edt1, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 100, 248, field, 22);
    AddControl(state, "Button", ZulCommonDialogText(state.save ? ZulDialogText::Save : ZulDialogText::Open), IDOK,
        BS_DEFPUSHBUTTON | WS_TABSTOP, right - kButtonWidth, 248, kButtonWidth, 24);
    AddControl(state, "Static", ZulCommonDialogText(state.save ? ZulDialogText::SaveAsType : ZulDialogText::FilesOfType),
        stc2, SS_LEFT, 8, 282, 90, 18);
    HWND types = AddControl(state, "ComboBox", "", cmb1, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 100, 278, field, 150);
    for (const CFilter& filter : state.filters)
        SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(FileTypeText(filter.text).GetString()));
    SendMessage(types, CB_SETCURSEL, static_cast<WPARAM>(state.filterIndex), 0);
    AddControl(state, "Button", ZulStandardLabel(IDCANCEL), IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, right - kButtonWidth, 278,
        kButtonWidth, 24);
    if (state.save || (flags & OFN_HIDEREADONLY) != 0)
        return 312;
    HWND check = AddControl(state, "Button", ZulCommonDialogText(ZulDialogText::ReadOnly), chx1,
        BS_AUTOCHECKBOX | WS_TABSTOP, 100, 306, field, 20);
    if ((flags & OFN_READONLY) != 0)
        SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
    return 334;
}

// The hook's child dialog, from the custom template when there is one.
HWND MakeHookChild(CFileDlgState& state, int top)
{
    const ZUL_DIALOGTEMPLATE* tmpl = nullptr;
    if ((state.ofn->Flags & OFN_ENABLETEMPLATE) != 0) {
        tmpl = ZulFindDialogTemplate(state.ofn->hInstance, state.ofn->lpTemplateName);
        if (tmpl == nullptr)
            return nullptr;
    }
    const CSize base = ZulDialogBaseUnits(state.font);
    auto x = [&base](int units) { return (units * base.cx + 2) / 4; };
    auto y = [&base](int units) { return (units * base.cy + 4) / 8; };
    const int cx = tmpl != nullptr ? x(tmpl->cx) : 0;
    const int cy = tmpl != nullptr ? y(tmpl->cy) : 0;
    HWND child = CreateWindowEx(WS_EX_CONTROLPARENT, kHookChildClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, top,
        std::max(cx, kWidth), cy, state.frame, nullptr, nullptr, nullptr);
    if (child == nullptr)
        return nullptr;
    SendMessage(child, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    if (tmpl != nullptr) {
        for (const ZUL_DIALOGITEMTEMPLATE& item : tmpl->items) {
            HWND control = CreateWindowEx(item.dwExStyle, item.strClass, item.strText, item.dwStyle | WS_CHILD, x(item.x),
                y(item.y), x(item.cx), y(item.cy), child, reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.nId)), nullptr,
                nullptr);
            if (control != nullptr)
                SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
        }
    }
    if ((state.ofn->Flags & OFN_ENABLEHOOK) != 0)
        SetWindowLongPtr(child, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(state.ofn->lpfnHook));
    SendMessage(child, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(state.ofn));
    return child;
}

bool HoldsFilesOf(const CString& folder, const CString& patterns)
{
    WIN32_FIND_DATA data = {};
    HANDLE find = FindFirstFile(folder == "\\" ? CString("\\*") : folder + "\\*", &data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    bool holds = false;
    do
        holds = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && Matches(data.cFileName, patterns);
    while (!holds && FindNextFile(find, &data));
    FindClose(find);
    return holds;
}

// Where the dialog starts: the folder of a path in lpstrFile, else lpstrInitialDir; without
// either, as Win32 does, the current folder when it holds files of the filter, else the
// user's own folder.
void StartingPlace(CFileDlgState& state, CString* name)
{
    CString given = state.ofn->lpstrFile;
    CString current;
    char buffer[MAX_PATH] = {};
    if (GetCurrentDirectory(MAX_PATH, buffer) > 0)
        current = buffer;
    CString folder = current;
    if (state.ofn->lpstrInitialDir != nullptr && *state.ofn->lpstrInitialDir != '\0')
        folder = Resolve(current, state.ofn->lpstrInitialDir);
    else if (!HoldsFilesOf(Resolve(current, ""), CurrentPatterns(state)))
        folder = ZulWindowsPath(ZulHomeFolder().c_str());
    int cut = std::max(given.ReverseFind('\\'), given.ReverseFind('/'));
    if (cut >= 0) {
        CString candidate = Resolve(current, cut == 0 ? CString("\\") : given.Left(cut));
        if (PathIsDirectory(candidate))
            folder = candidate;
        given = given.Mid(cut + 1);
    }
    state.folder = PathIsDirectory(folder) ? Resolve(folder, "") : Resolve(current, "");
    *name = given;
}

} // namespace

BOOL ZulRunFileDialog(LPOPENFILENAME lpofn, BOOL bSave, const ZulFileDialogChildMaker& makeChild)
{
    ZulSetCommDlgError(0);
    if (lpofn == nullptr || lpofn->lStructSize < offsetof(OPENFILENAME, pvReserved)) {
        std::fprintf(stderr, "%s: no structure, or one too small\n", bSave ? "GetSaveFileName" : "GetOpenFileName");
        ZulSetCommDlgError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (lpofn->lpstrFile == nullptr || lpofn->nMaxFile == 0 || (lpofn->hwndOwner != nullptr && !IsWindow(lpofn->hwndOwner))) {
        std::fprintf(stderr, "%s: no file buffer, or an owner that is no window\n", bSave ? "GetSaveFileName" : "GetOpenFileName");
        ZulSetCommDlgError(CDERR_INITIALIZATION);
        return FALSE;
    }
    RegisterClasses();
    CFileDlgState state;
    state.ofn = lpofn;
    state.save = bSave != FALSE;
    state.filters = ParseFilters(lpofn->lpstrFilter);
    const int count = static_cast<int>(state.filters.size());
    state.filterIndex = count == 0 ? 0 : std::clamp(static_cast<int>(lpofn->nFilterIndex) - 1, 0, count - 1);
    state.hasDefExt = lpofn->lpstrDefExt != nullptr;
    state.defExt = lpofn->lpstrDefExt != nullptr ? lpofn->lpstrDefExt : "";
    CString name;
    StartingPlace(state, &name);
    state.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

    HWND owner = lpofn->hwndOwner != nullptr ? GetAncestor(lpofn->hwndOwner, GA_ROOT) : nullptr;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    state.frame = CreateWindowEx(exStyle, kFrameClass, Title(state), style, 0, 0, kWidth, 360, owner, nullptr, nullptr,
        nullptr);
    if (state.frame == nullptr) {
        ZulSetCommDlgError(CDERR_DIALOGFAILURE);
        return FALSE;
    }
    SetWindowLongPtr(state.frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    SendMessage(state.frame, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    const int standardHeight = AddStandardControls(state);
    SetItemText(state.frame, edt1, name);
    Navigate(state, state.folder, false);

    if (makeChild) {
        state.child = makeChild(state.frame);
    } else if (((lpofn->Flags & OFN_ENABLEHOOK) != 0 && lpofn->lpfnHook != nullptr)
        || (lpofn->Flags & OFN_ENABLETEMPLATE) != 0) {
        state.child = MakeHookChild(state, standardHeight);
        if (state.child == nullptr) {
            std::fprintf(stderr, "%s: the custom template was not found\n", bSave ? "GetSaveFileName" : "GetOpenFileName");
            DestroyWindow(state.frame);
            ZulSetCommDlgError(CDERR_NOTEMPLATE);
            return FALSE;
        }
    }
    RECT childRect = {0, 0, 0, 0};
    if (state.child != nullptr) {
        GetWindowRect(state.child, &childRect);
        SetWindowPos(state.child, nullptr, 0, standardHeight, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT frameRect = {0, 0, std::max<int>(kWidth, childRect.right - childRect.left),
        standardHeight + (childRect.bottom - childRect.top)};
    AdjustWindowRectEx(&frameRect, style, FALSE, exStyle);
    SetWindowPos(state.frame, nullptr, 0, 0, frameRect.right - frameRect.left, frameRect.bottom - frameRect.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT area = {};
    if (owner == nullptr || !GetWindowRect(owner, &area))
        SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    RECT now = {};
    GetWindowRect(state.frame, &now);
    SetWindowPos(state.frame, nullptr, area.left + ((area.right - area.left) - (now.right - now.left)) / 2,
        area.top + ((area.bottom - area.top) - (now.bottom - now.top)) / 2, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Notify(state, CDN_INITDONE);

    if (IsWindow(state.frame))
        SendMessage(GetDlgItem(state.frame, edt1), EM_SETSEL, 0, -1);
    ZulRunCommonDialog(state.frame, owner, Title(state), GetDlgItem(state.frame, edt1), state.loop);
    ZulSetCommDlgError(state.error);
    return state.accepted ? TRUE : FALSE;
}

BOOL GetOpenFileName(LPOPENFILENAME lpofn)
{
    return ZulRunFileDialog(lpofn, FALSE, nullptr);
}

BOOL GetSaveFileName(LPOPENFILENAME lpofn)
{
    return ZulRunFileDialog(lpofn, TRUE, nullptr);
}
