/*
 * Fills a list view with the sub-folders and matching files of a folder and carries out browsing,
 * deleting, renaming and folder making on disk. Show sets the root and the folder; Refresh then
 * reads, filters and sorts m_items and inserts the rows in that order. Row n of the control is
 * therefore m_items[n], and drawing, selection and the file operations rely on it. Keys and double
 * clicks lead to OpenItem, MoveUp, DoDeleteItem and DoUIRenameItem, of which the last three do
 * nothing unless m_nOp allows it. After a change on disk the list is read again and the owner is
 * told through SendNotify.
 */
#include "outside/muUI/MUFolderListCtrl.h"

#include "outside/muUtil/CheckFileName.h"
#include "outside/muUtil/XmlDoc.h"
#include "platform/core/PathMap.h"
#include "platform/mfc.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

const int kListRowHeight = 18;
const int kPictureRowHeight = 52;
const int kMarkSize = 16;
const int kMinColumn = 40;
const char kPageRoot[] = "Page";
const char kLinkRoot[] = "Link";
const char kPageScheme[] = "page://";

// The one column fills the list beside its vertical scroll bar.
int ColumnWidth(int cxClient)
{
    // With a 17 pixel scroll bar a client width of 200 gives 183; a width of 50 would give 33 and
    // is raised to kMinColumn, 40.
    return std::max(cxClient - ::GetSystemMetrics(SM_CXVSCROLL), kMinColumn);
}

std::filesystem::path NativeOf(const CString& strPath)
{
    return std::filesystem::path(ZulNativePath(strPath));
}

// The folder with links and "." or ".." resolved, so that no spelling of a
// path escapes the root.
std::filesystem::path ResolvedOf(const CString& strPath)
{
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist yet, so a root can be tested
    // before Show creates it. On an error the path is tidied as text alone, without following
    // links.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(NativeOf(strPath), error);
    return error ? NativeOf(strPath).lexically_normal() : resolved;
}

// Cuts at the last period: "a.b.txt" becomes "a.b". A name whose one period comes first, such as
// ".txt", is kept whole, as it would otherwise become empty.
CString FileTitleOf(const std::string& strFile)
{
    const size_t nDot = strFile.find_last_of('.');
    return CString(nDot == std::string::npos || nDot == 0 ? strFile.c_str() : strFile.substr(0, nDot).c_str());
}

// Compares what follows the last period, ignoring case, with a type given without its period.
// "Note.TXT" matches "txt"; ".txt" does not, since nothing stands before the period.
BOOL HasExtension(const std::string& strFile, const CString& strType)
{
    const size_t nDot = strFile.find_last_of('.');
    return nDot != std::string::npos && nDot > 0 && strType.CompareNoCase(strFile.substr(nDot + 1).c_str()) == 0;
}

CString LoadText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

// The name the user types for a folder or an item.
class CNamePrompt : public CDialog {
public:
    CNamePrompt(CWnd* pParent, const CString& strName) : CDialog(MUUI_IDD_NAMEPROMPT, pParent), m_strName(strName) {}

    // Carries the name both ways: the suggestion going in, and the trimmed text after OK. Cancel
    // leaves it as it was.
    CString m_strName;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgItemText(MUUI_IDC_PROMPTNAME, m_strName);
        if (CWnd* pEdit = GetDlgItem(MUUI_IDC_PROMPTNAME)) {
            pEdit->SetFocus();
            // Selects the whole suggestion, so that typing replaces it.
            pEdit->SendMessage(EM_SETSEL, 0, -1);
        }
        // FALSE tells the dialog manager that the focus is already set; with TRUE it would move it
        // to the first control.
        return FALSE;
    }
    void OnOK() override
    {
        // The text has to be read before the base class ends the dialog.
        GetDlgItemText(MUUI_IDC_PROMPTNAME, m_strName);
        m_strName.Trim();
        CDialog::OnOK();
    }
};


// A box of the list is titled as the window that holds it.
int OwnerTitledBox(HWND hList, const CString& strText, UINT nType)
{
    HWND hOwner = ::GetParent(hList);
    char szTitle[256] = "";
    ::GetWindowText(hOwner, szTitle, sizeof(szTitle));
    return ::MessageBox(hOwner, strText, szTitle, nType);
}

} // namespace

