/*
 * Keeps order and fill reports as cards, newest first, and shows them in a virtual grid with
 * filters. AddReport stores an entry in m_all, which owns it, and puts its pointer in m_shown if
 * it passes the filter; the refresh timer then rebuilds the grid. Deleting one card only marks it,
 * and ResetData(FALSE) erases marked entries when a filter is set. Because m_shown holds bare
 * pointers into m_all, it must be cleared before entries are erased, and the grid needs
 * RefreshReport after the lists change.
 */
#include "html/WinActReportDlg.h"

#include "base/TextUtil.h"
#include "html/ActReportControl.h"
#include "html/ActReportRecord.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "platform/kit/XTPReportNotify.h"

#include <algorithm>

namespace {

const CMULog s_log;

const UINT kReportID = 6947;
const UINT kReportPlace = 650;
const UINT kAllButton = 1101;
const UINT kFillsButton = 1103;
const UINT kSettingsButton = 1104;
const UINT kDeleteAllButton = 1105;
const UINT kAllCaption = 64990;
const UINT kOrderReportsItem = 64993;
const UINT kFillReportsItem = 64994;
const UINT kDeleteAllText = 64995;
const UINT kDeleteAllCaption = 64996;
const UINT_PTR kRefreshTimer = 101;
const UINT kRefreshMs = 100;
// Report notifications on (ActReportAuto), order and fill reports (ActReportWarn).
const int kReportsOn = 2;
const int kOrderBit = 1;
const int kFillBit = 2;
const int kCombinationTradeType = 8;
const int kCardHeight = 130;
const int kButtonGap = 5;
const int kBottomGap = 10;
const int kMinHeight = 235;
const int kCardTextColor = 74;
const UINT kButtonBitmap = 26091;
const int kButtonImage = 24;
const DWORD kIconButtonStyle = 0x1001;
const UINT kIconIDs[7] = {26092, 26093, 26094, 26095, 26096, 26100, 26099};

// Indexes for GetColor, not colour values; Classify resolves them when the card is made.
struct CardColors {
    int nTitle;
    int nBackground;
};
// Buy, sell, neither side, a failed report.
const CardColors kBuyColors = {70, 71};
const CardColors kSellColors = {72, 73};
const CardColors kOtherColors = {77, 78};
const CardColors kFailedColors = {75, 76};

CardColors SideColors(char cSide)
{
    return cSide == 'B' ? kBuyColors : cSide == 'S' ? kSellColors : kOtherColors;
}

CString WithoutFirstChar(const CString& strLine)
{
    return strLine.IsEmpty() ? strLine : strLine.Mid(1);
}

CString LogData(const ActReportEntry& entry)
{
    const COrder* pOrder = entry.m_pOrder.get();
    CString strData;
    strData.Format("%s,%s,%s,%s,%s,%d", pOrder != NULL ? pOrder->GetTSID().GetString() : "",
        pOrder != NULL ? pOrder->GetAccount().GetString() : "", pOrder != NULL ? pOrder->GetOrderNo().GetString() : "",
        pOrder != NULL ? pOrder->GetSymbol().GetString() : "", entry.m_strTitle.GetString(),
        pOrder != NULL ? pOrder->m_nReportFlags : 0);
    return strData;
}

} // namespace

// Sorts a report by its order's flags and side. Category 1 is orders and failures, 2 is fills and
// 0 the rest; kinds 1 and 2 are buy and sell orders, 3 and 4 buy and sell fills, 5 neither side, 6
// a failure. A fill with side 'S' thus gets category 2, kind 4 and the sell colours. Without an
// order the entry keeps its defaults.
void ActReportEntry::Classify()
{
    if (m_pOrder == NULL)
        return;
    const int nFlags = m_pOrder->m_nReportFlags;
    const char cSide = m_pOrder->GetSide();
    CardColors colors = SideColors(cSide);
    // Tested first, so a report that carries both fill and order flags counts as a fill.
    if ((nFlags & MUT_RPT_FILL) != 0) {
        m_nCategory = 2;
        m_nKind = cSide == 'B' ? 3 : cSide == 'S' ? 4 : 5;
    } else if ((nFlags & (MUT_RPT_ORDER | MUT_RPT_NEW | MUT_RPT_LIKENEW)) != 0) {
        m_nCategory = 1;
        m_nKind = cSide == 'B' ? 1 : cSide == 'S' ? 2 : 5;
    } else if ((nFlags & MUT_RPT_FAILED) != 0) {
        m_nCategory = 1;
        m_nKind = 6;
        colors = kFailedColors;
    } else {
        m_nCategory = 0;
        m_nKind = 0;
        // AddReport has already cut one character, so a report with no symbol loses two in all:
        // "abcd" ends as "cd". Calling Classify again on the same entry would cut a third. No
        // colours are set on this path.
        if (m_pOrder->GetSymbol().IsEmpty())
            m_strLine2 = WithoutFirstChar(m_strLine2);
        return;
    }
    m_clrTitle = GetColor(colors.nTitle);
    m_clrBackground = GetColor(colors.nBackground);
}

