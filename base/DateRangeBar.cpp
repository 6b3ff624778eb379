/*
 * Keeps a start and an end date as six integers in an edit and shows them as one text, on screen
 * and on a printing DC. The bar passes each new range on to the edit and draws the strip around
 * it; its button only opens a menu owned by the main frame and picks no range itself. OnCreate
 * makes the two fonts before the child windows, and Layout, run on each WM_SIZE, measures with
 * those fonts and stores the rectangles that painting and printing use later. DrawBackground
 * serves both the screen and Print.
 */
#include "base/DateRangeBar.h"

#include "base/BufferedPaint.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "platform/kit.h"

#include <algorithm>

namespace {

// A range text of full length, measured in place of the real one so that the layout does not shift
// with the dates shown.
constexpr LPCSTR kRangeSample = "9999/99/99 - 9999/99/99";
constexpr int kLabelColor = 378;
constexpr int kFillColor = 20;
constexpr UINT kButtonImage = 57;

BOOL MakeArial(CFont& font, int nHeight)
{
    // A negative height asks for the character height without the internal leading; a positive one
    // would mean the whole cell and give smaller letters.
    return font.CreateFont(-nHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
}

int TextWidth(CDC* pDC, CFont& font, const CString& strText)
{
    // The old font goes back before returning: MeasureWidth passes local fonts, which must not be
    // destroyed while a DC still holds them.
    CFont* pOld = pDC->SelectObject(&font);
    const int cx = pDC->GetTextExtent(strText).cx;
    pDC->SelectObject(pOld);
    return cx;
}

int DaysInMonth(int nYear, int nMonth)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (nMonth == 2 && CDateRangeEdit::IsLeapYear(nYear))
        return 29;
    // nMonth must be 1 to 12, as there is no check here; SetRangeByPeriod tests its month first
    // and derives only months in that range.
    return kDays[nMonth - 1];
}

} // namespace

// The four handlers are empty and do not call the base class, so these clicks and typed characters
// never reach the edit control.
BEGIN_MESSAGE_MAP(CDateRangeEdit, CEdit)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

BOOL CDateRangeEdit::IsLeapYear(int nYear)
{
    if (nYear % 4 != 0)
        return FALSE;
    if (nYear % 100 != 0)
        return TRUE;
    // So 2000 is a leap year and 1900 is not, while 3200 is a common year here although 400
    // divides it.
    return nYear % 400 == 0 && nYear % 3200 != 0;
}

CString CDateRangeEdit::FormatRange(int nY1, int nM1, int nD1, int nY2, int nM2, int nD2)
{
    CString strText;
    strText.Format("%04d/%02d/%02d - %04d/%02d/%02d", nY1, nM1, nD1, nY2, nM2, nD2);
    return strText;
}

void CDateRangeEdit::SetRangeByPeriod(int nPeriod, int nYear, int nMonth, int nDay)
{
    if (nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31 || nPeriod < 1 || nPeriod > 10)
        return;
    int nStartYear = nYear;
    int nStartMonth = nMonth;
    int nStartDay = nDay;
    static constexpr int kMonthsBack[4] = {1, 2, 3, 6};
    if (nPeriod <= 4) {
        const int k = kMonthsBack[nPeriod - 1];
        // With <= the result stays within 1 to 12. Three months back from February 2024 gives 2 +
        // 12 - 3 = 11, November 2023; six back from June gives December of the year before, where
        // a plain subtraction would give month 0.
        if (nMonth <= k) {
            nStartMonth = nMonth + 12 - k;
            nStartYear = nYear - 1;
        } else {
            nStartMonth = nMonth - k;
        }
    } else if (nPeriod == 5) {
        nStartMonth = 1;
        nStartDay = 1;
    } else {
        // Periods 6 to 10 go back one to five years: 6 - 5 = 1, 10 - 5 = 5.
        nStartYear = nYear - (nPeriod - 5);
    }
    // Must follow the month and year arithmetic, as the limit depends on both: one month back from
    // 31 March 2023 is 28 February 2023, and one year back from 29 February 2024 is 28 February
    // 2023.
    if (nStartDay > DaysInMonth(nStartYear, nStartMonth))
        nStartDay = DaysInMonth(nStartYear, nStartMonth);
    m_nStartYear = nStartYear;
    m_nStartMonth = nStartMonth;
    m_nStartDay = nStartDay;
    m_nEndYear = nYear;
    m_nEndMonth = nMonth;
    m_nEndDay = nDay;
    // Without a window only the fields change; GetRangeText works from them either way.
    if (GetSafeHwnd() != NULL)
        SetWindowText(GetRangeText());
}

