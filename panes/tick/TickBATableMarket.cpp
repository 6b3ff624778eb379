/*
 * Places, paints and handles the controls shown for an index symbol. LayoutControls sets the
 * buttons and radios first and derives the caption's rectangle from them, or hides them all for
 * other symbols. The choices are held in this window and in CTickModeData: SyncMarketButtons reads
 * them from there, while ChooseMarket and OnRadioClicked write them back. Market numbers start at
 * 1 but the arrays at 0, so market m uses index m - 1.
 */
#include "panes/tick/TickBATableWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

// An index's band: the market buttons, the radio pair that takes the values
// less their counterparts, and the caption of the chosen market.

namespace {

const int kIndexType = 2;
const int kCaptionText = 21;
const COLORREF kBandGrey = RGB(0x91, 0x91, 0x91);
const int kButtonHeight = 16;
const int kButtonGap = 2;
// Equals the first four market buttons with the gaps between them, 4 * 32 + 3 * 2, so the radios
// start to the right of those. Change it together with the widths below.
const int kRadioLead = 134;

struct CMarketButton {
    UINT nBitmapBase;
    int nWidth;
    UINT nCaption;
};

// The order matters: the index is the market number less one, the first four are shown for any
// index symbol, and LayoutMarketButtons picks one of the last two by exchange.
const CMarketButton kMarkets[BA_MARKET_COUNT] = {
    {7620, 32, 63553}, {7632, 32, 63554}, {7626, 32, 63555}, {7638, 32, 63556}, {7692, 64, 63752}, {7698, 44, 63751}};

} // namespace

void CTickBATableWnd::InitMarketButtonBitmaps()
{
    CColorSet* pColors = GetColorSet();
    // A negative style would lead to a bitmap number below the button's base.
    if (m_nVariant != 1 || pColors == NULL || pColors->GetStyle() < 0)
        return;
    for (int i = 0; i < BA_MARKET_COUNT; ++i) {
        if (m_btnMarket[i].GetSafeHwnd() == NULL)
            continue;
        // The style is added to the base, so style 2 of the first button loads 7622. Bases lie at
        // least six apart, which keeps styles 0 to 5 clear of the next button's numbers.
        m_btnMarket[i].InitBitmap(kMarkets[i].nBitmapBase + static_cast<UINT>(pColors->GetStyle()),
            CSize(kMarkets[i].nWidth, kButtonHeight), 0);
        m_btnMarket[i].Invalidate();
    }
}

void CTickBATableWnd::LayoutControls()
{
    CStockKey* pKey = GetStockKey();
    CRect rcClient;
    if (GetSafeHwnd() != NULL)
        GetClientRect(&rcClient);
    if (pKey != NULL && pKey->GetSymbolType() == kIndexType && !rcClient.IsRectEmpty()) {
        // The buffer serves here to measure text. If there is none, the controls stay where they
        // are.
        if (CDC* pDC = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE)) {
            rcClient.DeflateRect(1, 1);
            LayoutMarketButtons(pDC, rcClient);
            LayoutMarketText(pDC, rcClient);
        }
        return;
    }
    // Empty rectangles make FillMarketBar and DrawMarketText return without painting.
    m_rcMarketText.SetRectEmpty();
    m_rcMarketBar.SetRectEmpty();
    for (CButton* pButton : {static_cast<CButton*>(&m_btnNoUpDown), static_cast<CButton*>(&m_btnUpDown)}) {
        if (pButton->GetSafeHwnd() != NULL) {
            pButton->MoveWindow(0, 0, 0, 0, FALSE);
            pButton->ShowWindow(SW_HIDE);
        }
    }
    for (CMUTwoStateBtn& button : m_btnMarket) {
        if (button.GetSafeHwnd() != NULL) {
            button.MoveWindow(0, 0, 0, 0, FALSE);
            button.ShowWindow(SW_HIDE);
        }
    }
}

