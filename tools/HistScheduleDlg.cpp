/*
 * Fills a task panel and a list from the scheduler's tree of exchanges, symbol types and groups,
 * and turns clicks into starts, cancels and changes of a group's window. A click on a type link
 * runs through OnTaskPanelNotify to ShowType, which makes one row per group and keeps the group's
 * pointer as the row's item data. Download messages bring such a pointer back, and it is looked up
 * in the tree before it is used. Panel links, rows and m_pCurType all depend on that tree, so
 * ReloadScheduler and OnDestroy stop the thread before the tree changes.
 */
#include "tools/HistScheduleDlg.h"

#include "base/TextUtil.h"
#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/kit/XTPCommandBars.h"
#include "tools/HistBatchTimeDlg.h"
#include "tools/HistDownloadJob.h"
#include "tools/HistGroupTimeDlg.h"
#include "tools/HistScheduler.h"

#include <cstring>

namespace {

const CMULog s_log;

const UINT kPanelID = 6662;
const UINT kListID = 6663;
const UINT kBatchID = 6664;
const UINT kRowMenuID = 1944;
// The five row commands must stay consecutive: the message map enables 1945 to 1949 as one range,
// and the default case of OnUpdateRowCommand relies on only kDisable and kChangeTime being left
// for it.
const UINT kUpdateNow = 1945;
const UINT kCancel = 1946;
const UINT kEnable = 1947;
const UINT kDisable = 1948;
const UINT kChangeTime = 1949;
// Strings are found by adding an index: columns 0 to 6 take 37109 to 37115, and the state texts
// start right after at 37116, so StateDoneToday (2) reads 37118.
const UINT kFirstColumnTitle = 37109;
const UINT kFirstStateText = 37116;
const UINT kIconID = 2;
// WM_SETICON's kinds.
const WPARAM kIconSmall = 0;
const WPARAM kIconBig = 1;
const DWORD kKitButtonStyle = 0x1010;
const int kButtonColumn = 5;
const int kProgressColumn = 6;
// In column order: group name, daily window, last completion, next start, state, menu button,
// progress bar. The widths add up to 558.
const int kColumnWidths[7] = {68, 86, 90, 90, 66, 38, 120};

CString FormatTime(time_t t, LPCTSTR lpszFormat)
{
    return CTime(t).Format(lpszFormat);
}

} // namespace

BEGIN_MESSAGE_MAP(CHistScheduleDlg, CXTResizeDialog)
    ON_WM_DESTROY()
    ON_NOTIFY(NM_CLICK, kListID, OnListClick)
    ON_NOTIFY(NM_RCLICK, kListID, OnListRightClick)
    ON_MESSAGE(XTPWM_TASKPANEL_NOTIFY, OnTaskPanelNotify)
    ON_MESSAGE(WM_REFRESH_PROGRESS, OnDownloadEnd)
    ON_MESSAGE(WM_HIST_PROGRESS, OnDownloadProgress)
    ON_BN_CLICKED(kBatchID, OnBatchTime)
    ON_UPDATE_COMMAND_UI_RANGE(kUpdateNow, kChangeTime, OnUpdateRowCommand)
    ON_COMMAND_RANGE(PRGLIST_FIRST_BUTTON_ID, PRGLIST_LAST_BUTTON_ID, OnRowButton)
END_MESSAGE_MAP()

CHistScheduleDlg::CHistScheduleDlg(CWnd* pParent) : CXTResizeDialog(IDD, pParent) {}

CHistScheduleDlg::~CHistScheduleDlg()
{
    // OnDestroy drops the scheduler together with the window; this covers an object that still has
    // one, such as when the window could not be created.
    if (m_pScheduler != NULL)
        m_pScheduler->StopThread();
}

// Undoes PanelGroupID plus a type id: 10225 leaves 125, which is exchange 3 and type 5. The split
// holds for type ids 0 to 39; a 40 would read as type 0 of the next exchange.
void CHistScheduleDlg::SplitLinkID(UINT nID, int* pExch, int* pType)
{
    const int nValue = static_cast<int>(nID) - 10100;
    *pExch = nValue / 40;
    *pType = nValue % 40;
}

BOOL CHistScheduleDlg::IsWorking() const
{
    return m_pScheduler != NULL && m_pScheduler->IsThreadRunning();
}

