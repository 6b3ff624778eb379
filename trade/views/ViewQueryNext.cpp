/*
 * Narrows the order query view: its own titles, no filter, three futures types in place of four
 * and two more columns hidden. The base's first display reaches ApplyTradeTypeLayout here by a
 * virtual call, and that is where the controls are rearranged and the futures choices refilled.
 */
#include "trade/views/ViewQueryNext.h"

#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CViewQueryNext, CViewQuery)

namespace {

const UINT kStockTitle = 37309;
const UINT kFutOptTitle = 37310;
const int kDefaultGap = 5;
const int kFutOptTypes[][2] = { { 37292, 7 }, { 37290, 5 }, { 37291, 6 } };

}

CViewQueryNext::CViewQueryNext() = default;

CViewQueryNext::~CViewQueryNext() = default;

void CViewQueryNext::SetTradeType(int nTradeType)
{
    CViewQuery::SetTradeType(nTradeType);
    // Must follow the base call, which sets its own title.
    m_strTitle = CStrUtil::LoadResourceString(IsStockView() ? kStockTitle : kFutOptTitle);
}

int CViewQueryNext::QueryStock()
{
    return 0;
}

int CViewQueryNext::QueryFutOpt()
{
    return 0;
}

int CViewQueryNext::ApplyTradeTypeLayout(int nTradeType)
{
    // The first time, the filter goes and the query button closes up to the
    // trade-type choice at the gap the filter kept.
    CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID);
    // The filter's enabled state marks the first run: it is disabled below, so later calls skip
    // this block.
    if (m_cboFilter.m_hWnd != NULL && m_cboFilter.IsWindowEnabled()) {
        MeasureButtonGap();
        if (m_nButtonGap <= 0)
            m_nButtonGap = kDefaultGap;
        m_cboFilter.ShowWindow(SW_HIDE);
        m_cboFilter.EnableWindow(FALSE);
        if (pQuery != nullptr && m_cboTradeType.m_hWnd != NULL) {
            CRect rcQuery;
            CRect rcType;
            pQuery->GetWindowRect(&rcQuery);
            m_cboTradeType.GetWindowRect(&rcType);
            // Window rectangles are in screen coordinates, while MoveWindow wants the parent's. A
            // type combo ending at 200 with a gap of 8 puts the button at 208.
            ScreenToClient(&rcQuery);
            ScreenToClient(&rcType);
            pQuery->MoveWindow(rcType.right + m_nButtonGap, rcQuery.top, rcQuery.Width(), rcQuery.Height());
            pQuery->Invalidate();
        }
        if (!IsStockView())
            FillTradeTypes(kFutOptTypes, static_cast<int>(std::size(kFutOptTypes)));
    }
    CXTPReportColumns* pColumns = m_pReport->GetColumns();
    // Securities lose columns 8 and 9, futures 11 and 12.
    const int nFirstHidden = IsStockView() ? 8 : 11;
    for (int nItem : { nFirstHidden, nFirstHidden + 1 })
        if (CXTPReportColumn* pColumn = pColumns->Find(nItem))
            pColumn->SetVisible(FALSE);
    if (!IsStockView()) {
        m_pReport->AdjustColumnWidths(TRUE, std::make_pair(6, 60));
        return 1;
    }
    if (CXTPReportColumn* pColumn = pColumns->Find(7))
        pColumn->SetVisible(nTradeType == 0 || nTradeType == 1);
    if (CXTPReportColumn* pColumn = pColumns->Find(6))
        pColumn->SetCaption(CStrUtil::LoadResourceString(nTradeType == 1 ? 61019 : 61012));
    m_pReport->RedrawControl();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(5, 60));
    return 1;
}
