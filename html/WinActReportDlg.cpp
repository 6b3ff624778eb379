#include "html/WinActReportDlg.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/Order.h"
#include "platform/kit/XTPCommandBars.h"

#include <algorithm>

namespace {

const CMULog s_log;

const UINT kRowList = 1001;
const UINT kDeleteButton = 1002;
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

void ActReportEntry::Classify()
{
    if (m_pOrder == NULL)
        return;
    const int nFlags = m_pOrder->m_nReportFlags;
    const char cSide = m_pOrder->GetSide();
    if ((nFlags & MUT_RPT_FILL) != 0) {
        m_nCategory = 2;
        m_nKind = cSide == 'B' ? 3 : cSide == 'S' ? 4 : 5;
    } else if ((nFlags & (MUT_RPT_ORDER | MUT_RPT_NEW | MUT_RPT_LIKENEW)) != 0) {
        m_nCategory = 1;
        m_nKind = cSide == 'B' ? 1 : cSide == 'S' ? 2 : 5;
    } else if ((nFlags & MUT_RPT_FAILED) != 0) {
        m_nCategory = 1;
        m_nKind = 6;
    } else {
        m_nCategory = 0;
        m_nKind = 0;
        if (m_pOrder->GetSymbol().IsEmpty())
            m_strLine2 = WithoutFirstChar(m_strLine2);
    }
}

BEGIN_MESSAGE_MAP(CWinActReportDlg, CDialog)
    ON_LBN_SELCHANGE(kRowList, OnRowChosen)
    ON_BN_CLICKED(kDeleteButton, OnDeleteRow)
    ON_COMMAND_RANGE(kAllButton, kFillsButton, OnFilter)
    ON_BN_CLICKED(kSettingsButton, OnSettingsMenu)
    ON_BN_CLICKED(kDeleteAllButton, OnDeleteAll)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CWinActReportDlg::CWinActReportDlg() : m_hWndNotify(NULL), m_pRowFont(NULL), m_bPlaced(FALSE) { }

CWinActReportDlg::~CWinActReportDlg()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CWinActReportDlg::Create(CWnd* pParent, CWnd* pNotify)
{
    m_hWndNotify = pNotify != NULL ? pNotify->GetSafeHwnd() : NULL;
    return CDialog::Create(IDD, pParent);
}

void CWinActReportDlg::SetRowFont(CFont* pFont)
{
    m_pRowFont = pFont;
    if (CListBox* pList = GetList())
        pList->SetFont(pFont);
}

BOOL CWinActReportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(kRowList, this);
    if (m_pRowFont != NULL && GetList() != NULL)
        m_list.SetFont(m_pRowFont);
    RefreshReport();
    SetTimer(kRefreshTimer, kRefreshMs, NULL);
    return TRUE;
}

void CWinActReportDlg::OnDestroy()
{
    KillTimer(kRefreshTimer);
    CDialog::OnDestroy();
}

CListBox* CWinActReportDlg::GetList()
{
    return m_list.GetSafeHwnd() != NULL ? &m_list : NULL;
}

CString CWinActReportDlg::CardText(const ActReportEntry& entry)
{
    CString strText;
    strText.Format("%s  %s  %s  %s", entry.m_strTime.GetString(), entry.m_strTitle.GetString(),
        entry.m_strLine1.GetString(), entry.m_strLine2.GetString());
    strText.Replace("\n", " ");
    return strText;
}

BOOL CWinActReportDlg::Passes(const ActReportEntry& entry) const
{
    return !entry.m_bDeleted && (m_nFilter == FILTER_ALL || m_nFilter == entry.m_nCategory);
}

