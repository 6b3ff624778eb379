/*
 * Turns two option series into rows of text and paints them as a grid. A symbol arrives by
 * message, its key is held in the pool, and its values go both to the side's own array and to the
 * three-column array, so painting only has to pick an array by show type. Quote notices, a refresh
 * and reactivation rewrite the texts through the same routine before the window is redrawn.
 * InitialUpdate initialises the pool the keys come from, so it belongs before the first contract.
 */
#include "panes/option/OptCallPutContractWnd.h"

#include "base/KeyPoolName.h"
#include "base/AppContext.h"
#include "base/BufferedPaint.h"
#include "base/ColorSet.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>

namespace {

const char kNoText[] = "--";
const int kColorBack = 20;
const int kColorText = 21;
const int kCellColors = 30;
const int kFieldLast = 48;
const int kFieldIntrinsic = 114;
const int kFieldTimeValue = 151;
const int kInfoOptionFirst = 14;
const int kInfoOptionLast = 15;

struct CContractRow {
    UINT nTitle;
    int nField;
};

// Rows 0 to 6 computed option values, 7 the last price less row 6, 8 and
// 9 quote fields as the key gives them.
const CContractRow kContractRows[COptCallPutContractWnd::kRows] = {
    {39267, 137}, {39268, 138}, {39269, 139}, {39270, 140}, {39274, 144},
    {39272, 142}, {39273, 143}, {39280, kFieldLast}, {43344, kFieldIntrinsic}, {39278, kFieldTimeValue},
};

void CreateStripFont(CFont* pFont, const char* pszFace)
{
    pFont->CreateFont(20, 10, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, pszFace);
}

// Cells are stored column after column, kRows to a column, so nTitleAt selects the title column:
// 10 puts the titles into cells 10 to 19 of the three-column array, 0 into cells 0 to 9 of a
// two-column one. The remaining cells start as "--".
void FillTexts(CStringArray* pTexts, int nCount, int nTitleAt)
{
    pTexts->SetSize(nCount);
    for (int i = 0; i < nCount; ++i)
        pTexts->SetAt(i, kNoText);
    for (int r = 0; r < COptCallPutContractWnd::kRows; ++r) {
        CString strTitle;
        strTitle.LoadString(kContractRows[r].nTitle);
        pTexts->SetAt(nTitleAt + r, strTitle);
    }
}

BOOL CopyFont(CFont* pTo, CFont* pFrom)
{
    // The description is read before the old font is deleted, so a source without a font leaves
    // the target as it was, and handing the strip its own font back works.
    LOGFONT lf = {};
    if (pFrom == NULL || pFrom->GetLogFont(&lf) == 0)
        return FALSE;
    if (pTo->GetSafeHandle() != NULL && !pTo->DeleteObject())
        return FALSE;
    return pTo->CreateFontIndirect(&lf);
}

double ReadNumber(const CString& strText)
{
    // atof would read "--" as 0, a valid price, so the missing text is mapped to the no-value
    // number first.
    return strText.CompareNoCase(kNoText) == 0 ? MU_NOVALUE_DOUBLE : atof(strText);
}

} // namespace

IMPLEMENT_DYNCREATE(COptCallPutContractWnd, CWnd)

BEGIN_MESSAGE_MAP(COptCallPutContractWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_OPTION_CALL_CONTRACT, OnCallContract)
    ON_MESSAGE(WM_OPTION_PUT_CONTRACT, OnPutContract)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnDataNotify)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_MESSAGE(WM_MU_REFRESH, OnMuRefresh)
END_MESSAGE_MAP()

COptCallPutContractWnd::COptCallPutContractWnd()
{
    CreateStripFont(&m_fontTitle, "標楷體");
    CreateStripFont(&m_fontValue, "新細明體");
    FillTexts(&m_arrBothTexts, 3 * kRows, kRows);
    FillTexts(&m_arrCallTexts, 2 * kRows, 0);
    FillTexts(&m_arrPutTexts, 2 * kRows, 0);
}

COptCallPutContractWnd::~COptCallPutContractWnd()
{
    // The keys belong to the pool, so the pointers are dropped here and not deleted.
    m_pCallKey = NULL;
    m_pPutKey = NULL;
}

int COptCallPutContractWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 makes Windows abandon the creation, so there is no strip window unless the hub
    // has accepted it for notices.
    return g_pStockMgr != NULL && g_pStockMgr->AddNotifyWnd(GetSafeHwnd()) ? 0 : -1;
}

void COptCallPutContractWnd::OnDestroy()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    CWnd::OnDestroy();
}

void COptCallPutContractWnd::InitialUpdate()
{
    // A second call must not initialise the pool again while it may already hold keys.
    if (IsInitialized())
        return;
    m_bInitialized = 1;
    m_pool.Init(ZUL_KEYPOOL_NAME);
}

void COptCallPutContractWnd::Print(CDC* pDC, int)
{
    if (pDC != NULL)
        DrawContent(pDC);
}

BOOL COptCallPutContractWnd::SetFonts(CFont* pTitleFont, CFont* pValueFont)
{
    if (pTitleFont == NULL && pValueFont == NULL)
        return FALSE;
    CopyFont(&m_fontTitle, pTitleFont != NULL ? pTitleFont : pValueFont);
    // With only one font given, both members become copies of it. The result is that of the value
    // font's copy.
    return CopyFont(&m_fontValue, pValueFont != NULL ? pValueFont : pTitleFont);
}

CStockKey* COptCallPutContractWnd::HoldKey(const CString& strSymbol)
{
    m_pool.AddPoolStockKey(strSymbol, FALSE, TRUE, TRUE);
    CStockKey* pKey = m_pool.GetPoolStockKey(strSymbol);
    // The option values are priced against the series' underlying.
    if (pKey != NULL && pKey->SetUpInnerValueStockKey(0, NULL))
        pKey->UpdateOtherQuote();
    return pKey;
}

// wParam points to the sender's CString, so the message has to be sent, or the string kept alive
// until it is handled; NULL counts as an empty symbol. Returns 1 once a new key is held and
// painted, 0 for the series already held or when the pool yields no key.
LRESULT COptCallPutContractWnd::TakeContract(WPARAM wParam, BOOL bCall)
{
    const auto* pSymbol = reinterpret_cast<const CString*>(wParam);
    const CString strSymbol = pSymbol != NULL ? *pSymbol : CString();
    CString& strID = bCall ? m_strCallID : m_strPutID;
    CStockKey*& pKey = bCall ? m_pCallKey : m_pPutKey;
    // Stored before the key is looked up, so SetActive can ask for the series again even if no key
    // is obtained now.
    strID = strSymbol;
    if (pKey != NULL) {
        if (pKey->IsMyID(strSymbol))
            return 0;
        // The pool deletes by ID, so the ID must be read while the key still exists. The member is
        // cleared at once because pKey refers to it and would otherwise point to a key the pool
        // has let go.
        CString strOld;
        pKey->GetID(strOld, 0);
        m_pool.DelPoolStockKey(strOld);
        pKey = NULL;
    }
    pKey = HoldKey(strSymbol);
    if (pKey == NULL)
        return 0;
    pKey->UpdateQuote();
    UpdateSideTexts(bCall);
    Repaint();
    return 1;
}

LRESULT COptCallPutContractWnd::OnCallContract(WPARAM wParam, LPARAM)
{
    return TakeContract(wParam, TRUE);
}

LRESULT COptCallPutContractWnd::OnPutContract(WPARAM wParam, LPARAM)
{
    return TakeContract(wParam, FALSE);
}

BOOL COptCallPutContractWnd::UpdateCallTexts()
{
    return UpdateSideTexts(TRUE);
}

BOOL COptCallPutContractWnd::UpdatePutTexts()
{
    return UpdateSideTexts(FALSE);
}