IMPLEMENT_DYNAMIC(CMUFolderListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CMUFolderListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemChanged)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClick)
    ON_WM_KEYDOWN()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CMUFolderListCtrl::CMUFolderListCtrl() {}

CMUFolderListCtrl::~CMUFolderListCtrl() {}

void CMUFolderListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    // Label editing is removed because renaming goes through the name prompt and RenameItem. The
    // type bits are cleared as a group before LVS_REPORT is set, as they form one value and not
    // separate flags. A multi-selection choice made before the window existed takes effect here.
    ModifyStyle(LVS_TYPEMASK | LVS_EDITLABELS | LVS_SINGLESEL,
        LVS_REPORT | (m_bMulti ? 0 : LVS_SINGLESEL) | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER);
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    FillColumn();
    ApplyRowHeight();
}

void CMUFolderListCtrl::SetNotifyProc(MUFOLDER_NOTIFYPROC pfnProc, void* pUser)
{
    m_pfnNotify = pfnProc;
    m_pNotifyUser = pUser;
}

// Without a callback the answer is 0, which DrawItemRow reads as "not drawn" and so paints its own
// mark.
LRESULT CMUFolderListCtrl::SendNotify(int nCode, LPARAM lData)
{
    return m_pfnNotify != NULL ? m_pfnNotify(this, nCode, lData, m_pNotifyUser) : 0;
}

void CMUFolderListCtrl::SetDispStyle(int nStyle)
{
    // Stored before FillColumn and ApplyRowHeight run, since both choose by m_nDisp.
    m_nDisp = nStyle;
    if (m_hWnd == NULL)
        return;
    if (nStyle == MUFOLDER_DISP_DETAIL)
        ModifyStyle(LVS_NOCOLUMNHEADER, 0);
    else
        ModifyStyle(0, LVS_NOCOLUMNHEADER);
    FillColumn();
    ApplyRowHeight();
    Invalidate();
}

void CMUFolderListCtrl::SetMultiStyle(BOOL bMulti)
{
    m_bMulti = bMulti;
    if (m_hWnd != NULL)
        ModifyStyle(bMulti ? LVS_SINGLESEL : 0, bMulti ? 0 : LVS_SINGLESEL);
}

void CMUFolderListCtrl::FillColumn()
{
    // DeleteColumn fails once no column is left, which ends the loop; a repeated call therefore
    // still leaves one column.
    while (DeleteColumn(0)) {
    }
    CRect rect;
    GetClientRect(&rect);
    InsertColumn(0, m_nDisp == MUFOLDER_DISP_DETAIL ? LoadText(MUUI_IDS_NAMECOLUMN) : CString(), LVCFMT_LEFT,
        ColumnWidth(rect.Width()));
}

// A report view has no call to set its row height, but it makes rows tall enough for its small
// images, so an empty image list of the right height does it. In the picture style, user images 48
// pixels high give rows of 54, and without images kPictureRowHeight applies. SetUserImageList
// merely stores its pointer, so it has to be called before SetDispStyle for the rows to fit the
// images.
void CMUFolderListCtrl::ApplyRowHeight()
{
    int nHeight = kListRowHeight;
    if (m_nDisp == MUFOLDER_DISP_PICTURE) {
        int cx = 0, cy = 0;
        nHeight = m_pUserImages != NULL && ::ImageList_GetIconSize(m_pUserImages->GetSafeHandle(), &cx, &cy)
            ? std::max(cy + 6, kListRowHeight)
            : kPictureRowHeight;
    }
    m_rowHeight.DeleteImageList();
    m_rowHeight.Create(1, nHeight - 1, ILC_COLOR32, 0, 1);
    SetImageList(&m_rowHeight, LVSIL_SMALL);
}

void CMUFolderListCtrl::OnSize(UINT nType, int cx, int cy)
{
    CListCtrl::OnSize(nType, cx, cy);
    // A minimised window reports a width of 0; the column then keeps its width.
    if (cx > 0)
        SetColumnWidth(0, ColumnWidth(cx));
}

