/*
 * Shows the strategy packs a rule can build as rows with calculated figures, and hands the
 * selected packs to the caller. OnInitDialog prepares the controls and calls BuildList, which
 * turns the rule's packs into rows, registers their symbols with the stock manager and has
 * RecalcAll fill the figures through RecalcRow. A row holds its pack in the item data and owns it
 * until ClearList deletes it or OnOK passes it on. A changed month or gap and certain trade
 * notifications rebuild the list, while quote notifications recalculate the affected rows when
 * automatic refresh is on.
 */
#include "panes/option/strategy/StrategyListDlg.h"

#include "base/AppContext.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/OptionCalcEng.h"
#include "outside/muTrade/QuoteHeaderTheme.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrategyPack.h"
#include "outside/muTrade/StrikeMonth.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/muTrade/TradeBarCtxBase.h"
#include "outside/muTrade/muTradeConstants.h"
#include "panes/option/strategy/RuleBase.h"
#include "panes/option/strategy/StrategyPane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

enum : UINT {
    IDC_LIST = 1202,
    IDC_RECALC = 740,
    IDC_CONFIRM = 741,
    IDC_SPIN = 1222,
    IDC_EDIT = 1121,
    IDC_MONTH = 671,
    IDC_GAP = 670,
    IDC_GAP_LABEL = 650,
    IDC_AUTO = 731,
};
const UINT kFirstColumnTitle = 38070;
const UINT kNearMonth = 37492;
const UINT kNextMonth = 37493;
const UINT kNoRatio = 37351;
const UINT kNoneSelected = 37359;
const UINT kBadStdDev = 39000;
const double kMinStdDev = 0;
const double kMaxStdDev = 20;
const int kColumnPadding = 12;
// WM_SETICON's wParam for the large and the small icon.
const WPARAM kIconBig = 1;
const WPARAM kIconSmall = 0;
// A header's item clicks, in the narrow and the wide character set.
const UINT kItemClickA = static_cast<UINT>(HDN_ITEMCLICK);
const UINT kItemClickW = static_cast<UINT>(HDN_FIRST - 22);

// "-0.00" reads as "0.00".
CString Fixed(LPCTSTR lpszFormat, double dValue)
{
    CString str;
    str.Format(lpszFormat, dValue);
    // After the minus, the text must consist solely of zeros, the point and the percent sign:
    // "-0.00%" loses its sign, while "-0.05" stops the span at the 5 and keeps it.
    if (str.GetLength() > 1 && str[0] == '-' && str.Mid(1).SpanIncluding("0.%") == str.Mid(1))
        str = str.Mid(1);
    return str;
}

CStrikeMonth* StrikeMonthOf(const CSymbolInfoFutOpt* pLeg)
{
    CFutOptSymbolArray& symbols = pLeg->IsOption() ? CStockMgr2::arrOption : CStockMgr2::arrFutures;
    return symbols.GetStrikeMonth(pLeg->GetSymbolID());
}

// Column 0 by the first leg's strike, as a number.
int CALLBACK CompareFirstStrike(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    auto strikeOf = [](LPARAM lParam) {
        const auto* pPack = reinterpret_cast<const CStrategyPack*>(lParam);
        const CSymbolInfoFutOpt* pLeg = pPack != nullptr ? pPack->GetLeg(0) : nullptr;
        // Comparing numbers puts 9900 before 10000, which a text comparison would reverse. A row
        // without a pack or a first leg counts as 0.
        return pLeg != nullptr ? std::atol(pLeg->m_strStrike) : 0L;
    };
    const long n1 = strikeOf(lParam1);
    const long n2 = strikeOf(lParam2);
    const int nOrder = n1 < n2 ? -1 : n1 > n2 ? 1 : 0;
    return lParamSort != 0 ? nOrder : -nOrder;
}

} // namespace

double CStrategyListDlg::s_dLastStdDev = 2.0;
int CStrategyListDlg::s_nHeaderClicks = 0;

