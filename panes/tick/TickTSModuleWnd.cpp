#include "panes/tick/TickTSModuleWnd.h"

#include "app/MucMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/tick/TickChartChequeRateModuleWnd.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CTickTSModuleWnd, RUVBaseWnd)

BEGIN_MESSAGE_MAP(CTickTSModuleWnd, RUVBaseWnd)
    ON_MESSAGE(WM_MM_FILTER_TEXT, OnSetFilterText)
    ON_MESSAGE(WM_MM_RELOAD_ROWS, OnReloadRows)
    ON_MESSAGE(WM_MM_SELECT_KIND, OnSelectKind)
END_MESSAGE_MAP()

namespace {
const int kCategory = MU_FIELD_DEALID + 1;
const int kKind = MU_FIELD_DEALID + 2;
const int kTerm = MU_FIELD_DEALID + 3;
const int kStatus = MU_FIELD_DEALID + 4;
const int kColumns[] = {
    MU_FIELD_TIME, MU_FIELD_LAST, MU_FIELD_TICKVOL, MU_FIELD_DEALID, kCategory, kKind, kTerm, kStatus};
const UINT kFirstCategoryText = 60169;
const UINT kFirstKindText = 60179;
const UINT kFirstStatusText = 60190;
const UINT kOutOfRangeText = 39128;
const UINT kFirstTitleText = 60182;
const UINT kDealIdTitleText = 60186;
const UINT kWidestCategoryText = 60174;
const UINT kWidestKindText = 60181;
} // namespace

CTickTSModuleWnd::CTickTSModuleWnd()
{
    static_assert(std::size(kColumns) <= RUV_MAX_COLUMNS);
    std::copy(std::begin(kColumns), std::end(kColumns), m_aColumnIds[0]);
    m_anColumnCount[0] = static_cast<int>(std::size(kColumns));
}

int CTickTSModuleWnd::GetLayoutIndex(int)
{
    return 0;
}

CString CTickTSModuleWnd::GetColumnTitle(int nColumnId)
{
    if (nColumnId >= kCategory && nColumnId <= kStatus)
        return LoadResString(kFirstTitleText + static_cast<UINT>(nColumnId - kCategory));
    if (nColumnId == MU_FIELD_DEALID)
        return LoadResString(kDealIdTitleText);
    return RUVBaseWnd::GetColumnTitle(nColumnId);
}

CString CTickTSModuleWnd::RateText(CStockAttr* pAttr, int nRate)
{
    return nRate > 0 ? CTickChartChequeRateModuleWnd::RateText(pAttr, nRate) : LoadResString(kOutOfRangeText);
}

CString CTickTSModuleWnd::FieldText(int nField, int nValue)
{
    if (nField == kCategory && nValue >= 1 && nValue <= MM_CATEGORIES)
        return LoadResString(kFirstCategoryText + static_cast<UINT>(nValue));
    if (nField == kKind && nValue >= 1 && nValue <= MM_KINDS)
        return LoadResString(kFirstKindText + static_cast<UINT>(nValue));
    if (nField == kStatus && nValue >= 0 && nValue <= 2)
        return LoadResString(kFirstStatusText + static_cast<UINT>(nValue));
    if ((nField == kTerm || nField == MU_FIELD_TICKVOL || nField == MU_FIELD_DEALID) && nValue >= 0
        && nValue != MU_NOVALUE) {
        CString strText;
        strText.Format("%d", nValue);
        return strText;
    }
    return LoadResString(kOutOfRangeText);
}

std::pair<std::vector<int>, BOOL> CTickTSModuleWnd::CalcRowWidths()
{
    std::pair<std::vector<int>, BOOL> widths = RUVBaseWnd::CalcRowWidths();
    if (GetStockKey() == NULL)
        return widths;
    CClientDC dc(this);
    for (size_t c = 0; c < std::size(kColumns); ++c) {
        const int nField = kColumns[c];
        const CString strProbe = nField == kCategory ? LoadResString(kWidestCategoryText)
            : nField == kKind                        ? LoadResString(kWidestKindText)
            : nField == kStatus                      ? LoadResString(kFirstStatusText) + "(99:99:99)"
                                                     : CString();
        if (!strProbe.IsEmpty())
            widths.first[c] = std::max(widths.first[c], GetTextWidthCached(&dc, 0, strProbe, TRUE));
    }
    widths.second = widths.first != m_anColumnWidth;
    return widths;
}

int CTickTSModuleWnd::StatusColor(int nStatus)
{
    return nStatus == 1 ? TS_COLOR_UP : nStatus == 2 ? TS_COLOR_DOWN : TS_COLOR_EVEN;
}