// Compares the resolved paths part by part, ignoring case, and not as plain text: "C:\Work2" is
// not under "C:\Work", although its text begins with it. The root counts as being under itself. An
// empty path on either side gives FALSE.
BOOL CMUFolderListCtrl::IsPathUnder(const CString& strPath, const CString& strRoot)
{
    if (strPath.IsEmpty() || strRoot.IsEmpty())
        return FALSE;
    const std::filesystem::path path = ResolvedOf(strPath);
    const std::filesystem::path root = ResolvedOf(strRoot);
    auto it = path.begin();
    for (auto part = root.begin(); part != root.end(); ++part, ++it) {
        // A root written with a closing separator ends in an empty part, which has no counterpart
        // in the path and is passed over.
        if (part->empty() && std::next(part) == root.end())
            break;
        if (it == path.end() || CString(it->string().c_str()).CompareNoCase(part->string().c_str()) != 0)
            return FALSE;
    }
    return TRUE;
}

// Makes the root if it is missing, fills the list and then selects strSelect. The owner hears of
// the refresh first, then of any selection, and of the folder last, so its folder handler can
// already ask for the selected item. FALSE means that the root could not be created; the list has
// been refilled and the notices sent even so.
BOOL CMUFolderListCtrl::Show(const CString& strRoot, const CString& strStart, const CString& strFileType,
    BOOL bSubFolders, const CString& strSelect)
{
    m_strRoot = strRoot;
    m_strFileType = strFileType;
    m_bSubFolders = bSubFolders;
    m_strFolder = IsPathUnder(strStart, strRoot) ? strStart : strRoot;
    std::error_code error;
    std::filesystem::create_directories(NativeOf(m_strRoot), error);
    Refresh(-1);
    const int nSelect = strSelect.IsEmpty() ? -1 : GetSpecifiedIndex(strSelect);
    if (nSelect >= 0)
        SelectItem(nSelect);
    SendNotify(MUFOLDER_NOTIFY_FOLDER, 0);
    return !error;
}

CString CMUFolderListCtrl::ChildPath(const CString& strName) const
{
    return m_strFolder + "\\" + strName;
}

// Rebuilds m_items in directory order, leaving the sorting to SortItems. A folder that cannot be
// opened yields no entries and so an empty list.
void CMUFolderListCtrl::ReadFolder()
{
    m_items.clear();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(NativeOf(m_strFolder), error)) {
        const std::string strFile = entry.path().filename().string();
        CItem item;
        item.info.bFolder = entry.is_directory(error);
        // The extension is tested before the page filter because that filter has to load the file.
        // With m_bSubFolders off, folders are dropped here.
        if (item.info.bFolder ? !m_bSubFolders : !HasExtension(strFile, m_strFileType))
            continue;
        item.info.strPath = ChildPath(strFile.c_str());
        if (!item.info.bFolder && !PassesFilter(item.info.strPath))
            continue;
        item.info.strName = item.info.bFolder ? CString(strFile.c_str()) : FileTitleOf(strFile);
        // The raw tick count serves just for comparing items. When the time cannot be read it is
        // the smallest possible value, which puts the item last among the newest first.
        item.nTime = std::filesystem::last_write_time(entry.path(), error).time_since_epoch().count();
        m_items.push_back(item);
    }
}

// The page filter reads the file: a page document passes, a link only when
// the address it holds is a page's.
BOOL CMUFolderListCtrl::PassesFilter(const CString& strPath) const
{
    if (m_nFilter != MUFOLDER_FILTER_PAGES)
        return TRUE;
    CXmlDoc file;
    // A file that does not load as XML is left out of the list.
    if (!file.LoadFile(strPath))
        return FALSE;
    const pugi::xml_node root = file.GetRoot();
    if (strcmp(root.name(), kPageRoot) == 0)
        return TRUE;
    // A missing node or attribute reads as an empty text, which fails the test below.
    const CString strUrl = root.child("Param").attribute("Url").as_string();
    return strcmp(root.name(), kLinkRoot) == 0
        && strUrl.Left(static_cast<int>(sizeof(kPageScheme) - 1)).CompareNoCase(kPageScheme) == 0;
}

// Folders come before files in both sort styles, since TRUE is greater than FALSE. Sorting by time
// puts larger tick counts first and falls back to the name when two are equal.
void CMUFolderListCtrl::SortItems()
{
    const BOOL bByTime = m_nSort == MUFOLDER_SORT_TIME;
    std::stable_sort(m_items.begin(), m_items.end(), [bByTime](const CItem& a, const CItem& b) {
        if (a.info.bFolder != b.info.bFolder)
            return a.info.bFolder > b.info.bFolder;
        if (bByTime && a.nTime != b.nTime)
            return a.nTime > b.nTime;
        return a.info.strName.CompareNoCase(b.info.strName) < 0;
    });
}