void CDateRangeEdit::SetRange(const CTime& start, const CTime& end)
{
    m_nStartYear = start.GetYear();
    m_nStartMonth = start.GetMonth();
    m_nStartDay = start.GetDay();
    m_nEndYear = end.GetYear();
    m_nEndMonth = end.GetMonth();
    m_nEndDay = end.GetDay();
}

CString CDateRangeEdit::GetRangeText() const
{
    // A start year of 0, the initial value, marks a range that was never set.
    if (m_nStartYear == 0)
        return CString();
    return FormatRange(m_nStartYear, m_nStartMonth, m_nStartDay, m_nEndYear, m_nEndMonth, m_nEndDay);
}

// Draws at the DC's current origin, so the caller moves the viewport to the edit's place first.
void CDateRangeEdit::Print(CDC* pDC)
{
    if (pDC == NULL || GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    rc.bottom += 2;
    // RestoreDC at the end undoes the font, colour and background mode together. It has to run
    // before the local font is destroyed, or the DC would still have that font selected.
    const int nSaved = pDC->SaveDC();
    pDC->Draw3dRect(&rc, RGB(192, 192, 192), RGB(255, 255, 255));
    rc.DeflateRect(1, 1);
    pDC->FillSolidRect(&rc, RGB(255, 255, 255));
    CFont font;
    if (MakeArial(font, 14))
        pDC->SelectObject(&font);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkMode(TRANSPARENT);
    CString strText = GetRangeText();
    pDC->DrawText(strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->RestoreDC(nSaved);
}

BEGIN_MESSAGE_MAP(CDateRangeBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_COMMAND(CDateRangeBar::ID_BUTTON, OnPeriodButton)
END_MESSAGE_MAP()

CDateRangeBar::~CDateRangeBar()
{
    // The window has to go while this is still a CDateRangeBar. When the CWnd destructor runs, the
    // children and fonts are already destroyed and OnDestroy can no longer be dispatched.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CDateRangeBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CWnd::Create(NULL, NULL, dwStyle, rect, pParent, nID);
}

// Each -1 makes the window creation fail, so Create then returns FALSE.
int CDateRangeBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!MakeArial(m_fontEdit, 14) || !MakeArial(m_fontLabel, 16))
        return -1;
    // The children start empty; Layout gives them their places when WM_SIZE arrives.
    const CRect rcEmpty(0, 0, 0, 0);
    if (!m_button.Create("", WS_CHILD | WS_VISIBLE | BS_CENTER, rcEmpty, this, ID_BUTTON))
        return -1;
    m_button.SetBitmap(kButtonImage, 16, 16, 10, RGB(192, 192, 192));
    if (!m_edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_CENTER, rcEmpty, this, ID_EDIT))
        return -1;
    // The control uses the font without owning it, so the font is a member and has to outlive the
    // edit's window.
    m_edit.SetFont(&m_fontEdit);
    return 0;
}

void CDateRangeBar::OnDestroy()
{
    if (m_edit.GetSafeHwnd() != NULL)
        m_edit.DestroyWindow();
    CWnd::OnDestroy();
}

// Static, so a width can be had before a bar exists. It therefore makes its own fonts, whose
// heights must match those in OnCreate; 0 means that no DC was given or a font failed.
int CDateRangeBar::MeasureWidth(CDC* pDC)
{
    CFont edit;
    CFont label;
    if (pDC == NULL || !MakeArial(edit, 14) || !MakeArial(label, 16))
        return 0;
    CString strLabel;
    strLabel.LoadString(ID_LABEL);
    // The 38 is the sum of Layout's fixed parts: 24 left of the label, 4 added to the label, 6
    // added to the edit and 4 right of it. At exactly this width the label's right edge meets the
    // edit's left edge; change both places together.
    return TextWidth(pDC, edit, kRangeSample) + TextWidth(pDC, label, strLabel) + 38;
}