BOOL CTickTSModuleWnd::IsRowShown(int nTick)
{
    if (nTick < 0)
        return TRUE;
    const int nKind = GetRowField(nTick, kKind);
    if (m_nKindFilter != 0 && nKind != m_nKindFilter)
        return FALSE;
    return m_filter.Accepts(GetRowField(nTick, kCategory), nKind, GetRowField(nTick, kTerm));
}

void CTickTSModuleWnd::RebuildRows(BOOL bReset)
{
    RUVBaseWnd::RebuildRows(bReset);
    m_aryDisplayRows.erase(std::remove_if(m_aryDisplayRows.begin(), m_aryDisplayRows.end(),
                               [this](int nTick) { return !IsRowShown(nTick); }),
        m_aryDisplayRows.end());
}

void CTickTSModuleWnd::DrawCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex,
    int nColumnId, int nRightLimit, int nSymbolType)
{
    // A deal's volume is the amount itself, not lots of a board, and its rate
    // a fraction shown in percent.
    const BOOL bDealField = (nColumnId >= MU_FIELD_DEALID && nColumnId <= kStatus) || nColumnId == MU_FIELD_TICKVOL
        || nColumnId == MU_FIELD_LAST;
    if (!bDealField) {
        RUVBaseWnd::DrawCell(pDC, pDigitFont, pTextFont, rcCell, nRowIndex, nColumnId, nRightLimit, nSymbolType);
        return;
    }
    if (rcCell.left > nRightLimit || pDC == NULL || pTextFont == NULL || nRowIndex < 0
        || nRowIndex >= static_cast<int>(m_aryDisplayRows.size()))
        return;
    const int nTick = m_aryDisplayRows[static_cast<size_t>(nRowIndex)];
    const int nValue = GetRowField(nTick, nColumnId);
    const CString strText = nColumnId == MU_FIELD_LAST ? RateText(GetStockKey(), nValue) : FieldText(nColumnId, nValue);
    CFont* pFont = nColumnId == MU_FIELD_LAST && pDigitFont != NULL ? pDigitFont : pTextFont;
    CTickTSColumns::DrawCellText(pDC, pFont, rcCell, nRightLimit, strText,
        GetSetColor(StatusColor(GetRowField(nTick, kStatus))), GetSetColor(TS_COLOR_BACK), FALSE,
        nColumnId == MU_FIELD_TICKVOL || nColumnId == kTerm || nColumnId == MU_FIELD_DEALID
            || nColumnId == MU_FIELD_LAST);
}

CString CTickTSModuleWnd::GetListStateText() const
{
    int nBits = 0;
    for (int i = 0; i < MM_CATEGORIES; ++i)
        if (m_filter.IsCategoryShown(i) == 1)
            nBits |= 1 << i;
    CString strState;
    strState.Format("%d&%d", nBits, m_nKindFilter);
    return strState;
}

BOOL CTickTSModuleWnd::SetListStateText(const CString& strState)
{
    const int nAmp = strState.Find('&');
    if (nAmp <= 0 || nAmp == strState.GetLength() - 1)
        return FALSE;
    CUIntArray bits;
    CUIntArray kind;
    if (!CMoneyMarketFilter::SplitNumberList(strState.Left(nAmp), &bits, ',') || bits.GetSize() != 1
        || !CMoneyMarketFilter::SplitNumberList(strState.Mid(nAmp + 1), &kind, ',') || kind.GetSize() != 1
        || bits[0] >= (1u << MM_CATEGORIES) || kind[0] > static_cast<UINT>(MM_KINDS))
        return FALSE;
    m_filter.SetCategoryBits(bits[0]);
    m_nKindFilter = static_cast<int>(kind[0]);
    Reload();
    return TRUE;
}

void CTickTSModuleWnd::Reload()
{
    RebuildRows(TRUE);
    UpdateScrollBar(3);
    Invalidate(FALSE);
}

LRESULT CTickTSModuleWnd::OnSetFilterText(WPARAM, LPARAM lParam)
{
    const auto* pText = reinterpret_cast<const CString*>(lParam);
    if (pText != NULL && m_filter.Parse(*pText))
        Reload();
    return 0;
}

LRESULT CTickTSModuleWnd::OnReloadRows(WPARAM, LPARAM)
{
    Reload();
    return 0;
}

LRESULT CTickTSModuleWnd::OnSelectKind(WPARAM wParam, LPARAM)
{
    const int nKind = LOWORD(wParam);
    if (nKind < 0 || nKind > MM_KINDS)
        return 0;
    m_nKindFilter = nKind;
    Reload();
    return 0;
}