BEGIN_MESSAGE_MAP(CStrategyListDlg, CXTResizeDialog)
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(IDC_MONTH, OnSelectionChange)
    ON_CBN_SELCHANGE(IDC_GAP, OnSelectionChange)
    ON_BN_CLICKED(IDC_RECALC, OnRecalc)
    ON_BN_CLICKED(IDC_CONFIRM, OnOK)
    ON_BN_CLICKED(IDC_AUTO, OnAutoRefresh)
    ON_EN_CHANGE(IDC_EDIT, OnEditChange)
    ON_EN_UPDATE(IDC_EDIT, OnEditUpdate)
    ON_MESSAGE(MUT_WM_QUOTE_NOTIFY, OnQuoteNotify)
    ON_MESSAGE(MUT_WM_TRADECMD, OnTradeNotify)
END_MESSAGE_MAP()

CStrategyListDlg::CStrategyListDlg(CStrategyPane* pCard, CWnd* pParent)
    : CXTResizeDialog(IDD_STRATEGY_LIST, pParent), m_pCard(pCard)
{
}

CStrategyListDlg::~CStrategyListDlg()
{
    ClearList();
    if (m_bRegistered)
        StockMgr()->RemoveNotifyWnd(m_hWnd);
}

void CStrategyListDlg::DoDataExchange(CDataExchange* pDX)
{
    CXTResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_wndList);
    DDX_Control(pDX, IDC_SPIN, m_wndSpin);
    DDX_Control(pDX, IDC_EDIT, m_wndEdit);
    DDX_Control(pDX, IDC_MONTH, m_wndMonth);
    DDX_Control(pDX, IDC_GAP, m_wndGap);
    DDX_Control(pDX, IDC_AUTO, m_wndAuto);
}