void CTickBATableWnd::LayoutMarketButtons(CDC* pDC, const CRect& rc)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pDC == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pData->GetFont(0));
    // The width of one full-width character is the unit for the spacing around the radios.
    const int w = pDC->GetTextExtent("國").cx;
    CString strCaption1;
    CString strCaption2;
    strCaption1.LoadString(63561);
    strCaption2.LoadString(63562);
    const CSize s1 = pDC->GetTextExtent(strCaption1);
    const CSize s2 = pDC->GetTextExtent(strCaption2);
    pDC->SelectObject(pOld);
    const int nRadioHeight = std::max<int>(s2.cy, 32);
    const int nLead = w * 3 / 2;
    // The second radio is set against the right edge and the first one w to its left. With rc from
    // 1 to 599, w 16 and captions of 80 and 96, nLead is 24, nStart2 is 479, nEnd1 is 463 and
    // nStart1 is 359. In a narrow window the lower bounds win: with a right edge of 200 the radios
    // start at 135 and 239, and the second gets width 0.
    const int nStart2 = std::max<int>(std::max<int>(rc.right - s2.cx - nLead, 0), rc.left + kRadioLead + s1.cx + nLead);
    const int nEnd1 = std::max(nStart2 - w, 0);
    const int nStart1 = std::max<int>(std::max<int>(nEnd1 - s1.cx - nLead, 0), rc.left + kRadioLead);
    if (m_btnUpDown.GetSafeHwnd() != NULL) {
        m_btnUpDown.MoveWindow(nStart2, rc.top, std::max(0, rc.right - nStart2), nRadioHeight, FALSE);
        m_btnUpDown.ShowWindow(SW_SHOW);
    }
    if (m_btnNoUpDown.GetSafeHwnd() != NULL) {
        m_btnNoUpDown.MoveWindow(nStart1, rc.top, s1.cx + nLead, nRadioHeight, FALSE);
        m_btnNoUpDown.ShowWindow(SW_SHOW);
    }
    // Centred in the radio row: centred in the whole window they would cover the table.
    const int nTop = rc.top + (nRadioHeight - kButtonHeight) / 2;
    int x = rc.left;
    for (int i = 0; i < 4; ++i) {
        if (m_btnMarket[i].GetSafeHwnd() != NULL) {
            m_btnMarket[i].MoveWindow(x, nTop, kMarkets[i].nWidth, kButtonHeight, FALSE);
            m_btnMarket[i].ShowWindow(SW_SHOW);
        }
        // Advances even when a button has no window, so the others keep their places.
        x += kMarkets[i].nWidth + kButtonGap;
    }
    // Both exchange buttons are hidden before one is placed, so a change of exchange does not
    // leave the old one showing.
    for (int i = 4; i < BA_MARKET_COUNT; ++i) {
        if (m_btnMarket[i].GetSafeHwnd() != NULL) {
            m_btnMarket[i].MoveWindow(0, 0, 0, 0, FALSE);
            m_btnMarket[i].ShowWindow(SW_HIDE);
        }
    }
    CStockKey* pKey = GetStockKey();
    const char chExchange = pKey != NULL ? pKey->GetExChar() : 0;
    // 'T' shows the sixth button and 'O' the fifth, at the x left by the loop over the first four;
    // any other exchange shows neither.
    const int nOwn = chExchange == 'T' ? 5 : chExchange == 'O' ? 4 : -1;
    if (nOwn >= 0 && m_btnMarket[nOwn].GetSafeHwnd() != NULL) {
        m_btnMarket[nOwn].MoveWindow(x, nTop, kMarkets[nOwn].nWidth, kButtonHeight, FALSE);
        m_btnMarket[nOwn].ShowWindow(SW_SHOW);
    }
}

void CTickBATableWnd::LayoutMarketText(CDC* pDC, const CRect& rc)
{
    CTickModeData* pData = GetModeData();
    if (pDC == NULL || pData == NULL || m_btnNoUpDown.GetSafeHwnd() == NULL)
        return;
    CRect rcRadio;
    // Reads the radio's actual position, so LayoutMarketButtons has to run first. GetWindowRect
    // gives screen coordinates, hence the conversion.
    m_btnNoUpDown.GetWindowRect(&rcRadio);
    ScreenToClient(&rcRadio);
    CFont* pOld = pDC->SelectObject(pData->GetFont(0));
    // Room for two lines of text and 4 pixels: a text height of 16 gives 36.
    const int nHeight = pDC->GetTextExtent("國國").cy * 2 + 4;
    pDC->SelectObject(pOld);
    m_rcMarketText = rc;
    m_rcMarketText.top = rcRadio.bottom + 2;
    m_rcMarketText.bottom = m_rcMarketText.top + nHeight;
    m_rcMarketBar = m_rcMarketText;
}

void CTickBATableWnd::FillMarketBar(CDC* pDC)
{
    // Has to be painted before the caption, which it would otherwise cover. The colour set is only
    // tested for presence, as the grey is fixed.
    if (GetColorSet() != NULL && !m_rcMarketBar.IsRectEmpty())
        pDC->FillSolidRect(&m_rcMarketBar, kBandGrey);
}