void CMUFolderListCtrl::ClearItems()
{
    m_items.clear();
    DeleteAllItems();
}

// Appends to m_items and to the control at the same index, which keeps the two in step. Items
// added this way have no folder behind them, and the next Refresh discards them.
int CMUFolderListCtrl::AddItem(const MUFOLDER_ITEMINFO& info, int nImage)
{
    CItem item;
    item.info = info;
    item.nImage = nImage;
    m_items.push_back(item);
    const int nItem = static_cast<int>(m_items.size()) - 1;
    InsertItem(nItem, info.strName);
    return nItem;
}

// Reads the folder again from disk, or leaves the list empty when no folder is set. A negative
// nFocus selects nothing; one past the end selects the last item, so after deleting item 4 of
// five, index 3 is selected.
void CMUFolderListCtrl::Refresh(int nFocus)
{
    m_bFilling = TRUE;
    DeleteAllItems();
    m_items.clear();
    if (!m_strFolder.IsEmpty()) {
        ReadFolder();
        SortItems();
    }
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i)
        InsertItem(i, m_items[static_cast<size_t>(i)].info.strName);
    // Cleared before the selection is made, so that the owner is told of the newly selected item.
    m_bFilling = FALSE;
    if (nFocus >= 0 && !m_items.empty())
        SelectItem(std::min(nFocus, static_cast<int>(m_items.size()) - 1));
    SendNotify(MUFOLDER_NOTIFY_REFRESH, 0);
}

BOOL CMUFolderListCtrl::GetItemInfo(int nItem, MUFOLDER_ITEMINFO& info) const
{
    if (nItem < 0 || nItem >= static_cast<int>(m_items.size()))
        return FALSE;
    info = m_items[static_cast<size_t>(nItem)].info;
    return TRUE;
}

// Gives the first selected item when there are several, and -1 for none or while there is no
// window; GetItemInfo turns that -1 into FALSE.
int CMUFolderListCtrl::GetSelectedIndex() const
{
    return m_hWnd != NULL ? GetNextItem(-1, LVNI_SELECTED) : -1;
}

BOOL CMUFolderListCtrl::GetCurSelInfo(MUFOLDER_ITEMINFO& info) const
{
    return GetItemInfo(GetSelectedIndex(), info);
}

BOOL CMUFolderListCtrl::GetSelectedInfos(std::vector<MUFOLDER_ITEMINFO>& infos) const
{
    infos.clear();
    if (m_hWnd == NULL)
        return TRUE;
    // GetNextItem searches after the index it is given, so -1 starts at row 0. On FALSE the vector
    // keeps the items collected up to that point.
    for (int nItem = GetNextItem(-1, LVNI_SELECTED); nItem >= 0; nItem = GetNextItem(nItem, LVNI_SELECTED)) {
        MUFOLDER_ITEMINFO info;
        if (!GetItemInfo(nItem, info))
            return FALSE;
        infos.push_back(info);
    }
    return TRUE;
}

// The first match wins. Files are compared without their extension, as the list shows them.
int CMUFolderListCtrl::GetSpecifiedIndex(const CString& strName) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].info.strName.CompareNoCase(strName) == 0)
            return static_cast<int>(i);
    return -1;
}

BOOL CMUFolderListCtrl::SelectItem(int nItem)
{
    if (nItem < 0 || nItem >= static_cast<int>(m_items.size()))
        return FALSE;
    // One item at a time, whatever the list view does with a second.
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The selection mark is where a range selected with Shift begins; without this a later Shift
    // click would still start from an earlier item.
    SetSelectionMark(nItem);
    EnsureVisible(nItem, FALSE);
    return TRUE;
}

BOOL CMUFolderListCtrl::CanMoveUp() const
{
    if ((m_nOp & MUFOLDER_OP_BROWSE) == 0 || m_strFolder.IsEmpty())
        return FALSE;
    return ResolvedOf(m_strFolder) != ResolvedOf(m_strRoot) && IsPathUnder(m_strFolder, m_strRoot);
}

