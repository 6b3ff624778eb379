#include "trade/othereditions/ViewKORStockQueryTrans.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewKORStockQueryTrans, CNamedQueryListView)

namespace {

const UINT kTitle = 61268;
const char kLayout[] = "eTrans_org";
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;
const int kEmergingKind = 9;

#define TRANS_COLUMN(item, caption, align) { RUNTIME_CLASS(CMutReportCol), item, caption, 60, -1, true, align, false, true, true }

const COLUMNDESC kColumns[] = {
    TRANS_COLUMN(KORQT_DATE, 61060, kCentre),
    TRANS_COLUMN(KORQT_KIND, 61006, kCentre),
    TRANS_COLUMN(KORQT_SYMBOL, 61007, kCentre),
    TRANS_COLUMN(KORQT_QTY, 61013, kRight),
    TRANS_COLUMN(KORQT_PRICE, 61033, kRight),
    TRANS_COLUMN(KORQT_AMOUNT, 61019, kRight),
    TRANS_COLUMN(KORQT_FEE, 61061, kRight),
    TRANS_COLUMN(KORQT_TAX, 61062, kRight),
    TRANS_COLUMN(KORQT_LOAN, 61063, kRight),
    TRANS_COLUMN(KORQT_MARGIN, 61065, kRight),
    TRANS_COLUMN(KORQT_DEPOSIT, 61064, kRight),
    TRANS_COLUMN(KORQT_INTEREST, 61066, kRight),
    TRANS_COLUMN(KORQT_COLLATERAL, 61067, kRight),
    TRANS_COLUMN(KORQT_OTHER, 61068, kRight),
    TRANS_COLUMN(KORQT_NET, 61069, kRight),
};

#undef TRANS_COLUMN

// The answer's fields by name, in the order of KORTF_*.
const char* const kFieldNames[] = { "TDate", "Action", "OrgTDate", "StockID", "StockName", "OT", "TT", "BS", "Price",
    "Qty", "Net", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "InAmt", "OutAmt" };

const std::pair<UINT, int> kKinds[] = { { 61071, KORQUERYTRANS_ALL_KINDS }, { 61077, 0 }, { 61078, 2 }, { 61079, 1 } };

}

CViewKORStockQueryTrans::CViewKORStockQueryTrans()
    : CNamedQueryListView(KORQUERYTRANS_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), KORQT_SYMBOL)
{
}

CViewKORStockQueryTrans::~CViewKORStockQueryTrans() = default;

void CViewKORStockQueryTrans::OnInitialUpdate()
{
    if (m_cbKind.m_hWnd == NULL && ::GetDlgItem(m_hWnd, KORQUERYTRANS_KIND_ID) != NULL)
        m_cbKind.SubclassDlgItem(KORQUERYTRANS_KIND_ID, this);
    FillKindCombo();
    CNamedQueryListView::OnInitialUpdate();
}

void CViewKORStockQueryTrans::FillKindCombo()
{
    if (m_cbKind.m_hWnd == NULL)
        return;
    // A refill after the service came back keeps the entry chosen.
    int nKept = std::max(m_cbKind.GetCurSel(), 0);
    FillComboEntries(m_cbKind, kKinds, std::size(kKinds));
    if (TradesEmerging())
        m_cbKind.SetItemData(m_cbKind.AddString(CStrUtil::LoadResourceString(58190)), kEmergingKind);
    if (ShowsEmergingGroup())
        nKept = TradesEmerging() ? m_cbKind.GetCount() - 1 : 0;
    m_cbKind.SetCurSel(std::min(nKept, m_cbKind.GetCount() - 1));
}

BOOL CViewKORStockQueryTrans::MakeRequest()
{
    // Cell 2 is never set.
    CTSPtr<ITSParam> param;
    return ZKPCreateTSParam(&param) != 0 && param && param->SetCount(4) && param->SetInt(0, GetQueryDate(TRUE))
        && param->SetInt(1, GetQueryDate(FALSE)) && PutSymbolParam(param.Get(), 3) && SendNamedQuery(kLayout, param.Get());
}

void CViewKORStockQueryTrans::GetFieldNames(const char* const*& ppNames, size_t& nNames) const
{
    ppNames = kFieldNames;
    nNames = std::size(kFieldNames);
}

BOOL CViewKORStockQueryTrans::PassesKind(const NamedQueryRow& fields, int nKind)
{
    if (fields.size() < KORTF_FIELDS || nKind == CB_ERR)
        return FALSE;
    return nKind == KORQUERYTRANS_ALL_KINDS || std::atoi(fields[KORTF_TT].GetString()) == nKind;
}

void CViewKORStockQueryTrans::FillRows()
{
    const int nIndex = m_cbKind.m_hWnd != NULL ? m_cbKind.GetCurSel() : CB_ERR;
    const int nKind = nIndex == CB_ERR ? CB_ERR : static_cast<int>(m_cbKind.GetItemData(nIndex));
    const BOOL bAsked = IsAnswerAccountShown();
    KORTransTotals totals {};
    for (const NamedQueryRow& fields : m_rows) {
        if (!bAsked || !PassesKind(fields, nKind))
            continue;
        for (int nItem = KORQT_QTY; nItem < KORQT_COLUMNS; ++nItem)
            if (nItem != KORQT_PRICE)
                totals[static_cast<size_t>(nItem - KORQT_QTY)] += CKORStockQueryTransRec::Figure(fields, nItem);
        m_pReport->AddRecord(new CKORStockQueryTransRec(fields));
    }
    if (!m_rows.empty())
        m_pReport->AddRecord(new CKORStockQueryTransRec(totals));
}

int CViewKORStockQueryTrans::GetExportOption(int nColumn)
{
    return nColumn <= KORQT_SYMBOL ? 1 : 0;
}

BOOL CViewKORStockQueryTrans::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == KORQUERYTRANS_KIND_ID) {
        if (m_cbKind.m_hWnd != NULL && m_cbKind.GetCurSel() != CB_ERR)
            RebuildRows();
        return TRUE;
    }
    return CNamedQueryListView::OnCommand(wParam, lParam);
}
