/*
 * Shows two titled groups of radio buttons that flow over as many rows as the width needs, and
 * reports each choice to another window. A click stores the option's index and posts it to the
 * window given to SetNotifyWnd, with a message of its own for each group. Fonts and text sizes
 * come from the parent, which must be a CTickPaneWnd; without it nothing is laid out. CalcRowCount
 * plays the flow through to find the number of rows, and RecalcLayout repeats it to place the
 * controls, so both must use the same widths and gaps.
 */
#include "panes/tick/TickChartTSSelectWnd.h"

#include "base/AppContext.h"
#include "base/BufferedPaint.h"
#include "base/ColorSet.h"
#include "base/CtlColorBrush.h"
#include "base/MemDCCache.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <algorithm>
#include <cstring>

namespace {

const UINT kFirstTitleID = 1141;
const UINT kSecondTitleID = 1142;
// The second group's IDs start at 1107, so the first group can have at most six options before the
// command ranges overlap.
const UINT kFirstOptionID = 1101;
const UINT kSecondOptionID = 1107;
// The title's text comes first, then one ID for each option; 60157 already belongs to the second
// group, which again allows six options at most.
const UINT kFirstTextsID = 60150;
const UINT kSecondTextsID = 60157;
const UINT kFirstChoiceMessage = 0x800;
const UINT kSecondChoiceMessage = 0x801;
const int kTickMode = 1;
const int kTextFont = 0;
const int kInnerMargin = 6;
const int kControlGap = 4;
const int kGroupGap = 2;
// Room added to the text's width for the round mark of a radio button.
const int kRadioMark = 14;
const int kMinOptionHeight = 12;
const int kControlCount = 2 + TSSELECT_FIRST_OPTIONS + TSSELECT_SECOND_OPTIONS;
const char* const kWideSample = "券";

// The text cut to fit a field with its terminating zero, at a character
// boundary so that no multi-byte character is split.
void CopyToField(char* pszField, const CString& strText)
{
    // Looks at the first byte that would be cut off: if it is a UTF-8 continuation byte
    // (10xxxxxx), the cut lies inside a character and moves back. With room for 7 bytes and three
    // characters of 3 bytes each, byte 7 is inside the third, so the cut goes back to 6 and two
    // whole characters remain.
    int nLength = std::min(strText.GetLength(), TSSELECT_TEXT_SIZE - 1);
    if (nLength < strText.GetLength())
        while (nLength > 0 && (static_cast<unsigned char>(strText[nLength]) & 0xC0) == 0x80)
            --nLength;
    memcpy(pszField, static_cast<LPCSTR>(strText), static_cast<size_t>(nLength));
    pszField[nLength] = '\0';
}

void LoadField(char* pszField, UINT nID)
{
    // If the text cannot be loaded the string stays empty, and the field becomes an empty text
    // rather than keeping arbitrary bytes.
    CString strText;
    strText.LoadString(nID);
    CopyToField(pszField, strText);
}

} // namespace

// Shared by all windows of this class. The font handle is borrowed from the parent's font settings
// and is never deleted here; the brush is deleted in the destructor.
HFONT CTickChartTSSelectWnd::s_hControlFont = NULL;
HBRUSH CTickChartTSSelectWnd::s_hBackBrush = NULL;

IMPLEMENT_DYNCREATE(CTickChartTSSelectWnd, CWnd)