BOOL CHistScheduleDlg::StartScheduler()
{
    // Only the first start reads the schedule. Later ones go on with the tree in memory, which
    // ReloadScheduler renews.
    if (m_pScheduler == NULL) {
        m_pScheduler = std::make_unique<CHistScheduler>();
        if (!m_pScheduler->Load()) {
            s_log(MULOG_LEVEL_ERROR).Write("CHistScheduleDlg HistData Scheduler Init Fail");
            return FALSE;
        }
    }
    // The downloads report to the window, so it exists, hidden, before any starts.
    if (GetSafeHwnd() == NULL)
        Create(IDD, m_pParentWnd);
    // Set before the thread starts, because a tick without an owner queues nothing. If the window
    // could not be created the thread still runs, but no scheduled download begins.
    m_pScheduler->SetOwner(GetSafeHwnd() != NULL ? this : NULL);
    if (!m_pScheduler->StartThread()) {
        s_log(MULOG_LEVEL_ERROR).Write("CHistScheduleDlg HistData Scheduler Start Fail");
        return FALSE;
    }
    s_log(MULOG_LEVEL_SUMMARY).Write("HistData Scheduler Start");
    // A window created just above has already tried to build its panel in OnInitDialog. This
    // serves one that existed before the scheduler did, or whose last attempt added no group.
    if (m_panel.GetSafeHwnd() != NULL && m_panel.GetGroupCount() == 0)
        BuildTaskPanel();
    return TRUE;
}

void CHistScheduleDlg::StopScheduler()
{
    if (m_pScheduler != NULL && m_pScheduler->IsThreadRunning()) {
        m_pScheduler->StopThread();
        s_log(MULOG_LEVEL_SUMMARY).Write("HistData Scheduler Stop");
    }
    if (m_list.GetSafeHwnd() != NULL)
        m_list.ResetProgress();
}

// Work stopped by a lost connection stays stopped: the schedule is only
// read again, and the next connection starts it. The panel's items, the
// rows and the shown type pointed into the old tree: all are built anew
// before anything reads them.
void CHistScheduleDlg::ReloadScheduler(const CString&)
{
    if (m_pScheduler == NULL)
        return;
    // Read before StopThread, after which it would be FALSE in every case.
    const BOOL bWorked = m_pScheduler->IsThreadRunning();
    // The thread is joined first, since its ticks walk the same tree that Load empties and
    // refills.
    m_pScheduler->StopThread();
    // A new type may be allocated at the old one's address; OnTaskPanelNotify would then take it
    // for the type already shown and leave the list empty.
    m_pCurType = NULL;
    if (m_list.GetSafeHwnd() != NULL)
        m_list.DeleteAllItems();
    m_pScheduler->Load();
    if (bWorked)
        m_pScheduler->StartThread();
    if (m_panel.GetSafeHwnd() != NULL) {
        m_panel.RemoveAllGroups();
        BuildTaskPanel();
    }
    s_log(MULOG_LEVEL_TRACE).Write("CHistScheduleDlg::ReloadScheduler - the schedule is read again");
}

void CHistScheduleDlg::DoDataExchange(CDataExchange* pDX)
{
    CXTResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListID, m_list);
    DDX_Control(pDX, kBatchID, m_btnBatch);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
}

BOOL CHistScheduleDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    HICON hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kIconID));
    SendMessage(WM_SETICON, kIconBig, reinterpret_cast<LPARAM>(hIcon));
    SendMessage(WM_SETICON, kIconSmall, reinterpret_cast<LPARAM>(hIcon));
    // The panel must exist before SetResize names its id, and InitColumns may move the list and
    // both buttons, so the anchors are set only after these two calls.
    CreateTaskPanel();
    InitColumns();
    SetResize(IDCANCEL, CXTResizePoint(1, 1), CXTResizePoint(1, 1));
    SetResize(kBatchID, CXTResizePoint(1, 1), CXTResizePoint(1, 1));
    SetResize(kPanelID, CXTResizePoint(0, 0), CXTResizePoint(0, 1));
    SetResize(kListID, CXTResizePoint(0, 0), CXTResizePoint(1, 1));
    EnableToolTips(TRUE);
    m_btnBatch.SetXButtonStyle(kKitButtonStyle);
    m_btnClose.SetXButtonStyle(kKitButtonStyle);
    // With the owner-draw style a list asks its parent for the row height through WM_MEASUREITEM,
    // which WindowProc answers. The style is taken off here so that the parent is not asked to
    // draw the rows too.
    m_list.ModifyStyle(LVS_OWNERDRAWFIXED, 0);
    BuildTaskPanel();
    return TRUE;
}