void CWinActReportDlg::AddReport(COrder* pOrder, const CActReportContent& content)
{
    auto pEntry = std::make_unique<ActReportEntry>();
    pEntry->m_pOrder.reset(pOrder);
    pEntry->m_strTitle = content.m_strHead;
    const BOOL bCombination = pOrder != NULL && pOrder->GetTradeType() == kCombinationTradeType;
    pEntry->m_strLine1 = bCombination ? content.m_strLine2 : WithoutFirstChar(content.m_strLine2);
    pEntry->m_strLine2 = WithoutFirstChar(content.m_strLine3);
    pEntry->m_strTime = content.m_strTime;
    pEntry->Classify();
    ActReportEntry* pCard = pEntry.get();
    m_all.insert(m_all.begin(), std::move(pEntry));
    if (Passes(*pCard)) {
        m_shown.insert(m_shown.begin(), pCard);
        // The row goes in at once; the captions wait for the timer, so a burst costs one refresh.
        if (CListBox* pList = GetList()) {
            const int nIndex = pList->InsertString(0, CardText(*pCard));
            pList->SetItemDataPtr(nIndex, pCard);
        }
    }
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
        nOrders += pEntry->m_nCategory == 1 ? 1 : 0;
        nFills += pEntry->m_nCategory == 2 ? 1 : 0;
    }
}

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
    pEntry->m_bDeleted = TRUE;
    s_log(MULOG_LEVEL_TRACE).Write("[CWinActReportDlg::OnReportItemClick] deleteFlag=On data=[%s]",
        LogData(*pEntry).GetString());
    m_shown.erase(m_shown.begin() + nIndex);
    RefreshReport();
    return TRUE;
}

void CWinActReportDlg::ResetData(BOOL bAll)
{
    m_shown.clear();
    if (bAll) {
        m_all.clear();
        return;
    }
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
    if (CListBox* pList = GetList()) {
        const int nTop = pList->GetTopIndex();
        pList->ResetContent();
        for (ActReportEntry* pEntry : m_shown) {
            const int nIndex = pList->AddString(CardText(*pEntry));
            pList->SetItemDataPtr(nIndex, pEntry);
        }
        if (nTop > 0 && nTop < pList->GetCount())
            pList->SetTopIndex(nTop);
    }
    UpdateFilterCaptions();
}

void CWinActReportDlg::UpdateFilterCaptions()
{
    if (GetSafeHwnd() == NULL)
        return;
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
    SetFilter(static_cast<int>(nID - kAllButton));
}

void CWinActReportDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kRefreshTimer && m_bDirty)
        RefreshReport();
}

void CWinActReportDlg::OnRowChosen()
{
    CListBox* pList = GetList();
    ActReportEntry* pEntry = GetShownReport(pList != NULL ? pList->GetCurSel() : LB_ERR);
    if (pEntry != NULL)
        ::PostMessage(m_hWndNotify, WM_ZUL_OPENORDERREPORT, 1, reinterpret_cast<LPARAM>(pEntry));
}

void CWinActReportDlg::OnDeleteRow()
{
    CListBox* pList = GetList();
    if (pList != NULL)
        DeleteReport(pList->GetCurSel());
}

void CWinActReportDlg::OnDeleteAll()
{
    if (MessageBox(LoadResString(kDeleteAllText), LoadResString(kDeleteAllCaption), MB_OKCANCEL) != IDOK)
        return;
    s_log(MULOG_LEVEL_TRACE).Write("CWinActReportDlg::OnBtnDeteteAll()");
    ResetData(TRUE);
    RefreshReport();
}

void CWinActReportDlg::OnSettingsMenu()
{
    CWnd* pButton = GetDlgItem(kSettingsButton);
    CMenu menu;
    if (pButton == NULL || !menu.CreatePopupMenu())
        return;
    const int nAuto = CAppSettings::GetActReportAuto();
    const int nWarn = CAppSettings::GetActReportWarn();
    const BOOL bOn = (nAuto & kReportsOn) != 0;
    menu.AppendMenu(MF_STRING | (bOn && (nWarn & kOrderBit) != 0 ? MF_CHECKED : 0), kOrderReportsItem,
        LoadResString(kOrderReportsItem));
    menu.AppendMenu(MF_STRING | (bOn && (nWarn & kFillBit) != 0 ? MF_CHECKED : 0), kFillReportsItem,
        LoadResString(kFillReportsItem));
    CRect rc;
    pButton->GetWindowRect(&rc);
    const UINT nChosen = CXTPCommandBars::TrackPopupMenu(&menu, TPM_RIGHTBUTTON | TPM_NONOTIFY | TPM_RETURNCMD,
        rc.left, rc.bottom, this);
    if (nChosen == kOrderReportsItem)
        ToggleWarnKind(0);
    else if (nChosen == kFillReportsItem)
        ToggleWarnKind(1);
}

void CWinActReportDlg::ToggleWarnKind(int nKind)
{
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