BEGIN_MESSAGE_MAP(CTickChartTSSelectWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CTLCOLOR()
    ON_COMMAND_RANGE(kFirstOptionID, kFirstOptionID + TSSELECT_FIRST_OPTIONS - 1, OnFirstGroupClicked)
    ON_COMMAND_RANGE(kSecondOptionID, kSecondOptionID + TSSELECT_SECOND_OPTIONS - 1, OnSecondGroupClicked)
END_MESSAGE_MAP()

CTickChartTSSelectWnd::CTickChartTSSelectWnd()
{
    // Runs to the option count inclusive, because entry 0 is the title and option i has its text
    // at i + 1.
    for (int i = 0; i <= TSSELECT_FIRST_OPTIONS; ++i)
        LoadField(m_szFirstTexts[i], kFirstTextsID + static_cast<UINT>(i));
    for (int i = 0; i <= TSSELECT_SECOND_OPTIONS; ++i)
        LoadField(m_szSecondTexts[i], kSecondTextsID + static_cast<UINT>(i));
}

CTickChartTSSelectWnd::~CTickChartTSSelectWnd()
{
    // The controls are members, so their windows are destroyed here while the objects still exist;
    // those never created or already gone have no handle and are skipped.
    for (int i = 0; i < kControlCount; ++i)
        if (GetControl(i)->GetSafeHwnd() != NULL)
            GetControl(i)->DestroyWindow();
    if (s_hBackBrush != NULL) {
        ::DeleteObject(s_hBackBrush);
        // The brush is static and outlives this object, so the handle must be cleared, or a later
        // window would use or delete it again.
        s_hBackBrush = NULL;
    }
}

BOOL CTickChartTSSelectWnd::SetNotifyWnd(HWND hWnd)
{
    // Only the handle is kept. NULL switches the messages off, while the choice itself is still
    // stored.
    m_hNotifyWnd = hWnd;
    return TRUE;
}

CDC* CTickChartTSSelectWnd::GetBufferDC(int cx, int cy, BOOL bRecreate)
{
    // One buffer serves all windows of this class, so its content is only good for the paint in
    // progress.
    static CMemDCCache s_memDC;
    return s_memDC.GetMemDC(cx, cy, bRecreate);
}

// Numbers all controls in the order they are laid out: first title, first options, second title,
// second options. With six first options, 7 is the second title and 8 gives m_btnSecond[0]. No
// range check is made, so i must stay below kControlCount.
CWnd* CTickChartTSSelectWnd::GetControl(int i)
{
    if (i == 0)
        return &m_wndFirstTitle;
    if (i <= TSSELECT_FIRST_OPTIONS)
        return &m_btnFirst[i - 1];
    if (i == TSSELECT_FIRST_OPTIONS + 1)
        return &m_wndSecondTitle;
    return &m_btnSecond[i - TSSELECT_FIRST_OPTIONS - 2];
}

int CTickChartTSSelectWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The controls start without a size; RecalcLayout gives them their places once the window is
    // sized.
    const CRect rcEmpty(0, 0, 0, 0);
    if (!m_wndFirstTitle.Create(m_szFirstTexts[0], WS_CHILD | WS_VISIBLE, rcEmpty, this, kFirstTitleID))
        return -1;
    for (int i = 0; i < TSSELECT_FIRST_OPTIONS; ++i) {
        // WS_GROUP on the first button of each group bounds the set in which the automatic radio
        // buttons clear each other. Without it on the second group, a choice there would clear the
        // one in the first.
        const DWORD dwStyle = BS_AUTORADIOBUTTON | WS_CHILD | WS_VISIBLE | (i == 0 ? WS_GROUP : 0);
        if (!m_btnFirst[i].Create(m_szFirstTexts[i + 1], dwStyle, rcEmpty, this, kFirstOptionID + static_cast<UINT>(i)))
            return -1;
        m_btnFirst[i].SetCheck(i == m_nFirstSel ? BST_CHECKED : BST_UNCHECKED);
    }
    if (!m_wndSecondTitle.Create(m_szSecondTexts[0], WS_CHILD | WS_VISIBLE, rcEmpty, this, kSecondTitleID))
        return -1;
    for (int i = 0; i < TSSELECT_SECOND_OPTIONS; ++i) {
        const DWORD dwStyle = BS_AUTORADIOBUTTON | WS_CHILD | WS_VISIBLE | (i == 0 ? WS_GROUP : 0);
        if (!m_btnSecond[i].Create(
                m_szSecondTexts[i + 1], dwStyle, rcEmpty, this, kSecondOptionID + static_cast<UINT>(i)))
            return -1;
        m_btnSecond[i].SetCheck(i == m_nSecondSel ? BST_CHECKED : BST_UNCHECKED);
    }
    return 0;
}

void CTickChartTSSelectWnd::OnFirstGroupClicked(UINT nID)
{
    // The IDs of a group are consecutive, so the difference is the option's index: 1103 gives 2.
    // The index is kept because RecalcLayout sets the check marks from it.
    m_nFirstSel = static_cast<int>(nID - kFirstOptionID);
    // Posted, so the click is finished before the receiver acts on it.
    if (m_hNotifyWnd != NULL)
        ::PostMessage(m_hNotifyWnd, kFirstChoiceMessage, static_cast<WPARAM>(m_nFirstSel), 0);
}

