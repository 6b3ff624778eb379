/*
 * Adds text sizes, a report width and number keys to the strip. ClampSize bounds each index into
 * the two size tables, and number keys run through the same OnButton as clicks, so both end by
 * sending the focus message.
 */
#include "outside/muTrade/QuickBarBase3.h"

namespace {

const int kFontHeights[] = { -11, -12, -15 };
const int kReportWidths[] = { 360, 420, 500 };

int ClampSize(int nBarSize)
{
    return nBarSize < 0 ? 0 : nBarSize > 2 ? 2 : nBarSize;
}

} // namespace

IMPLEMENT_DYNAMIC(CQuickBarBase3, CQuickBarBase)
IMPLEMENT_DYNCREATE(CQTBarFut3, CQuickBarBase3)
IMPLEMENT_DYNCREATE(CQTBarOpt3, CQuickBarBase3)

void CQuickBarBase3::ChangeFontAndShowHide(int nSideBar, int nBarSize)
{
    m_nBarSize = ClampSize(nBarSize);
    if (m_hWnd == NULL)
        return;
    if (CWnd* pButton = GetDlgItem(QUICKBAR_SIDEPANEL))
        pButton->ShowWindow(nSideBar != 0 ? SW_SHOW : SW_HIDE);
    LOGFONT lf {};
    if (CFont* pFont = GetFont())
        pFont->GetLogFont(&lf);
    // A negative height sets the character height, without internal leading. A bar size of 5 is
    // clamped to 2 and gives -15.
    lf.lfHeight = kFontHeights[m_nBarSize];
    // The old font must be released before m_font can take a new one. It is a member because the
    // children go on using its handle after this method returns.
    m_font.DeleteObject();
    if (!m_font.CreateFontIndirect(&lf))
        return;
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetNextWindow())
        pChild->SetFont(&m_font, FALSE);
    Invalidate();
}

int CQuickBarBase3::GetShowReportWidth(int nBarSize) const
{
    return kReportWidths[ClampSize(nBarSize)];
}

BOOL CQuickBarBase3::GetSymbolKind(CString& strSymbol, int& nKind) const
{
    if (m_strSymbol.IsEmpty())
        return FALSE;
    strSymbol = m_strSymbol;
    nKind = m_nDeal;
    return TRUE;
}

BOOL CQuickBarBase3::OnNumberKey(int n)
{
    // Keys count from 1 and need a preset: with two presets, key 2 presses id 1022 and key 3
    // returns FALSE.
    if (n < 1 || static_cast<size_t>(n) > m_volumes.size())
        return FALSE;
    OnButton(QUICKBAR_FIRST_VOLUME + static_cast<UINT>(n) - 1);
    return TRUE;
}

void CQuickBarBase3::OnButton(UINT nID)
{
    CQuickBarBase::OnButton(nID);
    if (CWnd* pHost = m_hWnd != NULL ? GetParent() : NULL)
        pHost->SendMessage(WM_QUICKBAR_FOCUS);
}