// The list's rows are as high as its text and a fifth.
LRESULT CHistScheduleDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MEASUREITEM && wParam == kListID && lParam != 0) {
        CClientDC dc(this);
        // Measured with the dialog's own font. The product is cut to a whole number: a text height
        // of 15 gives rows of 18, and 16 gives 19.
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
        const int nHeight = dc.GetTextExtent(CString("國")).cy;
        ::SelectObject(dc.GetSafeHdc(), hOld);
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(nHeight * 1.2);
        return TRUE;
    }
    return CXTResizeDialog::WindowProc(message, wParam, lParam);
}

void CHistScheduleDlg::CreateTaskPanel()
{
    CRect rc(9, 9, 272, 440);
    // The placeholder lends its rectangle, turned into client coordinates, and is destroyed so
    // that the panel can take over its id. Without a placeholder the fixed rectangle above is
    // used.
    if (CWnd* pPlace = GetDlgItem(kPanelID)) {
        pPlace->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pPlace->DestroyWindow();
    }
    m_panel.Create(WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rc, this, kPanelID);
    m_panel.SetOwner(this);
    m_panel.SetBehaviour(2);
    m_panel.SetTheme(8);
    m_panel.SetHotTrackStyle(3);
    m_panel.SetItemLayout(2);
    m_panel.SetSelectItemOnFocus(TRUE);
    m_panel.AllowDrag(FALSE);
}