BOOL CStrategyListDlg::OnInitDialog()
{
    CWaitCursor wait;
    CXTResizeDialog::OnInitDialog();
    m_hIcon = AfxGetApp() != nullptr ? AfxGetApp()->LoadIcon(2) : nullptr;
    SendMessage(WM_SETICON, kIconBig, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, kIconSmall, reinterpret_cast<LPARAM>(m_hIcon));
    SetResize(IDC_LIST, CXTResizePoint(0, 0), CXTResizePoint(1, 1));
    for (UINT nID : {IDC_RECALC, IDC_CONFIRM, IDC_AUTO})
        SetResize(nID, CXTResizePoint(1, 0), CXTResizePoint(1, 0));
    if (m_pCard == nullptr || m_pCard->GetRule() == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CString strCaption;
    GetWindowText(strCaption);
    SetWindowText(strCaption + " " + m_pCard->m_strName);

    m_wndList.SetExtendedStyle(m_wndList.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT
        | LVS_EX_FLATSB | LVS_EX_INFOTIP);
    // Attaches m_wndHeader to the list's own header window, which the theme below needs and which
    // OnNotify later compares with the sender.
    if (CHeaderCtrl* pHeader = m_wndList.GetHeaderCtrl())
        m_wndHeader.SubclassWindow(pHeader->GetSafeHwnd());
    m_wndHeader.SetTheme(new CQuoteHeaderTheme(MUT_HEADER_STYLE_BOLD));
    m_wndHeader.SetMinSize(10);
    for (int i = 0; i < STRATEGYLIST_COLUMNS; ++i) {
        CString strTitle;
        strTitle.LoadString(kFirstColumnTitle + static_cast<UINT>(i));
        // Columns start at width 0; FitColumns sets the real width once the rows have text.
        m_wndList.AddColumn(strTitle, 0, i == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT);
    }

    CComboBox* pMonth = &m_wndMonth;
    for (UINT nID : {kNearMonth, kNextMonth}) {
        CString strMonth;
        strMonth.LoadString(nID);
        pMonth->AddString(strMonth);
    }
    pMonth->SetCurSel(0);
    CComboBox* pGap = &m_wndGap;
    if (m_pCard->GetRule()->UsesStrikeGap()) {
        for (int nGap = 100; nGap <= 500; nGap += 100) {
            CString strGap;
            strGap.Format("%d", nGap);
            // The gap itself is kept as item data, so BuildList reads 300 directly and need not
            // parse the text.
            pGap->SetItemData(pGap->AddString(strGap), static_cast<DWORD_PTR>(nGap));
        }
        pGap->SetCurSel(0);
    } else {
        pGap->EnableWindow(FALSE);
        GetDlgItem(IDC_GAP_LABEL)->EnableWindow(FALSE);
    }

    // Comes after both combo boxes are set up, since BuildList reads the month and the gap from
    // them.
    if (!BuildList()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    FitColumns();
    ApplySort(m_nSortColumn, m_bAscending);
    m_wndList.SetFocus();

    CButton* pAuto = &m_wndAuto;
    pAuto->SetCheck(m_bAutoRefresh ? BST_CHECKED : BST_UNCHECKED);
    pAuto->EnableWindow(FALSE);
    pAuto->ShowWindow(SW_HIDE);
    m_wndSpin.SetRangeAndDelta(0.5, 20, 0.5);
    m_wndSpin.SetPos(2.0);
    m_wndEdit.GetWindowText(m_strLastEdit);
    // Registered last, so that a notification finds the list already built.
    StockMgr()->AddNotifyWnd(m_hWnd);
    m_bRegistered = TRUE;
    // FALSE tells the dialog manager to leave the focus on the list, where it was set above.
    return FALSE;
}

// Writes the legs as one text, for example "B 18000 6月CALL／S 18200 6月CALL". As a side effect, a
// leg that is no option sets m_bHasNonOption, which OnTradeNotify checks later.
CString CStrategyListDlg::LegText(const CStrategyPack* pPack)
{
    CString strRow;
    for (int i = 0; i < pPack->GetLegCount(); ++i) {
        const CSymbolInfoFutOpt* pLeg = pPack->GetLeg(i);
        CString strLeg;
        if (pLeg->IsOption()) {
            strLeg.Format("%c %s %d月%s", pPack->GetSide(i), (LPCTSTR)pLeg->m_strStrike, pLeg->m_nMonth,
                pLeg->m_nCallFlag != 0 ? "CALL" : "PUT");
        } else {
            strLeg.Format("%c %s", pPack->GetSide(i), (LPCTSTR)pLeg->GetName());
            m_bHasNonOption = TRUE;
        }
        if (i > 0)
            strRow += "／";
        strRow += strLeg;
    }
    return strRow;
}

// Replaces the rows with packs freshly built by the rule. On FALSE the old rows are already gone,
// and the callers close the dialog.
BOOL CStrategyListDlg::BuildList()
{
    ClearList();
    CComboBox* pGap = &m_wndGap;
    CComboBox* pMonth = &m_wndMonth;
    int nGap = 0;
    if (m_pCard->GetRule()->UsesStrikeGap() && pGap->GetCurSel() >= 0)
        nGap = static_cast<int>(pGap->GetItemData(pGap->GetCurSel()));
    const int nMonth = std::max(pMonth->GetCurSel(), 0);
    CStrategyPackVector packs;
    if (!m_pCard->GetRule()->BuildStrategyPack(nGap, &packs, nMonth))
        return FALSE;
    CStockMgr2* pMgr = StockMgr();
    // Row 0 is selected unless a pack is marked as default; with several marked, the last one
    // wins.
    int nMarked = 0;
    for (INT_PTR i = 0; i < packs.GetSize(); ++i) {
        CStrategyPack* pPack = packs[i];
        const CString strRow = LegText(pPack);
        for (int nLeg = 0; nLeg < pPack->GetLegCount(); ++nLeg) {
            const CSymbolInfoFutOpt* pLeg = pPack->GetLeg(nLeg);
            // Called once per leg, also for a symbol that several rows share. ClearList calls
            // DelPoolStockKey once per leg in turn, so the two loops have to stay matched.
            pMgr->AddPoolStockKey(pLeg->GetSymbolID(), 0);
            if (CStockKey* pKey = pMgr->GetPoolStockKey(pLeg->GetSymbolID())) {
                pKey->UpdateDBData(2, "");
                pKey->UpdateQuote();
            }
            // The first option leg with month data supplies the underlying. Once the name is set,
            // later legs skip this step, so the extra key is added a single time.
            if (m_strUnderlying.IsEmpty() && pLeg->IsOption())
                if (CStrikeMonth* pMonthInfo = CStockMgr2::arrOption.GetStrikeMonth(pLeg->GetSymbolID())) {
                    m_strUnderlying = pMonthInfo->GetUnderlying();
                    pMgr->AddPoolStockKey(m_strUnderlying, 0);
                }
        }
        const int nRow = m_wndList.InsertItem(static_cast<int>(i), strRow);
        m_wndList.SetItemData(nRow, reinterpret_cast<DWORD_PTR>(pPack));
        if (pPack->m_nDefault != 0)
            nMarked = nRow;
    }
    // The rows own the packs now.
    packs.RemoveAll();
    m_wndList.EnsureVisible(nMarked, FALSE);
    m_wndList.SetItemState(nMarked, LVIS_SELECTED | LVIS_FOCUSED, 15);
    m_wndList.SetFocus();
    // FALSE keeps the calculation silent: an invalid value is replaced instead of being reported
    // in a message box.
    RecalcAll(FALSE);
    return TRUE;
}

void CStrategyListDlg::ClearList()
{
    // The destructor also comes here, when the list window may be gone and no rows can be read.
    if (m_wndList.GetSafeHwnd() == NULL)
        return;
    CStockMgr2* pMgr = StockMgr();
    for (int nRow = 0; nRow < m_wndList.GetItemCount(); ++nRow) {
        CStrategyPack* pPack = m_wndList.GetPack(nRow);
        // A row whose pack went to the caller in OnOK is passed over, so neither the pack nor its
        // symbol keys are released here.
        if (pPack == nullptr)
            continue;
        for (int nLeg = 0; nLeg < pPack->GetLegCount(); ++nLeg)
            pMgr->DelPoolStockKey(pPack->GetLeg(nLeg)->GetSymbolID());
        pPack->RemoveAllLegs();
        delete pPack;
        m_wndList.SetItemData(nRow, 0);
    }
    // The underlying was held once for the list.
    if (!m_strUnderlying.IsEmpty()) {
        pMgr->DelPoolStockKey(m_strUnderlying);
        m_strUnderlying.Empty();
    }
    m_wndList.DeleteAllItems();
}

void CStrategyListDlg::RecalcAll(BOOL bReport)
{
    double dValue = m_wndSpin.GetSafeHwnd() != NULL ? m_wndSpin.GetPos() : 2.0;
    if (dValue <= kMinStdDev || dValue > kMaxStdDev) {
        // A request from the user stops here: entering 25 shows the message, puts the last
        // accepted value back and leaves the rows as they are. The silent path goes on with that
        // value.
        if (bReport) {
            CString strText;
            strText.Format(kBadStdDev, static_cast<int>(kMinStdDev), static_cast<int>(kMaxStdDev));
            ShowMessageStr(this, strText, MB_OK);
            m_wndSpin.SetPos(s_dLastStdDev);
            return;
        }
        m_wndSpin.SetPos(s_dLastStdDev);
        dValue = s_dLastStdDev;
    }
    for (int nRow = 0; nRow < m_wndList.GetItemCount(); ++nRow)
        RecalcRow(nRow, dValue);
    // Static, so it outlives the dialog; OnQuoteNotify calculates with it and not with what the
    // spin control shows.
    s_dLastStdDev = dValue;
}

void CStrategyListDlg::RecalcRow(int nRow, double dStdDev)
{
    const CStrategyPack* pPack = m_wndList.GetPack(nRow);
    if (pPack == nullptr || pPack->GetLegCount() == 0)
        return;
    CStockMgr2* pMgr = StockMgr();
    std::vector<COptionCalcEng::Item> items(static_cast<size_t>(pPack->GetLegCount()));
    // Becomes the smallest remaining days among the option legs, capped at 365: legs at 12 and 40
    // days give 12, a single leg at 400 gives 365.
    int nMinDays = 365;
    CStrikeMonth* pUnderlyingMonth = nullptr;
    for (int i = 0; i < pPack->GetLegCount(); ++i) {
        const CSymbolInfoFutOpt* pLeg = pPack->GetLeg(i);
        CStockKey* pKey = pMgr->GetPoolStockKey(pLeg->GetSymbolID());
        CStrikeMonth* pMonth = StrikeMonthOf(pLeg);
        const double dPrice = pKey != nullptr ? CStockMgr2::GetPriceNow(pKey, nullptr, "") : 0;
        // A missing key, month or price abandons the row before any text is written, so its former
        // figures stay.
        if (pKey == nullptr || pMonth == nullptr || dPrice == 0)
            return;
        COptionCalcEng::Item& item = items[static_cast<size_t>(i)];
        const BOOL bOption = pLeg->IsOption();
        item.nKind = bOption ? 2 : 1;
        item.nBuy = pPack->GetSide(i) == 'B' ? 1 : 0;
        item.dPrice = dPrice;
        item.nQty = 1;
        item.nCall = bOption ? pLeg->m_nCallFlag : 0;
        item.nStrike = bOption ? static_cast<int>(CStockMgr2::Str2Dbl(pLeg->m_strStrike)) : 0;
        item.nDays = CStockMgr2::RemainDay(pKey);
        item.nMultiplier = pMonth->GetContractUnit();
        item.dDPS = bOption ? CStockMgr2::GetOptionDPS("TXO", pLeg->m_nYear, pLeg->m_nMonth) : 0;
        if (bOption) {
            nMinDays = std::min(nMinDays, item.nDays);
            if (pUnderlyingMonth == nullptr)
                pUnderlyingMonth = pMonth;
        }
    }
    if (pUnderlyingMonth == nullptr)
        return;
    CStockKey* pUnderlying = pMgr->GetPoolStockKey(pUnderlyingMonth->GetUnderlying());
    const double dPrice = pUnderlying != nullptr ? CStockMgr2::GetPriceNow(pUnderlying, nullptr, "") : 0;
    if (dPrice == 0)
        return;
    const double dField219 = CStockMgr2::StkFieldDouble(pUnderlying, 219);
    // Field 185 is divided by 100, so 18.5 becomes 0.185; when it is 0, field 219 takes its place
    // undivided.
    double dVolatility = CStockMgr2::StkFieldDouble(pUnderlying, 185) / 100;
    if (dVolatility == 0)
        dVolatility = dField219;
    // The rate goes in through a static setter and not as an argument, so it has to be set before
    // the calculation.
    COptionCalcEng::Set_RisklessR(CStockMgr2::GetRisklessRData());
    std::unique_ptr<COptionCalcEng::StatData> pStat(COptionCalcEng::CalcStrategyStat(pPack->GetLegCount(),
        items.data(), dPrice, dField219, dVolatility, dStdDev, 1, nullptr, nullptr, true, nMinDays, nullptr, nullptr));
    if (pStat == nullptr)
        return;
    m_wndList.SetItemText(nRow, 1, Fixed("%.2f", pStat->dNetPremium));
    m_wndList.SetItemText(nRow, 2, Fixed("%.2f", pStat->dExpectedPL));
    m_wndList.SetItemText(nRow, 3, Fixed("%.2f%%", pStat->dProfitProbability * 100));
    m_wndList.SetItemText(nRow, 4, Fixed("%.2f", pStat->dMaxProfit));
    m_wndList.SetItemText(nRow, 5, Fixed("%.2f", pStat->dMaxLoss));
    CString strRatio;
    if (pStat->dMaxLoss != 0)
        strRatio = Fixed("%.4f", pStat->dMaxProfit / pStat->dMaxLoss);
    else
        strRatio.LoadString(kNoRatio);
    m_wndList.SetItemText(nRow, 6, strRatio);
    // Shows two prices at most: with none the cell is emptied, and from three on the first two
    // appear.
    CString strBreakEven;
    if (pStat->nBreakEvens == 1)
        strBreakEven = Fixed("%.2f", pStat->pBreakEvens[0]);
    else if (pStat->nBreakEvens >= 2)
        strBreakEven = Fixed("%.2f", pStat->pBreakEvens[0]) + "," + Fixed("%.2f", pStat->pBreakEvens[1]);
    m_wndList.SetItemText(nRow, 7, strBreakEven);
}

void CStrategyListDlg::FitColumns()
{
    CClientDC dc(&m_wndList);
    CFont* pOld = dc.SelectObject(XTPPaintManager()->GetRegularFont());
    CHeaderCtrl* pHeader = m_wndList.GetHeaderCtrl();
    for (int nCol = 0; pHeader != nullptr && nCol < pHeader->GetItemCount(); ++nCol) {
        char szTitle[256] = {};
        HDITEM item {};
        item.mask = HDI_TEXT;
        item.pszText = szTitle;
        item.cchTextMax = sizeof(szTitle);
        pHeader->GetItem(nCol, &item);
        // Starts from the title, so a column without row text still fits it. A widest text of 80
        // pixels gives a column of 92.
        int nWidest = dc.GetTextExtent(szTitle).cx;
        for (int nRow = 0; nRow < m_wndList.GetItemCount(); ++nRow)
            nWidest = std::max(nWidest, static_cast<int>(dc.GetTextExtent(m_wndList.GetItemText(nRow, nCol)).cx));
        m_wndList.SetColumnWidth(nCol, nWidest + kColumnPadding);
    }
    dc.SelectObject(pOld);
}

void CStrategyListDlg::ApplySort(int nColumn, BOOL bAscending)
{
    m_nSortColumn = nColumn;
    m_bAscending = bAscending;
    m_wndList.SetSortImage(nColumn, bAscending);
    if (nColumn == 0) {
        // The text of column 0 starts with the side letter, so a decimal sort of it would not
        // order by strike. The callback receives the packs from the item data instead.
        m_wndList.SortItems(CompareFirstStrike, bAscending ? 1 : 0);
        return;
    }
    CXTSortClass sorter(&m_wndList, nColumn);
    sorter.Sort(bAscending, xtSortDecimal);
}

void CStrategyListDlg::OnHeaderClick(int nColumn)
{
    if (nColumn != m_nSortColumn) {
        s_nHeaderClicks = 0;
        ApplySort(nColumn, m_wndHeader.GetSafeHwnd() != NULL ? m_wndHeader.GetAscending() : TRUE);
        return;
    }
    // On a column other than 0, the second click reverses the order (count 1) and the third (count
    // 2) returns to column 0 ascending. Column 0 keeps its count at 0 and so just alternates.
    s_nHeaderClicks = nColumn == 0 ? 0 : s_nHeaderClicks + 1;
    if (s_nHeaderClicks > 1) {
        s_nHeaderClicks = 0;
        ApplySort(0, TRUE);
        return;
    }
    ApplySort(nColumn, !m_bAscending);
}

BOOL CStrategyListDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
    // Takes the click in both codes, but only from this list's header; TRUE ends the handling
    // before the base class sees it.
    if (pNMHDR != nullptr && (pNMHDR->code == kItemClickA || pNMHDR->code == kItemClickW)
        && pNMHDR->hwndFrom == m_wndHeader.GetSafeHwnd()) {
        OnHeaderClick(reinterpret_cast<const NMHEADER*>(lParam)->iItem);
        *pResult = 0;
        return TRUE;
    }
    return CXTResizeDialog::OnNotify(wParam, lParam, pResult);
}

void CStrategyListDlg::OnSelectionChange()
{
    if (!BuildList())
        EndDialog(IDCANCEL);
}

void CStrategyListDlg::OnRecalc()
{
    RecalcAll(TRUE);
}

void CStrategyListDlg::OnAutoRefresh()
{
    m_bAutoRefresh = !m_bAutoRefresh;
}

void CStrategyListDlg::OnEditChange()
{
    m_wndEdit.GetWindowText(m_strLastEdit);
}

void CStrategyListDlg::OnEditUpdate()
{
    CString strText;
    m_wndEdit.GetWindowText(strText);
    // Allows one decimal: "2.5" has one digit after the point and passes, "2.55" has two and is
    // replaced. EN_UPDATE comes before EN_CHANGE, so m_strLastEdit still holds the text from
    // before the edit.
    const int nPoint = strText.ReverseFind('.');
    if (nPoint < 0 || strText.GetLength() - nPoint - 1 <= 1)
        return;
    m_wndEdit.SetWindowText(m_strLastEdit);
    m_wndEdit.SetSel(m_strLastEdit.GetLength(), m_strLastEdit.GetLength());
}

LRESULT CStrategyListDlg::OnQuoteNotify(WPARAM wParam, LPARAM lParam)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(lParam);
    const int nKind = static_cast<int>(wParam);
    // Kinds 4 to 6 are taken, and just while automatic refresh is on. Rows whose pack does not
    // contain the symbol are left alone.
    if (nKind > 3 && nKind < 7 && pszSymbol != nullptr && *pszSymbol != '\0' && m_bAutoRefresh
        && m_wndList.GetItemCount() > 0) {
        for (int nRow = 0; nRow < m_wndList.GetItemCount(); ++nRow) {
            const CStrategyPack* pPack = m_wndList.GetPack(nRow);
            if (pPack != nullptr && pPack->FindSymbol(pszSymbol) >= 0)
                RecalcRow(nRow, s_dLastStdDev);
        }
    }
    return 1;
}