IMPLEMENT_DYNAMIC(CWinActReportDlg, CDialog)

BEGIN_MESSAGE_MAP(CWinActReportDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_GETMINMAXINFO()
    ON_NOTIFY(NM_CLICK, kReportID, OnReportItemClick)
    ON_COMMAND_RANGE(kAllButton, kFillsButton, OnFilter)
    ON_BN_CLICKED(kSettingsButton, OnSettingsMenu)
    ON_BN_CLICKED(kDeleteAllButton, OnDeleteAll)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CWinActReportDlg::CWinActReportDlg() : m_pReport(std::make_unique<ActReportControl>()), m_hWndNotify(NULL), m_bPlaced(FALSE) { }

CWinActReportDlg::~CWinActReportDlg()
{
    // OnDestroy uses m_pReport and the entry lists, so the window has to go while the members
    // still exist.
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CWinActReportDlg::Create(CWnd* pParent, CWnd* pNotify)
{
    m_hWndNotify = pNotify != NULL ? pNotify->GetSafeHwnd() : NULL;
    return CDialog::Create(IDD, pParent);
}

void CWinActReportDlg::SetBoldFont(CFont* pFont)
{
    LOGFONT lf = {};
    if (pFont == NULL || pFont->GetLogFont(&lf) == 0)
        return;
    lf.lfWeight = FW_BOLD;
    m_font.DeleteObject();
    // The font reaches only an existing window, so call this after Create.
    if (m_font.CreateFontIndirect(&lf) && GetSafeHwnd() != NULL)
        SetFont(&m_font);
}

int CWinActReportDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Made this early because PrepareReport and Layout, run from OnInitDialog, use the grid;
    // PrepareReport gives it a real rectangle. Returning -1 cancels the creation of the dialog.
    return m_pReport->CreateControl(this, kReportID, CRect()) ? 0 : -1;
}

BOOL CWinActReportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // From here on OnSize and OnGetMinMaxInfo act; earlier messages would reach controls that are
    // not set up.
    m_bInitialized = TRUE;
    if (CWnd* pAll = GetDlgItem(kAllButton))
        pAll->SendMessage(BM_SETSTATE, TRUE, 0);
    PrepareButtons();
    PrepareReport();
    Layout();
    SetTimer(kRefreshTimer, kRefreshMs, NULL);
    return TRUE;
}

void CWinActReportDlg::PrepareButtons()
{
    m_btnSettings.SubclassDlgItem(kSettingsButton, this);
    m_btnDeleteAll.SubclassDlgItem(kDeleteAllButton, this);
    // The filters are flat, the pushed one sunk in its frame.
    for (UINT nID = kAllButton; nID <= kFillsButton; ++nID)
        if (CWnd* pButton = GetDlgItem(nID)) {
            pButton->ModifyStyle(0, BS_FLAT);
            pButton->Invalidate();
        }
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(kButtonBitmap) || !m_buttonImages.Create(kButtonImage, kButtonImage, ILC_COLOR24 | ILC_MASK, 2, 1))
        return;
    m_buttonImages.Add(&bitmap, RGB(192, 192, 192));
    // ExtractIcon makes new icons that this object owns; OnDestroy destroys them.
    m_buttonIcons[0] = m_buttonImages.ExtractIcon(0);
    m_buttonIcons[1] = m_buttonImages.ExtractIcon(1);
    const CSize size(kButtonImage, kButtonImage);
    m_btnDeleteAll.SetXButtonStyle(kIconButtonStyle, FALSE);
    m_btnDeleteAll.SetIcon(size, m_buttonIcons[1]);
    m_btnDeleteAll.ModifyStyle(0, BS_CENTER);
    m_btnSettings.SetXButtonStyle(kIconButtonStyle, FALSE);
    m_btnSettings.SetIcon(size, m_buttonIcons[0]);
    m_btnSettings.ModifyStyle(0, BS_CENTER);
    m_btnSettings.ClearMenu();
    m_btnSettings.AppendMenu(MF_STRING, kOrderReportsItem, LoadResString(kOrderReportsItem));
    // The cast turns a method of this class into the base callback type, which is valid only when
    // the call is made on a CWinActReportDlg object.
    m_btnSettings.SetMenuCallback(
        kOrderReportsItem, static_cast<CPopupMenuButton::MenuCallback>(&CWinActReportDlg::OnToggleOrderReports));
    m_btnSettings.AppendMenu(MF_STRING, kFillReportsItem, LoadResString(kFillReportsItem));
    m_btnSettings.SetMenuCallback(
        kFillReportsItem, static_cast<CPopupMenuButton::MenuCallback>(&CWinActReportDlg::OnToggleFillReports));
}