void CHistScheduleDlg::InitColumns()
{
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_FLATSB | LVS_EX_INFOTIP);
    int nTotal = 0;
    for (int c = 0; c < 7; ++c) {
        m_list.InsertColumn(c, LoadResString(kFirstColumnTitle + static_cast<UINT>(c)), LVCFMT_LEFT, kColumnWidths[c]);
        nTotal += kColumnWidths[c];
    }
    m_list.InitHeader(FALSE);
    m_list.GetFlatHeader().FreezeColumn(kButtonColumn);
    m_list.GetFlatHeader().FreezeColumn(kProgressColumn);
    m_list.SetProgressColumn(kProgressColumn);
    m_list.SetButtonColumn(kButtonColumn);
    // A list wider than its columns gives the room back: the dialog narrows.
    CRect rcList;
    m_list.GetWindowRect(&rcList);
    // With columns of 558 and 4 to spare, a list 600 wide has 38 too many: the list loses 38, both
    // buttons move 38 to the left and the dialog becomes 38 narrower. A list of 562 or less leaves
    // the layout alone.
    const int nSpare = rcList.Width() - (nTotal + 4);
    if (nSpare <= 0)
        return;
    ScreenToClient(&rcList);
    rcList.right -= nSpare;
    m_list.MoveWindow(&rcList);
    for (CWnd* pButton : {static_cast<CWnd*>(&m_btnClose), static_cast<CWnd*>(&m_btnBatch)}) {
        CRect rc;
        pButton->GetWindowRect(&rc);
        ScreenToClient(&rc);
        rc.OffsetRect(-nSpare, 0);
        pButton->MoveWindow(&rc);
    }
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    SetWindowPos(NULL, 0, 0, rcWindow.Width() - nSpare, rcWindow.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

// Adds to what the panel holds, so callers come with an empty one: a new window, a group count of
// 0, or just after RemoveAllGroups. Before the first start there is no tree and it returns FALSE.
BOOL CHistScheduleDlg::BuildTaskPanel()
{
    if (m_pScheduler == NULL)
        return FALSE;
    CPtrArray exchanges;
    m_pScheduler->GetRoot().CollectSorted(exchanges);
    if (exchanges.GetSize() == 0)
        return TRUE;
    char* pRecords = NULL;
    int nCount = 0;
    // After a success the buffer is this function's to release, which it does once the names are
    // copied into CStrings.
    if (!ZNGetExch(&pRecords, &nCount, 1))
        return FALSE;
    CXTPTaskPanelGroupItem* pFirstLink = NULL;
    for (INT_PTR e = 0; e < exchanges.GetSize(); ++e) {
        auto* pExch = static_cast<CHistExch*>(exchanges[e]);
        const ZNExchInfo* pFound = NULL;
        for (int i = 0; i < nCount && pFound == NULL; ++i) {
            // Records lie ZN_EXCH_SIZE bytes apart, so each is reached by a byte offset from the
            // raw buffer and not by indexing a ZNExchInfo array.
            const auto* pInfo = reinterpret_cast<const ZNExchInfo*>(pRecords + static_cast<ptrdiff_t>(i) * ZN_EXCH_SIZE);
            if (pInfo->m_nExchID == pExch->m_nID)
                pFound = pInfo;
        }
        // An exchange without a record gets no panel group, so its types cannot be opened here,
        // though the scheduler still ticks their groups.
        if (pFound == NULL)
            continue;
        CXTPTaskPanelGroup* pGroup = m_panel.AddGroup(PanelGroupID(pExch->m_nID));
        // The length is bounded by the field, so a name that fills it without a closing zero is
        // read no further.
        pExch->m_strName = CString(pFound->m_szName, static_cast<int>(strnlen(pFound->m_szName, sizeof(pFound->m_szName))));
        pGroup->SetCaption(pExch->m_strName);
        pGroup->ShowCaption(TRUE);
        CPtrArray types;
        pExch->CollectSorted(types);
        for (INT_PTR t = 0; t < types.GetSize(); ++t) {
            auto* pType = static_cast<CHistSymbolType*>(types[t]);
            CXTPTaskPanelGroupItem* pLink = pGroup->AddLinkItem(PanelGroupID(pExch->m_nID) + static_cast<UINT>(pType->m_nID));
            pLink->SetCaption(pType->m_strName);
            // The first link of each exchange is marked as selected, but only the first of the
            // whole panel is clicked below.
            if (t == 0) {
                pLink->SetItemSelected(TRUE);
                if (pFirstLink == NULL)
                    pFirstLink = pLink;
            }
        }
    }
    ZNFreeBuffer(pRecords);
    if (CXTPTaskPanelGroup* pFirst = m_panel.GetAt(0))
        pFirst->SetExpanded(TRUE);
    m_panel.Reposition();
    // Opens the list the way a user would: the click comes back to OnTaskPanelNotify, which calls
    // ShowType.
    if (pFirstLink != NULL)
        m_panel.OnClick(pFirstLink);
    return TRUE;
}

LRESULT CHistScheduleDlg::OnTaskPanelNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam == XTP_TPN_RCLICK)
        return 1;
    if (wParam != XTP_TPN_CLICK || lParam == 0 || m_pScheduler == NULL)
        return 0;
    int nExch = 0, nType = 0;
    SplitLinkID(reinterpret_cast<CXTPTaskPanelItem*>(lParam)->GetID(), &nExch, &nType);
    CHistExch* pExch = m_pScheduler->FindExch(nExch);
    auto* pType = pExch != NULL ? static_cast<CHistSymbolType*>(pExch->FindChild(nType)) : NULL;
    // A click on the type already shown is ignored, so its rows and selection are not rebuilt.
    if (pType != NULL && pType != m_pCurType)
        ShowType(pType);
    return 0;
}

void CHistScheduleDlg::ShowType(CHistSymbolType* pType)
{
    m_list.DeleteAllItems();
    FillList(pType);
    m_pCurType = pType;
    m_list.CreateRowControls();
    // Progress messages are dropped while another type is on show, so the bars of running
    // downloads catch up here. With 3 of 12 done, the total 12 goes in first as kind 1, then 3 as
    // kind 0.
    for (int r = 0; r < m_list.GetItemCount(); ++r) {
        CHistSchGroup* pGroup = GroupOfRow(r);
        if (pGroup == NULL || pGroup->m_nProgressTotal == 0)
            continue;
        m_list.SetProgress(r, pGroup->m_nProgressTotal, 1);
        m_list.SetProgress(r, pGroup->m_nProgressDone, 0);
    }
}