BOOL CMUFolderListCtrl::MoveUp()
{
    if (!CanMoveUp())
        return FALSE;
    const CString strFrom = m_strFolder;
    // Either separator may come last. For "C:\Work\Jobs" the position is 7: the parent is
    // "C:\Work" and the name to select there is "Jobs". MoveTo checks the parent against the root
    // again.
    const int nSlash = std::max(m_strFolder.ReverseFind('\\'), m_strFolder.ReverseFind('/'));
    if (nSlash <= 0 || !MoveTo(m_strFolder.Left(nSlash)))
        return FALSE;
    // The folder just left stays selected.
    SelectItem(GetSpecifiedIndex(strFrom.Mid(nSlash + 1)));
    return TRUE;
}

// Both tests come before m_strFolder changes, so a refused move leaves folder and list untouched.
// On success the first item is selected and the owner is told last.
BOOL CMUFolderListCtrl::MoveTo(const CString& strFolder)
{
    std::error_code error;
    if (!IsPathUnder(strFolder, m_strRoot) || !std::filesystem::is_directory(NativeOf(strFolder), error))
        return FALSE;
    m_strFolder = strFolder;
    Refresh(0);
    SendNotify(MUFOLDER_NOTIFY_FOLDER, 0);
    return TRUE;
}

// Asks the user and then deletes a file, or a folder with everything in it. The result is FALSE
// when the operation is not allowed, the user declines or the removal reports an error.
BOOL CMUFolderListCtrl::DoDeleteItem(int nItem)
{
    MUFOLDER_ITEMINFO info;
    if ((m_nOp & MUFOLDER_OP_DELETE) == 0 || !GetItemInfo(nItem, info) || !IsPathUnder(info.strPath, m_strRoot))
        return FALSE;
    CString strAsk;
    strAsk.Format(LoadText(MUUI_IDS_CONFIRMDELETE), static_cast<LPCTSTR>(info.strName));
    if (OwnerTitledBox(m_hWnd, strAsk, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    std::error_code error;
    std::filesystem::remove_all(NativeOf(info.strPath), error);
    // remove_all may fail after removing part of a folder, so the list is read again and the owner
    // told whatever the result. Passing nItem selects the item that moved into the gap.
    Refresh(nItem);
    SendNotify(MUFOLDER_NOTIFY_CHANGED, nItem);
    return !error;
}

// On cancel strName stays as the caller passed it.
BOOL CMUFolderListCtrl::AskName(CString& strName)
{
    CNamePrompt prompt(GetParent(), strName);
    if (prompt.DoModal() != IDOK)
        return FALSE;
    strName = prompt.m_strName;
    return TRUE;
}

// A given name skips the prompt but passes the same checks as a typed one. The check for a taken
// name comes before the creation because it tells the user why nothing was made.
BOOL CMUFolderListCtrl::DoUINewFolder(const CString& strName)
{
    if ((m_nOp & MUFOLDER_OP_NEWFOLDER) == 0 || !m_bSubFolders || m_strFolder.IsEmpty())
        return FALSE;
    CString strNew = strName;
    if (strNew.IsEmpty()) {
        strNew = LoadText(MUUI_IDS_NEWFOLDER);
        if (!AskName(strNew))
            return FALSE;
    }
    if (!CCheckFileName::IsValidName(strNew, ::GetParent(m_hWnd)))
        return FALSE;
    const CString strPath = ChildPath(strNew);
    std::error_code error;
    if (!IsNameFree(strPath, strNew) || !std::filesystem::create_directory(NativeOf(strPath), error))
        return FALSE;
    ShowChanged(strNew);
    return TRUE;
}

BOOL CMUFolderListCtrl::IsNameFree(const CString& strPath, const CString& strName)
{
    std::error_code error;
    if (!std::filesystem::exists(NativeOf(strPath), error))
        return TRUE;
    CString strText;
    strText.Format(LoadText(MUUI_IDS_NAMETAKEN), static_cast<LPCTSTR>(strName));
    OwnerTitledBox(m_hWnd, strText, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

// The item may stand at another row after sorting, so it is looked up by name, and the owner gets
// its new index, or -1 when the list does not show it.
void CMUFolderListCtrl::ShowChanged(const CString& strName)
{
    Refresh(-1);
    SelectItem(GetSpecifiedIndex(strName));
    SendNotify(MUFOLDER_NOTIFY_CHANGED, GetSelectedIndex());
}

BOOL CMUFolderListCtrl::DoUIRenameItem(int nItem)
{
    MUFOLDER_ITEMINFO info;
    if ((m_nOp & MUFOLDER_OP_RENAME) == 0 || !GetItemInfo(nItem, info))
        return FALSE;
    CString strName = info.strName;
    // An unchanged name ends here, before RenameItem would find the item's own file and report the
    // name as taken.
    return AskName(strName) && strName != info.strName && RenameItem(nItem, strName);
}

// Does the rename without looking at m_nOp; DoUIRenameItem checks that for the user's action. The
// new name comes without an extension, so a file gets the list's type back: "Plan" with type "txt"
// becomes "Plan.txt".
BOOL CMUFolderListCtrl::RenameItem(int nItem, const CString& strNewName)
{
    MUFOLDER_ITEMINFO info;
    if (!GetItemInfo(nItem, info) || !IsPathUnder(info.strPath, m_strRoot)
        || !CCheckFileName::IsValidName(strNewName, ::GetParent(m_hWnd)))
        return FALSE;
    const CString strFile = info.bFolder ? strNewName : strNewName + "." + m_strFileType;
    const CString strPath = ChildPath(strFile);
    // Needed before the rename, since std::filesystem::rename replaces an existing file without
    // asking.
    if (!IsNameFree(strPath, strNewName))
        return FALSE;
    std::error_code error;
    std::filesystem::rename(NativeOf(info.strPath), NativeOf(strPath), error);
    if (error)
        return FALSE;
    ShowChanged(strNewName);
    return TRUE;
}

void CMUFolderListCtrl::OpenItem(int nItem)
{
    MUFOLDER_ITEMINFO info;
    if (!GetItemInfo(nItem, info))
        return;
    // A file is left to the owner. A folder is entered if browsing is allowed and a folder is
    // shown; otherwise nothing happens.
    if (!info.bFolder)
        SendNotify(MUFOLDER_NOTIFY_OPEN, nItem);
    else if ((m_nOp & MUFOLDER_OP_BROWSE) != 0 && !m_strFolder.IsEmpty())
        MoveTo(info.strPath);
}

void CMUFolderListCtrl::OnItemChanged(NMHDR* pNotify, LRESULT* pResult)
{
    const auto* pChange = reinterpret_cast<const NMLISTVIEW*>(pNotify);
    *pResult = 0;
    // The exclusive or keeps the bits that changed, so a mere change of focus sends nothing.
    // Moving the selection from one item to another gives a notice for the item that lost it as
    // well as for the one that gained it, so the index sent is not always the selected one.
    if (!m_bFilling && (pChange->uChanged & LVIF_STATE) != 0
        && ((pChange->uNewState ^ pChange->uOldState) & LVIS_SELECTED) != 0)
        SendNotify(MUFOLDER_NOTIFY_SELECT, pChange->iItem);
}

void CMUFolderListCtrl::OnDoubleClick(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    // A double click beside the items arrives with iItem -1, which OpenItem ignores.
    OpenItem(reinterpret_cast<const NMITEMACTIVATE*>(pNotify)->iItem);
}

// The four keys handled here do not reach the list view. With nothing selected the index is -1,
// which the methods called refuse.
void CMUFolderListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_RETURN:
        OpenItem(GetSelectedIndex());
        return;
    case VK_BACK:
        MoveUp();
        return;
    case VK_DELETE:
        DoDeleteItem(GetSelectedIndex());
        return;
    case VK_F2:
        DoUIRenameItem(GetSelectedIndex());
        return;
    default:
        CListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

void CMUFolderListCtrl::OnCustomDraw(NMHDR* pNotify, LRESULT* pResult)
{
    auto* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNotify);
    // Item stages are sent only if this first stage asks for them.
    if (pDraw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (pDraw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT) {
        *pResult = CDRF_DODEFAULT;
        return;
    }
    CDC* pDC = CDC::FromHandle(pDraw->nmcd.hdc);
    const int nItem = static_cast<int>(pDraw->nmcd.dwItemSpec);
    CRect rect(pDraw->nmcd.rc);
    CRect client;
    GetClientRect(&client);
    // The column is narrower than the client area, so the row is widened to let the background
    // reach both edges.
    rect.left = client.left;
    rect.right = client.right;
    // The selection is asked of the control because the state passed in a custom draw notice is
    // unreliable with LVS_SHOWSELALWAYS.
    DrawItemRow(pDC, nItem, rect, (GetItemState(nItem, LVIS_SELECTED) & LVIS_SELECTED) != 0);
    *pResult = CDRF_SKIPDEFAULT;
}

// A mark for an item without a picture: a folder tab or a page with its corner.
void CMUFolderListCtrl::DrawItemRow(CDC* pDC, int nItem, const CRect& rect, BOOL bSelected)
{
    if (nItem < 0 || nItem >= static_cast<int>(m_items.size()))
        return;
    const CItem& item = m_items[static_cast<size_t>(nItem)];
    const BOOL bFocus = CWnd::GetFocus() == this;
    // A selected row turns grey while another window has the focus.
    pDC->FillSolidRect(rect, ::GetSysColor(bSelected ? (bFocus ? COLOR_HIGHLIGHT : COLOR_BTNFACE) : COLOR_WINDOW));
    // A picture row of 52 pixels gives a mark 48 high and 64 wide, in the ratio 4 to 3, two pixels
    // below the top. Other styles start from a height of 16.
    const int nPicture = m_nDisp == MUFOLDER_DISP_PICTURE ? rect.Height() - 4 : kMarkSize;
    CRect mark(rect.left + 3, rect.top + (rect.Height() - nPicture) / 2, rect.left + 3 + nPicture * 4 / 3,
        rect.top + (rect.Height() - nPicture) / 2 + nPicture);
    BOOL bDrawn = FALSE;
    if (m_nDisp == MUFOLDER_DISP_PICTURE && !item.info.bFolder) {
        if (m_pUserImages != NULL && item.nImage >= 0) {
            int cx = 0, cy = 0;
            ::ImageList_GetIconSize(m_pUserImages->GetSafeHandle(), &cx, &cy);
            // The text follows the image's real width, not the 4 to 3 frame.
            mark.right = mark.left + cx;
            m_pUserImages->Draw(pDC, item.nImage, CPoint(mark.left, rect.top + (rect.Height() - cy) / 2), ILD_TRANSPARENT);
            bDrawn = TRUE;
        } else {
            pDC->FillSolidRect(mark, ::GetSysColor(COLOR_WINDOW));
            pDC->Draw3dRect(mark, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
            // The owner gets the area inside the one pixel frame, 62 by 46 for a 64 by 48 mark.
            // The structure lives on the stack, so its pointer is valid just during the call.
            MUFOLDER_DRAWITEM draw = {nItem, pDC, mark.left + 1, mark.top + 1, mark.Width() - 2, mark.Height() - 2};
            bDrawn = SendNotify(MUFOLDER_NOTIFY_DRAWITEM, reinterpret_cast<LPARAM>(&draw)) != 0;
        }
    }
    if (!bDrawn) {
        CRect glyph(mark.left, mark.top, mark.left + kMarkSize, mark.top + kMarkSize);
        // Centres the 16 pixel glyph in the mark's height: 16 pixels down in a mark of 48.
        glyph.OffsetRect(0, (mark.Height() - kMarkSize) / 2);
        if (item.info.bFolder) {
            pDC->FillSolidRect(glyph.left, glyph.top + 2, 7, 3, RGB(224, 176, 48));
            pDC->FillSolidRect(glyph.left, glyph.top + 4, glyph.Width(), glyph.Height() - 6, RGB(240, 200, 80));
            pDC->Draw3dRect(CRect(glyph.left, glyph.top + 4, glyph.right, glyph.bottom - 2), RGB(176, 128, 32),
                RGB(176, 128, 32));
        } else {
            CRect page(glyph.left + 2, glyph.top, glyph.right - 2, glyph.bottom);
            pDC->FillSolidRect(page, RGB(255, 255, 255));
            pDC->Draw3dRect(page, RGB(96, 112, 144), RGB(96, 112, 144));
            // In a page 16 pixels high the text lines fall at 4, 7 and 10.
            for (int y = page.top + 4; y < page.bottom - 3; y += 3)
                pDC->FillSolidRect(page.left + 3, y, page.Width() - 6, 1, RGB(120, 150, 200));
        }
        // Other styles place the text right after the glyph; the picture style keeps the mark's
        // full width, so the names of folders line up with those of files drawn in the frame.
        if (m_nDisp != MUFOLDER_DISP_PICTURE)
            mark.right = glyph.right;
    }
    CRect text(mark.right + 6, rect.top, rect.right - 2, rect.bottom);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(bSelected && bFocus ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    CFont* pOld = pDC->SelectObject(GetFont());
    pDC->DrawText(item.info.strName, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The context is the control's own, so its former font goes back.
    pDC->SelectObject(pOld);
}