void CWinActReportDlg::PrepareReport()
{
    HDC hScreen = ::GetDC(NULL);
    const int nDpi = hScreen != NULL ? ::GetDeviceCaps(hScreen, LOGPIXELSY) : 0;
    if (hScreen != NULL)
        ::ReleaseDC(NULL, hScreen);
    CXTPReportPaintManager* pPaintManager = m_pReport->GetPaintManager();
    // The card height is scaled from 96 DPI and rounded: at 120 DPI, (130 * 120 + 48) / 96 gives
    // 163. If the DPI cannot be read the height stays 130.
    pPaintManager->m_nRowHeight = nDpi > 0 ? (kCardHeight * nDpi + 48) / 96 : kCardHeight;
    pPaintManager->m_bFixedRowHeight = TRUE;
    // LoadIcon returns shared icons, which must not be destroyed, so OnDestroy leaves m_icons
    // alone.
    for (size_t i = 0; i < std::size(kIconIDs); ++i)
        m_icons[i] = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kIconIDs[i]));
    m_pReport->ShowHeader(FALSE);
    // A template control marks where the grid goes; the grid takes over its rectangle and the
    // marker is hidden.
    if (CWnd* pPlace = GetDlgItem(kReportPlace)) {
        CRect rcPlace;
        pPlace->GetWindowRect(&rcPlace);
        ScreenToClient(&rcPlace);
        m_pReport->MoveWindow(&rcPlace);
        pPlace->ShowWindow(SW_HIDE);
    }
    auto* pColumn = new CXTPReportColumn(0, "xxx", 30, TRUE, -1, FALSE, TRUE);
    pColumn->SetEditable(FALSE);
    pColumn->EnableResize(TRUE);
    m_pReport->AddColumn(pColumn);
}

// Adds padding to the text size: a fixed extra plus a multiple of the size of one full-width
// character, the latter rounded up to an even number. With a 15 by 15 character, fx 2.0 gives 30
// and fy 0.5 gives 7, then 8.
CSize CWinActReportDlg::CalcTextBoxSize(CDC* pDC, LPCTSTR pszText, int nExtraX, int nExtraY, double fx, double fy)
{
    const CSize size = pDC->GetTextExtent(pszText, static_cast<int>(strlen(pszText)));
    const CSize sizeChar = pDC->GetTextExtent("國");
    int px = static_cast<int>(sizeChar.cx * fx);
    int py = static_cast<int>(sizeChar.cy * fy);
    px += px > 0 && px % 2 != 0 ? 1 : 0;
    py += py > 0 && py % 2 != 0 ? 1 : 0;
    return CSize(size.cx + nExtraX + px, size.cy + nExtraY + py);
}

void CWinActReportDlg::Layout()
{
    CWnd* pAll = GetDlgItem(kAllButton);
    CWnd* pSettings = GetDlgItem(kSettingsButton);
    if (pAll != NULL && pSettings != NULL) {
        CClientDC dc(pAll);
        // Text has to be measured in the button's own font, not the default one of the DC.
        CFont* pOldFont = dc.SelectObject(pAll->GetFont());
        const CSize size = CalcTextBoxSize(&dc, "國國國 ", 0, 0, 2.0, 0.5);
        dc.SelectObject(pOldFont);
        CRect rcPrevious;
        pSettings->GetWindowRect(&rcPrevious);
        ScreenToClient(&rcPrevious);
        // The filters share one size and follow the settings button to the right, 5 pixels apart
        // and level with its top. rcPrevious moves on to each placed button, so a missing one
        // leaves no gap.
        const int nTop = rcPrevious.top;
        for (UINT nID = kAllButton; nID <= kFillsButton; ++nID) {
            CWnd* pButton = GetDlgItem(nID);
            if (pButton == NULL)
                continue;
            pButton->MoveWindow(rcPrevious.right + kButtonGap, nTop, size.cx, size.cy);
            pButton->GetWindowRect(&rcPrevious);
            ScreenToClient(&rcPrevious);
        }
    }
    PlaceReport();
    m_pReport->Populate();
    FitColumns();
}