// Serves the batch dialog, which may have changed many groups at once. With no type chosen
// FillList adds nothing and the list stays empty.
void CHistScheduleDlg::RefillList()
{
    m_list.DeleteAllItems();
    FillList(m_pCurType);
    m_list.CreateRowControls();
}

BOOL CHistScheduleDlg::FillList(CHistSymbolType* pType)
{
    if (pType == NULL)
        return FALSE;
    CPtrArray groups;
    pType->CollectSorted(groups);
    for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
        auto* pGroup = static_cast<CHistSchGroup*>(groups[g]);
        const int nRow = m_list.GetItemCount();
        // The first listing fixes the row. Groups come in sorted order, so a type shown again puts
        // each group back in the row it noted.
        if (pGroup->m_nRow < 0)
            pGroup->m_nRow = nRow;
        CString strName = pGroup->m_strName;
        if (strName.IsEmpty())
            strName.Format("GroupID %d", pGroup->m_nID);
        m_list.InsertItem(nRow, strName);
        const int nState = pGroup->GetState();
        SetStateText(nRow, nState, pGroup->IsManualRunning());
        // Counts can be left over from a download that ended while another type was shown, as
        // OnDownloadEnd returns before clearing them. Cleared here, they draw no stale bar in
        // ShowType.
        if (nState != CHistSchGroup::StateRunning)
            pGroup->m_nProgressDone = pGroup->m_nProgressTotal = 0;
        SetTimeText(nRow, nState, pGroup->m_tNextDutyStart, pGroup->m_nDuration);
        SetLastDutyText(nRow, pGroup);
        SetNextDutyText(nRow, nState, pGroup->GetNextDuty());
        m_list.SetItemData(nRow, reinterpret_cast<DWORD_PTR>(pGroup));
    }
    if (m_list.GetItemCount() > 0)
        m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return TRUE;
}

void CHistScheduleDlg::SetStateText(int nRow, int nState, BOOL bManual)
{
    // A manual download shows the text of StateRunning whatever nState says.
    const UINT nText = bManual ? kFirstStateText : kFirstStateText + static_cast<UINT>(nState);
    m_list.SetItemText(nRow, 4, LoadResString(nText));
}

void CHistScheduleDlg::SetTimeText(int nRow, int nState, time_t tStart, int nDuration)
{
    // The end is the start plus a duration in seconds: 06:00 with 5400 reads "06:00 - 07:30". Only
    // the time of day is shown, so 23:00 with 7200 reads "23:00 - 01:00".
    const CString strText = nState == CHistSchGroup::StateDisabled
        ? CString("  ")
        : FormatTime(tStart, "%H:%M") + " - " + FormatTime(tStart + nDuration, "%H:%M");
    m_list.SetItemText(nRow, 1, strText);
}

void CHistScheduleDlg::SetNextDutyText(int nRow, int nState, time_t tNext)
{
    CString strText("  ");
    // A start of 0, left when no window could be read, or the initial -1 stays blank instead of
    // showing as a date.
    if (nState != CHistSchGroup::StateDisabled && tNext > 0)
        strText = FormatTime(tNext, "%Y/%m/%d %H:%M");
    m_list.SetItemText(nRow, 3, strText);
}

void CHistScheduleDlg::SetLastDutyText(int nRow, const CHistSchGroup* pGroup)
{
    const time_t tLast = pGroup->GetLastDuty();
    m_list.SetItemText(nRow, 2, tLast == -1 ? CString("  ") : FormatTime(tLast, "%Y/%m/%d %H:%M"));
}

CHistSchGroup* CHistScheduleDlg::GroupOfRow(int nRow) const
{
    // Also takes the -1 that GetSelectedRow returns for no selection and the -1 of a group not yet
    // listed.
    if (m_list.GetSafeHwnd() == NULL || nRow < 0 || nRow >= m_list.GetItemCount())
        return NULL;
    return reinterpret_cast<CHistSchGroup*>(m_list.GetItemData(nRow));
}

BOOL CHistScheduleDlg::UpdateRow(int nRow, int nMode)
{
    CHistSchGroup* pGroup = GroupOfRow(nRow);
    if (pGroup == NULL)
        return FALSE;
    const int nState = pGroup->GetState();
    if (nMode == 0)
        pGroup->m_nRow = nRow;
    else if (nMode == 1)
        SetNextDutyText(nRow, nState, pGroup->GetNextDuty());
    SetStateText(nRow, nState, pGroup->IsManualRunning());
    return TRUE;
}

