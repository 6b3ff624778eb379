#include "pages/views/TeleViewWnd.h"

#include "app/MucMgr.h"
#include "outside/muStock/StockKey.h"
#include "pages/views/TextGridWnd.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTeleViewWnd, CTextViewWnd)

namespace {
const UINT kGridID = 6504;
const UINT kGridFontFace = 36023;
const int kRows = 23;
const int kColumns = 80;
const char kFirstPage[] = "0100.HK";
} // namespace

BEGIN_MESSAGE_MAP(CTeleViewWnd, CTextViewWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CTeleViewWnd::CTeleViewWnd()
{
    m_strSymbol = kFirstPage;
}

CTeleViewWnd::~CTeleViewWnd() = default;

BOOL CTeleViewWnd::CreateContent()
{
    m_pGrid = std::make_unique<CTextGridWnd>();
    if (!m_pGrid->Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kGridID))
        return FALSE;
    if (!m_pGrid->SetGridFont(LoadResString(kGridFontFace)) || !m_pGrid->SetGridSize(kRows, kColumns))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

void CTeleViewWnd::DestroyContent()
{
    if (m_pGrid != NULL && m_pGrid->GetSafeHwnd() != NULL)
        m_pGrid->DestroyWindow();
    m_pGrid.reset();
}

// Without a quote hub (a window made alone) the key is the view's own.
BOOL CTeleViewWnd::StartData()
{
    StopData();
    CStockKey* pKey = NULL;
    if (g_pStockMgr != NULL) {
        if (!g_pStockMgr->CreateFixPageStockKey(m_strSymbol, &pKey))
            return FALSE;
    } else {
        pKey = new CStockKey;
        if (!pKey->SetupFixPage(m_strSymbol, "")) {
            delete pKey;
            return FALSE;
        }
    }
    m_pStockKey = pKey;
    return ShowWholePage();
}

void CTeleViewWnd::StopData()
{
    delete m_pStockKey;
    m_pStockKey = NULL;
}

BOOL CTeleViewWnd::Redraw()
{
    BOOL bResult = m_pStockKey != NULL ? ShowWholePage() : StartData();
    Invalidate(TRUE);
    return bResult;
}

BOOL CTeleViewWnd::ShowWholePage()
{
    FixPageAttr attr;
    if (m_pGrid == NULL || m_pStockKey == NULL || !m_pStockKey->GetFixPageAttr(attr) || !attr.m_bText
        || attr.m_nRows < 1 || attr.m_nColumns < 1)
        return FALSE;
    m_pGrid->SetGridSize(attr.m_nRows, attr.m_nColumns);
    RecalcLayout();
    const char* pData = NULL;
    int nCount = m_pStockKey->ReadFixPageField(attr.m_nPageID, 0, attr.m_nLength, &pData);
    return nCount > 0 && WriteFixPageText(0, pData, nCount);
}

BOOL CTeleViewWnd::WriteFixPageText(int nStart, LPCSTR pData, int nLength)
{
    if (m_pGrid == NULL || pData == NULL || nLength < 1 || nStart < 0)
        return FALSE;
    int nColumns = m_pGrid->GetColumnCount();
    if (nColumns < 1)
        return FALSE;
    int nRow = nStart / nColumns;
    int nColumn = nStart % nColumns;
    while (nLength > 0 && nRow < m_pGrid->GetRowCount()) {
        int n = std::min(nLength, nColumns - nColumn);
        m_pGrid->SetText(nRow, nColumn, pData, n, TRUE);
        pData += n;
        nLength -= n;
        ++nRow;
        nColumn = 0;
    }
    return TRUE;
}

// The grid keeps its size, centred in the view.
void CTeleViewWnd::RecalcLayout()
{
    if (m_pGrid == NULL || m_pGrid->GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcGrid;
    m_pGrid->GetWindowRect(&rcGrid);
    int x = std::max(0, (rcClient.Width() - rcGrid.Width()) / 2);
    int y = std::max(0, (rcClient.Height() - rcGrid.Height()) / 2);
    m_pGrid->SetWindowPos(NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CTeleViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CTextViewWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}