void CWinActReportDlg::PlaceReport()
{
    CWnd* pAll = GetDlgItem(kAllButton);
    if (pAll == NULL || m_pReport->GetSafeHwnd() == NULL)
        return;
    CRect rcButton;
    pAll->GetWindowRect(&rcButton);
    ScreenToClient(&rcButton);
    CRect rcReport;
    m_pReport->GetWindowRect(&rcReport);
    ScreenToClient(&rcReport);
    CRect rcClient;
    GetClientRect(&rcClient);
    // Only top and bottom change: the grid runs from 5 pixels below the filters to 10 above the
    // client bottom. The max keeps the height at 0 rather than negative in a very short window.
    rcReport.top = rcButton.bottom + kButtonGap;
    rcReport.bottom = std::max(rcReport.top, rcClient.bottom - kBottomGap);
    m_pReport->MoveWindow(&rcReport);
}

void CWinActReportDlg::FitColumns()
{
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
}

void CWinActReportDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // Sizes can arrive before the controls are ready, and a minimised window reports 0 by 0;
    // neither may move the grid.
    if (!m_bInitialized || cx == 0 || cy == 0)
        return;
    PlaceReport();
    FitColumns();
}

void CWinActReportDlg::OnSizing(UINT nSide, LPRECT lpRect)
{
    if (lpRect->bottom - lpRect->top >= kMinHeight)
        return;
    // The edge being dragged is the one corrected, so the opposite edge stays still: with the
    // bottom at 500 and the top dragged to 400, the top becomes 265.
    if (nSide == WMSZ_TOP || nSide == WMSZ_TOPLEFT || nSide == WMSZ_TOPRIGHT)
        lpRect->top = lpRect->bottom - kMinHeight;
    else
        lpRect->bottom = lpRect->top + kMinHeight;
}

void CWinActReportDlg::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    CDialog::OnGetMinMaxInfo(pInfo);
    // Asked while the window is made, before it has its width.
    if (!m_bInitialized)
        return;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // Equal minimum and maximum widths let the user change only the height.
    pInfo->ptMinTrackSize.x = rcWindow.Width();
    pInfo->ptMaxTrackSize.x = rcWindow.Width();
}

void CWinActReportDlg::OnDestroy()
{
    KillTimer(kRefreshTimer);
    ResetData(TRUE);
    for (HICON& hIcon : m_buttonIcons) {
        if (hIcon != NULL)
            ::DestroyIcon(hIcon);
        hIcon = NULL;
    }
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->DestroyWindow();
    CDialog::OnDestroy();
}

HICON CWinActReportDlg::GetIcon(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(std::size(m_icons)) ? m_icons[nIndex] : NULL;
}

BOOL CWinActReportDlg::Passes(const ActReportEntry& entry) const
{
    // Category 0 matches neither the order nor the fill filter, so such cards appear only under
    // All.
    return !entry.m_bDeleted && (m_nFilter == FILTER_ALL || m_nFilter == entry.m_nCategory);
}

// Takes ownership of pOrder, which may be NULL; the caller must not delete it.
void CWinActReportDlg::AddReport(COrder* pOrder, const CActReportContent& content)
{
    auto pEntry = std::make_unique<ActReportEntry>();
    pEntry->m_pOrder.reset(pOrder);
    pEntry->m_strTitle = content.m_strHead;
    const BOOL bCombination = pOrder != NULL && pOrder->GetTradeType() == kCombinationTradeType;
    pEntry->m_strLine1 = bCombination ? content.m_strLine2 : WithoutFirstChar(content.m_strLine2);
    pEntry->m_strLine2 = WithoutFirstChar(content.m_strLine3);
    pEntry->m_strTime = content.m_strTime;
    pEntry->m_clrText = GetColor(kCardTextColor);
    pEntry->Classify();
    // Taken before the move empties pEntry. The address stays good as m_all grows, because the
    // container moves the owners and not the entries.
    ActReportEntry* pCard = pEntry.get();
    m_all.insert(m_all.begin(), std::move(pEntry));
    if (Passes(*pCard))
        m_shown.insert(m_shown.begin(), pCard);
    // The grid waits for the timer, so a burst costs one refresh.
    m_bDirty = TRUE;
}