void CTickBATableWnd::DrawMarketText(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    // The range test also guards the kMarkets index below, since a market of 0 would read before
    // the array.
    if (pData == NULL || m_rcMarketText.IsRectEmpty() || m_nBAMarket < 1 || m_nBAMarket > BA_MARKET_COUNT)
        return;
    CString strCaption;
    strCaption.LoadString(kMarkets[m_nBAMarket - 1].nCaption);
    CFont* pOld = pDC->SelectObject(pData->GetFont(0));
    const COLORREF crOldText = pDC->SetTextColor(GetSetColor(kCaptionText));
    // The same grey as the bar, so the background drawn behind the letters does not show on it.
    const COLORREF crOldBack = pDC->SetBkColor(kBandGrey);
    CRect rc = m_rcMarketText;
    pDC->DrawText(strCaption, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetBkColor(crOldBack);
    pDC->SetTextColor(crOldText);
    pDC->SelectObject(pOld);
}

void CTickBATableWnd::ApplyRadioFont()
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    for (CButton* pRadio : {&m_btnNoUpDown, &m_btnUpDown}) {
        if (pRadio->GetSafeHwnd() == NULL)
            continue;
        // A control keeps only the handle of its font, so the radios need this call again whenever
        // the settings' font is replaced.
        pRadio->SetFont(pData->GetFont(0), TRUE);
        pRadio->Invalidate();
    }
}

void CTickBATableWnd::SyncMarketButtons()
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    m_nBAMarket = pData->GetBAMarket();
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL || pColors->GetStyle() < 0)
        return;
    if (m_nBAMarket >= 1 && m_nBAMarket <= BA_MARKET_COUNT && m_btnMarket[m_nBAMarket - 1].GetSafeHwnd() != NULL)
        m_btnMarket[m_nBAMarket - 1].SetCheck(1);
    // Reduced to TRUE or FALSE because OnRadioClicked compares it with such a value.
    m_bNoUpDown = pData->GetNoUpDown() ? TRUE : FALSE;
    if (m_btnNoUpDown.GetSafeHwnd() != NULL) {
        m_btnNoUpDown.SetCheck(m_bNoUpDown ? BST_CHECKED : BST_UNCHECKED);
        m_btnUpDown.SetCheck(m_bNoUpDown ? BST_UNCHECKED : BST_CHECKED);
    }
}

void CTickBATableWnd::OnRadioClicked()
{
    const BYTE bNoUpDown = m_btnNoUpDown.GetCheck() == BST_CHECKED ? TRUE : FALSE;
    const BOOL bChanged = bNoUpDown != m_bNoUpDown;
    m_bNoUpDown = bNoUpDown;
    if (CTickModeData* pData = GetModeData())
        pData->SetNoUpDown(m_bNoUpDown);
    // The setting is written on every click, but a repaint follows only when the choice differs.
    if (bChanged)
        Invalidate(FALSE);
}

void CTickBATableWnd::ChooseMarket(int nMarket)
{
    // The first button stands for the whole row: without its window the choice is neither changed
    // nor stored.
    if (m_btnMarket[0].GetSafeHwnd() == NULL)
        return;
    for (int i = 0; i < BA_MARKET_COUNT; ++i) {
        // Checks the chosen button and clears the others, so market 3 leaves only index 2 checked.
        if (m_btnMarket[i].GetSafeHwnd() != NULL)
            m_btnMarket[i].SetCheck(i == nMarket - 1 ? 1 : 0);
    }
    // Compared before the member is overwritten; afterwards the two would be equal and no repaint
    // would follow.
    const BOOL bChanged = m_nBAMarket != nMarket;
    m_nBAMarket = nMarket;
    if (CTickModeData* pData = GetModeData())
        pData->SetBAMarket(nMarket);
    if (bChanged)
        Invalidate(FALSE);
}

void CTickBATableWnd::OnMarketButton1() { ChooseMarket(1); }
void CTickBATableWnd::OnMarketButton2() { ChooseMarket(2); }
void CTickBATableWnd::OnMarketButton3() { ChooseMarket(3); }
void CTickBATableWnd::OnMarketButton4() { ChooseMarket(4); }
void CTickBATableWnd::OnMarketButton5() { ChooseMarket(5); }
void CTickBATableWnd::OnMarketButton6() { ChooseMarket(6); }

HBRUSH CTickBATableWnd::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    // Lets the returned brush show behind the control's text instead of a box in the DC's
    // background colour.
    pDC->SetBkMode(TRANSPARENT);
    if (GetColorSet() != NULL)
        pDC->SetTextColor(GetSetColor(kCaptionText));
    // The brush still belongs to m_brBack, which has to outlive its use by the controls; Windows
    // does not delete it.
    return static_cast<HBRUSH>(m_brBack.GetSafeHandle());
}