BOOL CHistScheduleDlg::RefreshGroup(CHistSchGroup* pGroup, int nMode)
{
    if (pGroup == NULL || m_list.GetSafeHwnd() == NULL)
        return FALSE;
    // Searches by pointer and not by m_nRow, so a group is found even when its noted row is out of
    // date; mode 0 then corrects it.
    for (int r = 0; r < m_list.GetItemCount(); ++r) {
        if (GroupOfRow(r) == pGroup)
            return UpdateRow(r, nMode);
    }
    return FALSE;
}

BOOL CHistScheduleDlg::IsShownAtItsRow(const CHistSchGroup* pGroup) const
{
    // Row 2 of the type on show may belong to a different group than the row 2 noted here, so the
    // number alone proves nothing and the pointers are compared.
    return pGroup != NULL && GroupOfRow(pGroup->m_nRow) == pGroup;
}

LRESULT CHistScheduleDlg::OnDownloadProgress(WPARAM wParam, LPARAM lParam)
{
    auto* pGroup = reinterpret_cast<CHistSchGroup*>(wParam);
    // HoldsGroup must come before IsShownAtItsRow: it only compares addresses, while the latter
    // reads m_nRow through a pointer that a reload may have left without its group.
    if (m_pScheduler == NULL || !m_pScheduler->HoldsGroup(pGroup) || !IsShownAtItsRow(pGroup))
        return 1;
    const int nValue = lParam == 1 ? pGroup->m_nProgressTotal.load() : pGroup->m_nProgressDone.load();
    m_list.SetProgress(pGroup->m_nRow, nValue, static_cast<int>(lParam));
    return 1;
}

// An end of a group the schedule no longer holds (it was read again) is dropped.
LRESULT CHistScheduleDlg::OnDownloadEnd(WPARAM wParam, LPARAM lParam)
{
    auto* pGroup = reinterpret_cast<CHistSchGroup*>(lParam);
    if (m_pScheduler == NULL || !m_pScheduler->HoldsGroup(pGroup))
        return 1;
    // Asked before EndJob, which removes the job that the answer depends on.
    const BOOL bManual = pGroup->IsManualRunning();
    pGroup->EndJob();
    // The job is ended even when the row is not on show; FillList takes the new texts from the
    // group when its type is next opened.
    if (!IsShownAtItsRow(pGroup))
        return 1;
    const int nRow = pGroup->m_nRow;
    if (wParam == 1)
        SetLastDutyText(nRow, pGroup);
    // A manual download leaves the scheduled window where it was, so only the state changes. After
    // a scheduled one the window has moved on and the next start is written too.
    if (bManual)
        SetStateText(nRow, pGroup->GetState(), pGroup->IsManualRunning());
    else
        UpdateRow(nRow, 1);
    pGroup->m_nProgressDone = pGroup->m_nProgressTotal = 0;
    m_list.SetProgress(nRow, 0, 0);
    return 1;
}

int CHistScheduleDlg::GetSelectedRow() const
{
    return m_list.GetSafeHwnd() != NULL ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CHistScheduleDlg::ShowMenuAtButton(int nRow)
{
    CRect rc;
    if (!m_list.GetSubItemRect(nRow, kButtonColumn, LVIR_BOUNDS, rc))
        return;
    m_list.ClientToScreen(&rc);
    ShowRowMenu(rc.right, rc.top, nRow);
}

void CHistScheduleDlg::OnRowButton(UINT nID)
{
    // Button ids count up with the rows: the first id plus 3 is the button of row 3.
    ShowMenuAtButton(static_cast<int>(nID) - PRGLIST_FIRST_BUTTON_ID);
}

void CHistScheduleDlg::OnListClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pItem = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    if (pItem->iSubItem == kButtonColumn && pItem->iItem >= 0 && GetSelectedRow() >= 0)
        ShowMenuAtButton(pItem->iItem);
}

void CHistScheduleDlg::OnListRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (GetSelectedRow() < 0)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    // HitTest wants list coordinates, while the menu is placed with the untouched screen point.
    CPoint client = point;
    m_list.ScreenToClient(&client);
    const int nRow = m_list.HitTest(client);
    if (nRow >= 0)
        ShowRowMenu(point.x, point.y, nRow);
}

