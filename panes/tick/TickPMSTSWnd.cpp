/*
 * Lists series 48 through the base time and sales view, with its own column set and its own
 * settings object. The constructor fixes the series and columns, creation fills the settings
 * before the base window's own creation step, and GetModeData hands them to the base. Quote and
 * volume cells are checked here first: a cell without a usable value gets a fixed text, the rest
 * go to the base drawing.
 */
#include "panes/tick/TickPMSTSWnd.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CTickPMSTSWnd, CTickTSWnd)

BEGIN_MESSAGE_MAP(CTickPMSTSWnd, CTickTSWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

// Fields of column set 0. Only the first five count; the zeros fill up the row.
const int kFields[TS_MAX_COLUMNS] = {47, 49, 50, 48, 51, 0, 0};
const int kNoValueText = 39128;
const int kBoardSubchart = 40;

} // namespace

CTickPMSTSWnd::CTickPMSTSWnd() : m_pModeData(std::make_unique<CTickModeData>())
{
    m_nTickSeries = PMS_TRADES_SERIES;
    memset(m_anColumnField, 0, sizeof(m_anColumnField));
    memset(m_anColumnCount, 0, sizeof(m_anColumnCount));
    memcpy(m_anColumnField[0], kFields, sizeof(kFields));
    m_anColumnCount[0] = 5;
}

CTickPMSTSWnd::~CTickPMSTSWnd() = default;

int CTickPMSTSWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    SetUpSettings();
    return CTickTSWnd::OnCreate(lpCreateStruct);
}

void CTickPMSTSWnd::SetUpSettings()
{
    if (!m_pModeData)
        return;
    if (CStockKey* pKey = GetStockKey()) {
        CString strID;
        pKey->GetID(strID, 0);
        m_pModeData->CheckSymbol(strID, TRUE, FALSE);
    }
    // Set even without a key, when CheckSymbol is skipped.
    m_pModeData->SetSubchart(kBoardSubchart);
    CopyPaneFonts(m_pModeData.get(), TRUE);
}

void CTickPMSTSWnd::SyncFonts()
{
    CopyPaneFonts(m_pModeData.get(), FALSE);
}

CPaneItem* CTickPMSTSWnd::GetPaneItem()
{
    return GetOwnerPaneItem();
}

CWnd* CTickPMSTSWnd::GetOwnerPane()
{
    return GetOwnerWnd();
}

CWnd* CTickPMSTSWnd::GetOwnerWnd()
{
    return GetHostOwnerWnd();
}

void CTickPMSTSWnd::OnChangeFontSize()
{
    // Fonts are copied first, so the base call works with the new ones.
    SyncFonts();
    CTickTSWnd::OnChangeFontSize();
}

void CTickPMSTSWnd::OnWindowStatus(BOOL bShown)
{
    SyncFonts();
    CTickTSWnd::OnWindowStatus(bShown);
}

CTickModeData* CTickPMSTSWnd::GetModeData()
{
    return m_pModeData.get();
}

void CTickPMSTSWnd::DrawNoValueCell(CDC* pDC, CFont* pFont, CRect rcCell, int nClipRight)
{
    CString strText;
    strText.LoadString(kNoValueText);
    DrawCellText(pDC, pFont, rcCell, nClipRight, strText, TS_COLOR_EVEN, TS_COLOR_BACK, TRUE);
}

void CTickPMSTSWnd::DrawQuoteCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nIndex,
    int nField, int nClipRight, int nSymbolType)
{
    CStockKey* pKey = GetStockKey();
    // A cell that starts right of the clip edge would show nothing.
    if (nClipRight < rcCell.left || pDC == NULL || pDigitFont == NULL || pKey == NULL)
        return;
    const long nValue = GetTickField(nIndex, nField);
    // TS_MARKET_PRICE skips the price test and goes to the base drawing like a valid price.
    if (nValue != TS_MARKET_PRICE && !IsValidPrice(nValue, pKey->GetSymbolType(), pKey->GetSubType())) {
        DrawNoValueCell(pDC, pDigitFont, rcCell, nClipRight);
        return;
    }
    CTickTSWnd::DrawQuoteCell(pDC, pDigitFont, pTextFont, rcCell, nIndex, nField, nClipRight, nSymbolType);
}

void CTickPMSTSWnd::DrawVolumeCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nIndex,
    int nField, int nClipRight, int nSymbolType)
{
    if (nClipRight < rcCell.left || pDC == NULL || pDigitFont == NULL)
        return;
    // Only an exact zero counts as no volume; other values, negative ones included, go to the
    // base.
    if (GetTickField(nIndex, nField) == 0) {
        DrawNoValueCell(pDC, pDigitFont, rcCell, nClipRight);
        return;
    }
    CTickTSWnd::DrawVolumeCell(pDC, pDigitFont, pTextFont, rcCell, nIndex, nField, nClipRight, nSymbolType);
}