int CWinActReportDlg::GetReportCount() const
{
    int nAll = 0;
    int nOrders = 0;
    int nFills = 0;
    CountReports(nAll, nOrders, nFills);
    return nAll;
}

void CWinActReportDlg::CountReports(int& nAll, int& nOrders, int& nFills) const
{
    nAll = nOrders = nFills = 0;
    for (const auto& pEntry : m_all) {
        if (pEntry->m_bDeleted)
            continue;
        ++nAll;
        // Category 0 adds to nAll alone, so nAll can exceed nOrders plus nFills.
        nOrders += pEntry->m_nCategory == 1 ? 1 : 0;
        nFills += pEntry->m_nCategory == 2 ? 1 : 0;
    }
}

// Turns the entry address that OnReportItemClick posts back into its order. The value is compared
// with the addresses in m_all and not dereferenced unless found, and a marked entry gives NULL.
COrder* CWinActReportDlg::FindOrder(LPARAM lRecord) const
{
    auto it = std::find_if(m_all.begin(), m_all.end(),
        [lRecord](const auto& pEntry) { return reinterpret_cast<LPARAM>(pEntry.get()) == lRecord; });
    return it != m_all.end() && !(*it)->m_bDeleted ? (*it)->m_pOrder.get() : NULL;
}

ActReportEntry* CWinActReportDlg::GetShownReport(int nRow) const
{
    return nRow >= 0 && nRow < GetShownCount() ? m_shown[static_cast<size_t>(nRow)] : NULL;
}

BOOL CWinActReportDlg::DeleteReport(int nIndex)
{
    ActReportEntry* pEntry = GetShownReport(nIndex);
    if (pEntry == NULL)
        return FALSE;
    const int nTop = m_pReport->GetSafeHwnd() != NULL ? m_pReport->GetTopRowIndex() : 0;
    pEntry->m_bDeleted = TRUE;
    s_log(MULOG_LEVEL_TRACE).Write("[CWinActReportDlg::OnReportItemClick] deleteFlag=On data=[%s]",
        LogData(*pEntry).GetString());
    m_shown.erase(m_shown.begin() + nIndex);
    RefreshReport();
    // Removing a row at or above the top one pulls the later rows up by one: with top 5, deleting
    // row 7 keeps 5, while deleting row 3 or 5 sets 4.
    if (nTop != 0 && m_pReport->GetSafeHwnd() != NULL)
        m_pReport->SetTopRow(nIndex > nTop ? nTop : nTop - 1);
    return TRUE;
}

void CWinActReportDlg::ResetData(BOOL bAll)
{
    m_shown.clear();
    if (bAll) {
        m_all.clear();
        return;
    }
    // Runs backwards because an erase shifts the entries after it; testing i before the decrement
    // also copes with an empty list, as size_t cannot go below 0.
    for (size_t i = m_all.size(); i-- > 0;) {
        if (!m_all[i]->m_bDeleted)
            continue;
        s_log(MULOG_LEVEL_TRACE).Write("[CWinActReportDlg::ResetData] RealDelete data=[%s]", LogData(*m_all[i]).GetString());
        m_all.erase(m_all.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto& pEntry : m_all)
        if (Passes(*pEntry))
            m_shown.push_back(pEntry.get());
}

void CWinActReportDlg::RefreshReport()
{
    m_bDirty = FALSE;
    if (m_pReport->GetSafeHwnd() != NULL) {
        // In virtual mode one record serves all rows, so the grid needs only the row count; an
        // empty list switches to no record and no rows.
        if (m_shown.empty())
            m_pReport->SetVirtualMode(NULL, 0);
        else
            m_pReport->SetVirtualMode(new ActReportRecord, GetShownCount());
        m_pReport->Populate();
        FitColumns();
    }
    UpdateFilterCaptions();
}

void CWinActReportDlg::UpdateFilterCaptions()
{
    if (GetSafeHwnd() == NULL)
        return;
    // Indexes 0, 1 and 2 pair buttons 1101 to 1103 with captions 64990 to 64992 and the counts of
    // all, orders and fills. The counts cover m_all, so the filter does not change them.
    int counts[3] = {};
    CountReports(counts[0], counts[1], counts[2]);
    for (UINT i = 0; i < 3; ++i) {
        CWnd* pButton = GetDlgItem(kAllButton + i);
        if (pButton == NULL)
            continue;
        CString strCaption = LoadResString(kAllCaption + i);
        if (counts[i] != 0)
            strCaption.Format("%s %d", LoadResString(kAllCaption + i).GetString(), counts[i]);
        pButton->SetWindowText(strCaption);
    }
}

void CWinActReportDlg::SetFilter(int nFilter)
{
    if (nFilter < FILTER_ALL || nFilter > FILTER_FILLS)
        return;
    m_nFilter = nFilter;
    ResetData(FALSE);
    RefreshReport();
}

void CWinActReportDlg::OnFilter(UINT nID)
{
    for (UINT nButton = kAllButton; nButton <= kFillsButton; ++nButton)
        if (CWnd* pButton = GetDlgItem(nButton))
            pButton->SendMessage(BM_SETSTATE, nButton == nID, 0);
    // Button 1103 gives 2, the category Classify assigns to fills.
    SetFilter(static_cast<int>(nID - kAllButton));
}

void CWinActReportDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kRefreshTimer && m_bDirty)
        RefreshReport();
}