void CDateRangeBar::Layout(int cx, int cy)
{
    CClientDC dc(this);
    CString strLabel;
    strLabel.LoadString(ID_LABEL);
    m_rcEdit = CRect(0, 2, cx - 4, cy - 2);
    // The edit is placed from the right edge and the label from the left, so spare width falls
    // between them and a strip that is too narrow makes them overlap.
    m_rcEdit.left = m_rcEdit.right - TextWidth(&dc, m_fontEdit, kRangeSample) - 6;
    m_rcLabel = CRect(24, 3, 0, cy - 1);
    m_rcLabel.right = m_rcLabel.left + TextWidth(&dc, m_fontLabel, strLabel) + 4;
    if (m_button.GetSafeHwnd() != NULL)
        m_button.MoveWindow(4, 2, 16, 16);
    if (m_edit.GetSafeHwnd() != NULL)
        m_edit.MoveWindow(&m_rcEdit);
}

void CDateRangeBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Layout(cx, cy);
}

void CDateRangeBar::DrawBackground(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(kFillColor));
    CString strLabel;
    strLabel.LoadString(ID_LABEL);
    CFont* pOld = pDC->SelectObject(&m_fontLabel);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kLabelColor));
    CRect rcLabel = m_rcLabel;
    pDC->DrawText(strLabel, &rcLabel, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOld);
}

void CDateRangeBar::OnPaint()
{
    CPaintDC dc(this);
    // OnEraseBkgnd erases nothing, so the whole client area is filled here in one buffered pass.
    PaintBuffered(this, &dc, [this](CDC* pDC) { DrawBackground(pDC); });
    // The fill also covers the children's places, so both are asked to repaint after it.
    m_button.Invalidate();
    m_edit.Invalidate();
}

void CDateRangeBar::SetRangeByPeriod(int nPeriod, int nYear, int nMonth, int nDay)
{
    m_edit.SetRangeByPeriod(nPeriod, nYear, nMonth, nDay);
}

void CDateRangeBar::SetRange(const CTime& start, const CTime& end)
{
    m_edit.SetRange(start, end);
    // The edit's SetRange changes only its fields, so the text is set here; its SetRangeByPeriod
    // does both itself.
    if (m_edit.GetSafeHwnd() != NULL)
        m_edit.SetWindowText(m_edit.GetRangeText());
}

void CDateRangeBar::OnPeriodButton()
{
    CMenu menu;
    if (!menu.LoadMenu(ID_MENU))
        return;
    // The popup belongs to the local menu and is destroyed with it on return, so the pointer must
    // not be kept.
    CMenu* pPopup = menu.GetSubMenu(0);
    CWnd* pOwner = GetMainFrameWndOf(this);
    if (pPopup == NULL || pOwner == NULL)
        return;
    CRect rc;
    m_button.GetWindowRect(&rc);
    CXTPCommandBars::TrackPopupMenu(pPopup, 2, rc.left, rc.top, pOwner);
}

// nScale is the number of device units per client pixel. Only the origins are multiplied here; the
// sizes drawn are left to the DC's own mapping.
void CDateRangeBar::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || GetSafeHwnd() == NULL)
        return;
    DrawBackground(pDC);
    CRect rcButton;
    if (m_button.GetSafeHwnd() != NULL) {
        m_button.GetWindowRect(&rcButton);
        ScreenToClient(&rcButton);
        // Setting the origin to 0, 0 serves to read the old one, which the new origin is added to.
        // With nScale 4 a button at 4, 2 is shifted by 16, 8 device units.
        const CPoint org = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(org.x + nScale * rcButton.left, org.y + nScale * rcButton.top);
        m_button.Printing(pDC, kButtonImage, 16, 16, 10);
        pDC->SetViewportOrg(org.x, org.y);
    }
    if (m_edit.GetSafeHwnd() != NULL) {
        const CPoint org = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(org.x + nScale * m_rcEdit.left, org.y + nScale * (m_rcEdit.top + 1));
        m_edit.Print(pDC);
        // The caller's origin goes back, so that whatever is drawn next is not shifted.
        pDC->SetViewportOrg(org.x, org.y);
    }
}