void CHistScheduleDlg::OnUpdateRowCommand(CCmdUI* pCmdUI)
{
    const CHistSchGroup* pGroup = GroupOfRow(GetSelectedRow());
    BOOL bEnable = FALSE;
    if (pGroup != NULL) {
        const BOOL bJob = pGroup->HasJob();
        // A running job allows only the cancel. Otherwise policy 0, which is switched off, offers
        // the enabling, and any other value offers disabling and a change of time.
        switch (pCmdUI->m_nID) {
        case kUpdateNow: bEnable = !bJob; break;
        case kCancel: bEnable = bJob; break;
        case kEnable: bEnable = !bJob && pGroup->m_nPolicy == 0; break;
        default: bEnable = !bJob && pGroup->m_nPolicy != 0; break;
        }
    }
    pCmdUI->Enable(bEnable);
}

void CHistScheduleDlg::RefreshRowTexts(int nRow, CHistSchGroup* pGroup)
{
    const int nState = pGroup->GetState();
    SetStateText(nRow, nState, pGroup->IsManualRunning());
    SetTimeText(nRow, nState, pGroup->m_tNextDutyStart, pGroup->m_nDuration);
    SetNextDutyText(nRow, nState, pGroup->GetNextDuty());
}

void CHistScheduleDlg::ShowRowMenu(int x, int y, int nRow)
{
    CHistSchGroup* pGroup = GroupOfRow(nRow);
    if (pGroup == NULL)
        return;
    CMenu menu;
    if (!menu.LoadMenu(kRowMenuID) || menu.GetSubMenu(0) == NULL)
        return;
    // The usual Win32 pair around a popup menu: without the foreground window and the WM_NULL
    // afterwards, a click elsewhere may fail to close it.
    SetForegroundWindow();
    const UINT nCommand =
        CXTPCommandBars::TrackPopupMenu(menu.GetSubMenu(0), TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, this);
    PostMessage(WM_NULL);
    switch (nCommand) {
    case kUpdateNow:
        // Cleared before StartUpdate, since clearing afterwards could wipe counts the new download
        // has already written.
        pGroup->m_nProgressDone = pGroup->m_nProgressTotal = 0;
        pGroup->StartUpdate(this, TRUE);
        SetStateText(nRow, pGroup->GetState(), pGroup->IsManualRunning());
        break;
    case kCancel:
        // The row is not touched here; it changes when the download's end message reaches
        // OnDownloadEnd.
        pGroup->UpdateCancel();
        break;
    case kEnable:
    case kChangeTime: {
        CHistGroupTimeDlg dlg(pGroup, nCommand == kEnable, this);
        if (dlg.DoModal() != IDOK)
            break;
        // A scheduled download belongs to the window just replaced, so it is cancelled. One the
        // user started himself runs on.
        if (pGroup->HasJob() && !pGroup->IsManualRunning())
            pGroup->UpdateCancel();
        RefreshRowTexts(nRow, pGroup);
        break;
    }
    case kDisable: {
        // Read before SavePolicy can change the answer, as it decides whether a download has to be
        // cancelled.
        const int nState = pGroup->GetState();
        pGroup->SavePolicy(0);
        if (nState == CHistSchGroup::StateRunning)
            pGroup->UpdateCancel();
        RefreshRowTexts(nRow, pGroup);
        break;
    }
    default: break;
    }
}

void CHistScheduleDlg::OnBatchTime()
{
    if (m_pScheduler == NULL)
        return;
    CHistBatchTimeDlg dlg(&m_pScheduler->GetRoot(), this);
    if (dlg.DoModal() == IDOK)
        RefillList();
}

void CHistScheduleDlg::OnDestroy()
{
    if (m_pScheduler != NULL) {
        // The order matters: the thread ends before the tree it walks is cleared, and the
        // scheduler goes while the window still exists. Messages that arrive later find
        // m_pScheduler NULL and are dropped.
        m_pScheduler->StopThread();
        m_pScheduler->SetOwner(NULL);
        m_pScheduler->GetRoot().Clear();
        m_pScheduler.reset();
    }
    m_pCurType = NULL;
    CXTResizeDialog::OnDestroy();
}
