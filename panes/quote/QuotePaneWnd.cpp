#include "panes/quote/QuotePaneWnd.h"

#include "app/KeyPoolName.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "app/util/QuoteFieldColors.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CQuotePaneWnd, CPaneWnd)

int CQuotePaneWnd::s_nBackProcState = QUOTE_BACKPROC_IDLE;
BOOL CQuotePaneWnd::s_bBackProcComplete = FALSE;

BEGIN_MESSAGE_MAP(CQuotePaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
END_MESSAGE_MAP()

CQuotePaneWnd::CQuotePaneWnd()
{
    s_nBackProcState = QUOTE_BACKPROC_IDLE;
    s_bBackProcComplete = FALSE;
}

CQuotePaneWnd::~CQuotePaneWnd()
{
    if (m_pUnderlyingList != NULL)
        m_pUnderlyingList->Release();
    ReplaceStockList(NULL);
    m_nBackProcJob = 0;
    m_pColorSet = NULL;
}

int CQuotePaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    m_pColorSet = GetColorSetOf(this);
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const int nStyle = m_pColorSet != NULL ? m_pColorSet->GetStyle() : 0;
    if (!m_scrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_VERT, CRect(), this,
            QUOTE_SCROLLBAR_ID, 0, nStyle))
        return -1;
    return 0;
}

void CQuotePaneWnd::OnDestroy()
{
    StopFeed();
    if (m_dwQuoteList != 0)
        m_keyPool.RemoveQuoteListWithData(m_dwQuoteList);
    m_dwQuoteList = 0;
    m_underlyingPool.ClearPoolStockKey();
    if (m_pUnderlyingList != NULL)
        m_pUnderlyingList->Release();
    m_pUnderlyingList = NULL;
    ReplaceStockList(NULL);
    DestroyGrids();
    CPaneWnd::OnDestroy();
}

void CQuotePaneWnd::InitialUpdate()
{
    CQuoteModeData* pData = GetQuoteModeData();
    if (pData == NULL)
        return;
    if (!IsReady()) {
        m_keyPool.Init(ZUL_KEYPOOL_NAME);
        m_underlyingPool.Init(ZUL_KEYPOOL_NAME);
        m_nSortField = pData->m_nSortColumn;
        m_nSortOrder = pData->m_nAscending;
        CreateGrids();
    }
    ReloadList();
    ReloadRows();
    ApplyGridSettings();
    RebuildUnderlyingList();
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
    CPaneWnd::InitialUpdate();
}

CQuoteModeData* CQuotePaneWnd::GetQuoteModeData()
{
    return dynamic_cast<CQuoteModeData*>(GetModeData(4));
}

CObject* CQuotePaneWnd::GetActiveSymbolList()
{
    return m_pStockList;
}

CString CQuotePaneWnd::GetPaneTitle(BOOL bFull)
{
    if (m_pStockList == NULL)
        return CPaneWnd::GetPaneTitle(bFull);
    return m_pStockList->GetName();
}

void CQuotePaneWnd::ReloadList()
{
    CQuoteModeData* pData = GetQuoteModeData();
    if (pData == NULL || g_pStockMgr == NULL)
        return;
    CListID id = *pData->GetListID(0);
    CStockList* pList = NULL;
    if (!g_pStockMgr->CreateStockList(&id, &pList, 1))
        pList = NULL;
    ReplaceStockList(pList);
    if (m_pStockList != NULL)
        m_pStockList->Activate(IsPaneActive());
}

void CQuotePaneWnd::ReplaceStockList(CStockList* pList)
{
    CStockList* pOld = NULL;
    {
        CReadWriteLockGuard guard(&m_listLock, FALSE);
        pOld = m_pStockList;
        m_pStockList = pList;
    }
    if (pOld != NULL)
        pOld->Release();
}

BOOL CQuotePaneWnd::IsSymbolListed(const CString& strSymbol)
{
    CReadWriteLockGuard guard(&m_listLock, TRUE);
    int nIndex = 0;
    return m_pStockList != NULL && m_pStockList->FindSymbol(strSymbol, &nIndex);
}

void CQuotePaneWnd::ReloadRows()
{
    m_rows.clear();
    m_nSubTitleRows = 0;
    m_cellTexts.clear();
    if (GetQuoteModeData() == NULL || m_pStockList == NULL) {
        m_nRowCount = 0;
        return;
    }
    // Headers sit between the entries at their place in the source list.
    const std::vector<CStockListHeader>& headers = *m_pStockList->GetHeaders();
    size_t nHeader = 0;
    const int nCount = m_pStockList->GetCount();
    for (int nEntry = 0; nEntry <= nCount; ++nEntry) {
        while (nHeader < headers.size() && headers[nHeader].m_nPos - static_cast<int>(nHeader) <= nEntry) {
            CQuoteRow row;
            row.nIndex = QUOTE_SUBTITLE_BASE * (m_nSubTitleRows + 1);
            row.nListPos = static_cast<int>(m_rows.size());
            row.strText = headers[nHeader].m_strText;
            m_rows.push_back(row);
            ++m_nSubTitleRows;
            ++nHeader;
        }
        if (nEntry == nCount)
            break;
        CQuoteRow row;
        row.nIndex = nEntry;
        row.nListPos = static_cast<int>(m_rows.size());
        m_pStockList->GetSymbolStr(nEntry, row.strSymbol, FALSE);
        m_rows.push_back(row);
    }
    m_nRowCount = static_cast<int>(m_rows.size());
}

BOOL CQuotePaneWnd::GetCellText(int nRow, int nField, CString* pText, COLORREF* pColor)
{
    if (nRow < 0 || nRow >= m_nRowCount)
        return FALSE;
    const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
    if (!row.IsSymbolRow()) {
        *pText = nField == MU_FIELD_ID ? row.strText : CString();
        return TRUE;
    }
    CStockKey* pKey = m_keyPool.GetPoolStockKey(row.strSymbol);
    if (pKey == NULL) {
        *pText = nField == MU_FIELD_ID ? row.strSymbol : CString("--");
        return TRUE;
    }
    // What is drawn is what a tick compares with.
    UpdateCellText(row.nIndex, nField, pKey);
    *pText = m_cellTexts[{row.nIndex, nField}];
    if (m_pColorSet != NULL && nField != MU_FIELD_ID && nField != MU_FIELD_NAME)
        *pColor = GetChangeColor2(pKey, m_pColorSet);
    return TRUE;
}

COLORREF CQuotePaneWnd::GetGridColor(int nIndex)
{
    if (m_pColorSet != NULL)
        return m_pColorSet->GetColor(nIndex);
    switch (nIndex) {
    case 20:
        return RGB(0, 0, 0);
    case 22:
        return RGB(0, 0, 128);
    default:
        return RGB(255, 255, 255);
    }
}