void CTickChartTSSelectWnd::OnSecondGroupClicked(UINT nID)
{
    m_nSecondSel = static_cast<int>(nID - kSecondOptionID);
    if (m_hNotifyWnd != NULL)
        ::PostMessage(m_hNotifyWnd, kSecondChoiceMessage, static_cast<WPARAM>(m_nSecondSel), 0);
}

CModeData* CTickChartTSSelectWnd::GetParentModeData()
{
    // Any other kind of parent gives NULL, which makes GetTextSize return an empty size and stops
    // the layout.
    auto* pPane = dynamic_cast<CTickPaneWnd*>(GetParent());
    return pPane != NULL ? pPane->GetModeData(kTickMode) : NULL;
}

CSize CTickChartTSSelectWnd::GetTextSize(CString strText)
{
    CWnd* pParent = GetParent();
    CModeData* pData = GetParentModeData();
    if (pParent == NULL || pData == NULL)
        return CSize(0, 0);
    CDC* pDC = pParent->GetDC();
    if (pDC == NULL)
        return CSize(0, 0);
    // Measures with the font from GetLargerFont, while RecalcLayout gives the controls the one
    // from GetFont. The context belongs to the parent and is released whether or not a font was
    // found.
    CFontRef* pFont = pData->GetFontSetting().GetLargerFont(1, kTextFont, FALSE);
    const CSize size = pFont != NULL ? pFont->CalcTextSizeCached(pDC, strText) : CSize(0, 0);
    pParent->ReleaseDC(pDC);
    return size;
}

// Returns -1 when nothing can be measured, and kControlCount when even the widest control does not
// fit, which means one control to a row. Otherwise it counts the rows by placing the widths one
// after another.
int CTickChartTSSelectWnd::CalcRowCount()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    if (GetParent() == NULL || GetParentModeData() == NULL || rcClient.IsRectEmpty())
        return -1;
    const int nWidth = rcClient.Width() - 2 * kInnerMargin;
    const int c = GetTextSize(kWideSample).cx;
    int anWidth[kControlCount];
    for (int i = 0; i < kControlCount; ++i) {
        const BOOL bTitle = i == 0 || i == TSSELECT_FIRST_OPTIONS + 1;
        const char* pszText = i <= TSSELECT_FIRST_OPTIONS ? m_szFirstTexts[i] : m_szSecondTexts[i - TSSELECT_FIRST_OPTIONS - 1];
        // An option needs its text, the mark and half a wide character: a text of 30 with c at 16
        // takes 30 + 14 + 8 = 52. RecalcLayout works out the same sum when it places the button.
        anWidth[i] = GetTextSize(pszText).cx + (bTitle ? 0 : kRadioMark + c / 2);
    }
    // Past this check each control fits a row by itself, so the loop below never needs more than
    // one new row for a control.
    if (nWidth < *std::max_element(anWidth, anWidth + kControlCount))
        return kControlCount;
    int nRows = 1;
    int x = anWidth[0] + kControlGap;
    for (int i = 1; i < kControlCount; ++i) {
        // The second group may continue on the row of the first. If the small gap before it
        // already passes the edge, the title starts a new row.
        if (i == TSSELECT_FIRST_OPTIONS + 1) {
            x += kGroupGap;
            if (x > nWidth) {
                ++nRows;
                x = 0;
            }
        }
        x += anWidth[i];
        // With 188 pixels and widths 40, 50, 60 and 70, the first three end at 158 and x moves to
        // 162; 162 + 70 is too wide, so the fourth opens row 2 and x becomes 74.
        if (x > nWidth) {
            ++nRows;
            x = anWidth[i] + kControlGap;
        } else {
            x += kControlGap;
        }
    }
    return nRows;
}