// Rewrites the ten value cells of one side in both arrays, or returns FALSE with nothing changed
// while the side has no key. Rows 0 to 6 must come first, since row 7 reads row 6 back from the
// side's array.
BOOL COptCallPutContractWnd::UpdateSideTexts(BOOL bCall)
{
    CStringArray& side = bCall ? m_arrCallTexts : m_arrPutTexts;
    CStockKey* pKey = bCall ? m_pCallKey : m_pPutKey;
    if (m_arrBothTexts.GetSize() == 0 || side.GetSize() == 0 || pKey == NULL)
        return FALSE;
    // Values of the call side fill the first column of the three-column array and those of the put
    // side the third. Put row 3 therefore goes to cell 2 * 10 + 3 = 23 there and to cell 10 + 3 =
    // 13 of its own array.
    const int nBothAt = bCall ? 0 : 2 * kRows;
    auto put = [&](int nRow, const CString& strText) {
        m_arrBothTexts.SetAt(nBothAt + nRow, strText);
        side.SetAt(kRows + nRow, strText);
    };
    CString strText;
    for (int r = 0; r <= 6; ++r) {
        FormatOptionFieldText(kContractRows[r].nField, bCall, strText);
        put(r, strText);
    }
    // The difference uses row 6 as already formatted, not the unrounded value: a last price of
    // 12.5 and a row 6 of "11.80" give "0.70". If either is missing the row shows "--" rather than
    // a difference from the no-value number.
    const double dTheory = ReadNumber(side.GetAt(kRows + 6));
    pKey->GetFieldString(kFieldLast, strText, 0);
    const double dLast = ReadNumber(strText);
    if (dTheory == MU_NOVALUE_DOUBLE || dLast == MU_NOVALUE_DOUBLE)
        strText = kNoText;
    else
        strText.Format("%.2f", dLast - dTheory);
    put(7, strText);
    for (int r = 8; r < kRows; ++r) {
        pKey->GetFieldString(kContractRows[r].nField, strText, 0);
        put(r, strText);
    }
    return TRUE;
}

void COptCallPutContractWnd::FormatOptionFieldText(int nField, BOOL bCall, CString& strOut)
{
    strOut = kNoText;
    CStockKey* pKey = bCall ? m_pCallKey : m_pPutKey;
    CStockKey* pUnderlying = pKey != NULL ? pKey->GetRelatedStockKey() : NULL;
    // The "--" set above stands when the side has no key, the key has no underlying, or the field
    // is outside delta to rho or is the warrant field.
    if (pUnderlying == NULL || nField < OPTFIELD_DELTA || nField > OPTFIELD_RHO || nField == OPTFIELD_WARRANT)
        return;
    // The library prices on the underlying's own price.
    const double v = pKey->GetOptFieldString(nField, pUnderlying, MU_NOVALUE_DOUBLE, strOut);
    // The returned number alone decides the text, as both branches overwrite whatever the call put
    // into strOut. Gamma gets four decimals, so 0.0123 does not shrink to 0.01.
    if (v == MU_NOVALUE_DOUBLE)
        strOut = kNoText;
    else
        strOut.Format(nField == OPTFIELD_GAMMA ? "%.4f" : "%.2f", v);
}

CString COptCallPutContractWnd::GetPoolSymbolList()
{
    CString strList;
    for (CStockKey* pKey : {m_pCallKey, m_pPutKey}) {
        CString strID;
        // A skipped side leaves no stray comma: one series gives just its ID, and none gives an
        // empty list, which OnMuRefresh takes as nothing to update.
        if (pKey == NULL || pKey->GetID(strID, 0) <= 0 || strID.IsEmpty())
            continue;
        strList += strList.IsEmpty() ? strID : "," + strID;
    }
    return strList;
}

void COptCallPutContractWnd::SetActive(BOOL bActive)
{
    // Clearing the pool ends the keys, so both pointers must go with it. The two ID strings are
    // kept, and activation rebuilds the keys from them.
    if (!bActive) {
        m_pool.ClearPoolStockKey();
        m_pCallKey = NULL;
        m_pPutKey = NULL;
        return;
    }
    BOOL bDone = FALSE;
    if (!m_strCallID.IsEmpty()) {
        // HoldKey may return NULL; the update then returns without touching the texts.
        m_pCallKey = HoldKey(m_strCallID);
        UpdateCallTexts();
        bDone = TRUE;
    }
    if (!m_strPutID.IsEmpty()) {
        m_pPutKey = HoldKey(m_strPutID);
        UpdatePutTexts();
        bDone = TRUE;
    }
    // Without a window only the keys and texts are rebuilt. With one, the redraw waits for the
    // next paint message instead of being forced as in Repaint.
    if (bDone && GetSafeHwnd() != NULL)
        Invalidate(TRUE);
}