void CWinActReportDlg::OnReportItemClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* pNotify = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNMHDR);
    if (pNotify == NULL || pNotify->pRow == NULL || pNotify->pColumn == NULL || pNotify->pItem == NULL)
        return;
    const int nRow = pNotify->pRow->GetIndex();
    ActReportEntry* pEntry = GetShownReport(nRow);
    if (pEntry == NULL)
        return;
    // A click in the card's delete box removes it; elsewhere the entry's address is posted, so the
    // notify window handles it after this handler has returned.
    if (pEntry->m_rcDelete.PtInRect(CPoint(pNotify->pt)))
        DeleteReport(nRow);
    else
        ::PostMessage(m_hWndNotify, WM_ZUL_OPENORDERREPORT, 1, reinterpret_cast<LPARAM>(pEntry));
}

void CWinActReportDlg::OnDeleteAll()
{
    if (MessageBox(LoadResString(kDeleteAllText), LoadResString(kDeleteAllCaption), MB_OKCANCEL) != IDOK)
        return;
    s_log(MULOG_LEVEL_TRACE).Write("CWinActReportDlg::OnBtnDeteteAll()");
    // Erases the entries at once instead of marking them, and without a log line for each.
    ResetData(TRUE);
    RefreshReport();
}

void CWinActReportDlg::OnSettingsMenu()
{
    const int nAuto = CAppSettings::GetActReportAuto();
    const int nWarn = CAppSettings::GetActReportWarn();
    const BOOL bOn = (nAuto & kReportsOn) != 0;
    // Marks are set on each opening from the current settings; with the reports bit off both items
    // show unchecked, whatever nWarn holds.
    m_btnSettings.CheckMenuItem(kOrderReportsItem, bOn && (nWarn & kOrderBit) != 0 ? MF_CHECKED : MF_UNCHECKED);
    m_btnSettings.CheckMenuItem(kFillReportsItem, bOn && (nWarn & kFillBit) != 0 ? MF_CHECKED : MF_UNCHECKED);
    CRect rc;
    m_btnSettings.GetWindowRect(&rc);
    m_btnSettings.TrackMenu(this, TPM_RIGHTBUTTON | TPM_NONOTIFY | TPM_RETURNCMD, rc.left, rc.bottom, this);
}

void CWinActReportDlg::OnToggleOrderReports()
{
    ToggleWarnKind(0);
}

void CWinActReportDlg::OnToggleFillReports()
{
    ToggleWarnKind(1);
}

void CWinActReportDlg::ToggleWarnKind(int nKind)
{
    // From nAuto 2 and nWarn 3, turning order reports off leaves nWarn 2 and nAuto 2; turning fill
    // reports off as well gives nWarn 0 and flips nAuto to 0. Turning one on again sets the
    // reports bit too.
    const int nOwn = nKind == 0 ? kOrderBit : kFillBit;
    const int nOther = nKind == 0 ? kFillBit : kOrderBit;
    int nAuto = CAppSettings::GetActReportAuto();
    int nWarn = CAppSettings::GetActReportWarn();
    if ((nWarn & nOwn) != 0) {
        nWarn &= ~nOwn;
        if ((nWarn & nOther) == 0)
            nAuto ^= kReportsOn;
    } else {
        nWarn |= nOwn;
        nAuto |= kReportsOn;
    }
    CAppSettings::SetActReportAuto(nAuto);
    CAppSettings::SetActReportWarn(nWarn);
}