LRESULT CStrategyListDlg::OnTradeNotify(WPARAM wParam, LPARAM lParam)
{
    // With wParam -6, lParam 5 rebuilds in any case and 10 only when a leg that is no option was
    // listed. Rebuilding frees the packs, so pack pointers must not be held across this message.
    if (static_cast<int>(wParam) == -6 && (lParam == 5 || (lParam == 10 && m_bHasNonOption)))
        if (!BuildList())
            EndDialog(IDCANCEL);
    return 1;
}

void CStrategyListDlg::OnOK()
{
    std::vector<int> selected;
    POSITION pos = m_wndList.GetFirstSelectedItemPosition();
    while (pos != NULL)
        selected.push_back(m_wndList.GetNextSelectedItem(pos));
    if (selected.empty()) {
        CString strText;
        strText.LoadString(kNoneSelected);
        ShowMessageStr(this, strText, MB_OK);
        return;
    }
    // Without a result pointer the packs stay with their rows, and ClearList deletes them.
    if (m_ppResult != nullptr) {
        auto* pResult = new CStrategyPackVector;
        *m_ppResult = pResult;
        std::sort(selected.begin(), selected.end());
        for (int nRow : selected) {
            if (CStrategyPack* pPack = m_wndList.GetPack(nRow)) {
                pResult->Add(pPack);
                // Clearing the item data hands the pack over; otherwise ClearList would delete it
                // while the caller still holds it.
                m_wndList.SetItemData(nRow, 0);
            }
        }
    }
    EndDialog(IDOK);
}

void CStrategyListDlg::OnDestroy()
{
    // WM_DESTROY reaches the dialog while its child windows still exist, so the rows can still be
    // read and their packs freed. Clearing the flag below keeps the destructor from removing the
    // window a second time.
    ClearList();
    if (m_bRegistered) {
        StockMgr()->RemoveNotifyWnd(m_hWnd);
        m_bRegistered = FALSE;
    }
    CXTResizeDialog::OnDestroy();
}