LRESULT COptCallPutContractWnd::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    // A hidden strip does no formatting; its texts stay as they are until a later notice, refresh,
    // activation or new contract rewrites them.
    if (!IsWindowVisible())
        return 0;
    const int nKind = static_cast<int>(wParam);
    const void* pData = reinterpret_cast<const void*>(lParam);
    if (nKind == ZNS_InfoDataChange) {
        if (pData == NULL)
            return 0;
        // This kind of notice starts with a short holding the table number. Tables 14 and 15
        // rewrite both sides, and the notice is not passed on to the keys.
        const int nTable = *static_cast<const short*>(pData);
        if (nTable < kInfoOptionFirst || nTable > kInfoOptionLast)
            return 0;
        if (m_pCallKey != NULL)
            UpdateCallTexts();
        if (m_pPutKey != NULL)
            UpdatePutTexts();
        Repaint();
        return 0;
    }
    // A nonzero answer from the key is the cue to rewrite its side. Both keys are asked, so a
    // single notice may repaint the strip twice.
    if (m_pCallKey != NULL && m_pCallKey->OnZNSDataNotify(nKind, pData) != 0) {
        UpdateCallTexts();
        Repaint();
    }
    if (m_pPutKey != NULL && m_pPutKey->OnZNSDataNotify(nKind, pData) != 0) {
        UpdatePutTexts();
        Repaint();
    }
    return 0;
}

LRESULT COptCallPutContractWnd::OnMuRefresh(WPARAM, LPARAM)
{
    const CString strList = GetPoolSymbolList();
    if (strList.IsEmpty())
        return 0;
    // Both series are requested in one call before either key is updated, and the strip is painted
    // once after both sides have their new texts.
    m_pool.UpdateStocksData(1, strList);
    for (BOOL bCall : {TRUE, FALSE}) {
        CStockKey* pKey = bCall ? m_pCallKey : m_pPutKey;
        if (pKey == NULL)
            continue;
        pKey->UpdateQuote();
        pKey->UpdateOtherQuote();
        UpdateSideTexts(bCall);
    }
    Repaint();
    return 0;
}

LRESULT COptCallPutContractWnd::OnColorSetChange(WPARAM, LPARAM)
{
    Repaint();
    return 0;
}

void COptCallPutContractWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Repaint();
}

void COptCallPutContractWnd::Repaint()
{
    if (GetSafeHwnd() == NULL)
        return;
    // UpdateWindow paints before this returns, so callers must have finished their texts first.
    Invalidate(TRUE);
    UpdateWindow();
}

void COptCallPutContractWnd::OnPaint()
{
    CPaintDC dc(this);
    PaintBuffered(this, &dc, [this](CDC* pDC) { DrawContent(pDC); });
}

void COptCallPutContractWnd::DrawContent(CDC* pDC)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors != NULL) {
        pDC->FillSolidRect(&rc, pColors->GetColor(kColorBack));
        // Thirty entries cover the largest grid, three columns of ten rows; the two-column views
        // need 20. Without a colour set the earlier colours stay, or the grid gets NULL if there
        // were none.
        m_arrCellColors.assign(kCellColors, pColors->GetColor(kColorText));
    }
    const CStringArray* pTexts = NULL;
    int nColumns = 0;
    // The font order must match the column order of the chosen array: call, title, put for type 1,
    // and title, value for types 2 and 3. Other types leave just the background.
    switch (m_nShowType) {
    case 1:
        m_arrColumnFonts = {&m_fontValue, &m_fontTitle, &m_fontValue};
        pTexts = &m_arrBothTexts;
        nColumns = 3;
        break;
    case 2:
    case 3:
        m_arrColumnFonts = {&m_fontTitle, &m_fontValue};
        pTexts = m_nShowType == 2 ? &m_arrCallTexts : &m_arrPutTexts;
        nColumns = 2;
        break;
    default:
        return;
    }
    pDC->SetBkMode(TRANSPARENT);
    m_grid.SetDefaultFonts(&m_fontTitle, &m_fontValue);
    m_grid.SetSize(kRows, nColumns);
    // The grid is handed addresses of members, not locals, so they remain valid after this method
    // returns.
    m_grid.SetCellFonts(&m_arrColumnFonts, TRUE);
    m_grid.SetCellColors(m_arrCellColors.empty() ? NULL : &m_arrCellColors, FALSE);
    m_grid.SetCellAligns(NULL, FALSE);
    m_grid.SetCellTexts(pTexts);
    m_grid.Draw(pDC, rc);
}