void CTickChartTSSelectWnd::RecalcLayout()
{
    CModeData* pData = GetParentModeData();
    if (GetParent() == NULL || pData == NULL)
        return;
    // If no font is found, the handle of an earlier layout stays in use.
    if (CFontRef* pFont = pData->GetFontSetting().GetFont(kTextFont, FALSE))
        s_hControlFont = pFont->GetHandle();
    CRect rcInner;
    GetClientRect(&rcInner);
    if (rcInner.IsRectEmpty())
        return;
    rcInner.DeflateRect(kInnerMargin, kInnerMargin);
    const int nRows = CalcRowCount();
    if (nRows <= 0)
        return;
    const int nRowHeight = rcInner.Height() / nRows;
    // A row count equal to the number of controls means one to a row, so each control after the
    // first title wraps, whether or not it would fit.
    const BOOL bForced = nRows == kControlCount;
    const CSize sizeWide = GetTextSize(kWideSample);
    const int m = std::max<int>(sizeWide.cy, kMinOptionHeight);
    int nRowTop = rcInner.top;
    // Centres a band of height m in the row: a row of 40 with m at 16 starts the band 20 - 8 = 12
    // pixels below the row's top.
    int nBandTop = nRowTop + nRowHeight / 2 - m / 2;
    int x = rcInner.left;
    auto wrap = [&] {
        nRowTop += nRowHeight;
        nBandTop = nRowTop + nRowHeight / 2 - m / 2;
        x = rcInner.left;
    };
    auto placeTitle = [&](CStatic& title, const char* pszText) {
        const CSize size = GetTextSize(pszText);
        const CRect rc(x, nBandTop, x + size.cx, nBandTop + size.cy);
        title.MoveWindow(&rc, TRUE);
        title.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(s_hControlFont), TRUE);
        x = rc.right + kControlGap;
    };
    auto placeOption = [&](CButton& button, const char* pszText, BOOL bChecked) {
        const int nWidth = GetTextSize(pszText).cx + kRadioMark + sizeWide.cx / 2;
        if (bForced || x + nWidth > rcInner.right)
            wrap();
        const CRect rc(x, nBandTop, x + nWidth, nBandTop + m);
        // Without a font handle the button is neither moved nor checked, but x still advances past
        // its place.
        if (s_hControlFont != NULL) {
            button.MoveWindow(&rc, TRUE);
            button.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(s_hControlFont), TRUE);
            button.SetCheck(bChecked ? BST_CHECKED : BST_UNCHECKED);
        }
        x = rc.right + kControlGap;
    };
    placeTitle(m_wndFirstTitle, m_szFirstTexts[0]);
    for (int i = 0; i < TSSELECT_FIRST_OPTIONS; ++i)
        placeOption(m_btnFirst[i], m_szFirstTexts[i + 1], i == m_nFirstSel);
    x += kGroupGap;
    // The title is tested here because placeTitle never wraps by itself; the first title needs no
    // test, as it opens the first row.
    if (bForced || x + GetTextSize(m_szSecondTexts[0]).cx > rcInner.right)
        wrap();
    placeTitle(m_wndSecondTitle, m_szSecondTexts[0]);
    for (int i = 0; i < TSSELECT_SECOND_OPTIONS; ++i)
        placeOption(m_btnSecond[i], m_szSecondTexts[i + 1], i == m_nSecondSel);
}

void CTickChartTSSelectWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized window reports a size of zero; its controls keep their places until it has a
    // real size again.
    if (cx != 0 && cy != 0)
        RecalcLayout();
}

BOOL CTickChartTSSelectWnd::OnEraseBkgnd(CDC*)
{
    // Draw fills the whole client area, so erasing first would only make the window flicker.
    return TRUE;
}

void CTickChartTSSelectWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    PaintThroughBuffer(&dc, GetBufferDC(rc.Width(), rc.Height(), FALSE), [this](CDC* pDC) { Draw(pDC); });
}

void CTickChartTSSelectWnd::Draw(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(20));
    // The background was painted across the controls' places too, so each one that has a window
    // must paint itself again.
    for (int i = 0; i < kControlCount; ++i)
        if (GetControl(i)->GetSafeHwnd() != NULL)
            GetControl(i)->Invalidate(TRUE);
}

HBRUSH CTickChartTSSelectWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The brush is kept in the static member because the system still uses it after this handler
    // returns. Without a colour set or a brush the default handler chooses the colours.
    CColorSet* pColors = GetColorSetOf(this);
    HBRUSH hBrush = pColors != NULL ? RenewStaticColors(pDC, pColors, nCtlColor, &s_hBackBrush) : NULL;
    return hBrush != NULL ? hBrush : CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}
