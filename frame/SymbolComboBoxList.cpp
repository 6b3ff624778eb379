#include "frame/SymbolComboBoxList.h"

#include "base/SymbolHistory.h"
#include "base/AppContext.h"
#include "frame/SymbolComboBox.h"
#include "frame/SymbolComboEdit.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CSymbolComboBoxList, CXTPControlComboBoxList)

BEGIN_MESSAGE_MAP(CSymbolComboBoxList, CXTPControlComboBoxList)
    ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

namespace {
const int kRowHeight = 18;
const int kMinRows = 10;
const int kMaxSavedHeight = 65535;
const int kGripHeight = 5;
const int kColorFrame = 43;
const int kColorGripStrip = 55;
const int kColorGripShadow = 20;
const int kColorGripDot = 38;
const int kColorSelectedText = 45;
const COLORREF kNameColor = RGB(0, 0, 255);
const int kLookUpName = 2;

int CountRecentSymbols()
{
    IAppContext* pApp = GetAppContext();
    CSymbolHistory* pHistory = pApp != NULL ? pApp->GetSymbolHistory() : NULL;
    int nRows = 0;
    for (int i = 0; pHistory != NULL && i < pHistory->GetCount(); ++i)
        if (!pHistory->GetAt(i).IsEmpty())
            ++nRows;
    return nRows;
}
}

CSymbolComboBoxList::CSymbolComboBoxList()
    : m_pOwner(NULL), m_bResizeDrag(FALSE), m_bHeightChosen(FALSE), m_nMinHeight(0), m_nChosenHeight(0), m_bKeyPassedOn(FALSE)
{
}

CSymbolComboBoxList::CSymbolComboBoxList(CWnd* pOwner) : CSymbolComboBoxList()
{
    m_pOwner = pOwner;
}

CSymbolComboBox* CSymbolComboBoxList::GetSymbolBox() const
{
    return DYNAMIC_DOWNCAST(CSymbolComboBox, m_pControlPopup);
}

BOOL CSymbolComboBoxList::CreateListBox()
{
    if (m_hWnd != NULL)
        return TRUE;
    if (m_pOwner != NULL && m_pOwner->GetSafeHwnd() != NULL) {
        // A popup owned by the main window: it stays with that window and never
        // takes the activation from it.
        if (!CWnd::CreateEx(WS_EX_STATICEDGE | WS_EX_TOOLWINDOW, "LISTBOX", "",
                WS_POPUP | WS_CLIPCHILDREN | WS_BORDER | WS_VSCROLL | WS_THICKFRAME | LBS_NOINTEGRALHEIGHT
                    | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_NOTIFY,
                0, 0, 0, 0, m_pOwner->m_hWnd, NULL))
            return FALSE;
    } else if (!CXTPControlComboBoxList::CreateListBox()) {
        return FALSE;
    }
    ::SetWindowPos(m_hWnd, HWND_BOTTOM, 0, 0, 0, 0,
        SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(GetPaintManager()->GetRegularFont());
    m_nMinHeight = 5 * dc.GetTextExtent("國").cy + 6;
    dc.SelectObject(pOld);
    return TRUE;
}

BOOL CSymbolComboBoxList::Popup(CXTPControl* pControl, BOOL bSelectFirst)
{
    auto* pCombo = DYNAMIC_DOWNCAST(CXTPControlComboBox, pControl);
    CXTPCommandBar* pParent = pControl != NULL ? pControl->GetParent() : NULL;
    if (pCombo == NULL || pParent == NULL || pParent->m_hWnd == NULL)
        return FALSE;
    m_pControlPopup = pControl;
    if (m_pCommandBars == NULL)
        m_pCommandBars = pParent->GetCommandBars();
    OnInitPopup();
    int nHeight = 0;
    if (m_bHeightChosen && m_hWnd != NULL) {
        CRect rcWindow;
        GetWindowRect(&rcWindow);
        nHeight = rcWindow.Height();
    } else if (m_bHeightChosen && m_nChosenHeight > 0) {
        nHeight = m_nChosenHeight;
    } else {
        nHeight = CSymbolHistory::GetSymbolWindowHeight();
        if (nHeight < 0 || nHeight > kMaxSavedHeight) {
            int nRows = CountRecentSymbols();
            if (nRows > pCombo->GetDropDownItemCount())
                nRows = pCombo->GetDropDownItemCount();
            else if (nRows < kMinRows)
                nRows = kMinRows;
            nHeight = nRows * kRowHeight + 4;
        }
        m_bHeightChosen = TRUE;
    }
    if (!CreateListBox())
        return FALSE;
    nHeight = std::max(nHeight, m_nMinHeight);
    CRect rcControl = pControl->GetRect();
    pParent->ClientToScreen(&rcControl);
    int nWidth = pCombo->GetDropDownWidth() > 0 ? pCombo->GetDropDownWidth() : rcControl.Width();
    CRect rc = CalcPopupRect(CPoint(rcControl.left, rcControl.bottom), CSize(nWidth, nHeight), &rcControl, FALSE);
    if (!CreatePopupWindow(rc))
        return FALSE;
    EnableWindow(TRUE);
    SetTrackingMode(TRUE, FALSE, FALSE);
    if (bSelectFirst && pCombo->GetCount() > 0)
        SendMessage(LB_SETCURSEL, 0);
    return TRUE;
}

BOOL CSymbolComboBoxList::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard)
{
    if (!bMode) {
        m_bResizeDrag = FALSE;
        m_bKeyPassedOn = FALSE;
        // The window goes with the tracking; the height the user gave it stays.
        if (m_hWnd != NULL) {
            CRect rcWindow;
            GetWindowRect(&rcWindow);
            m_nChosenHeight = rcWindow.Height();
        }
    }
    return CXTPControlComboBoxList::SetTrackingMode(bMode, bSelectFirst, bKeyboard);
}

BOOL CSymbolComboBoxList::TakeKeyPassedOn()
{
    BOOL bPassed = m_bKeyPassedOn;
    m_bKeyPassedOn = FALSE;
    return bPassed;
}

void CSymbolComboBoxList::SyncRows()
{
    CXTPControlComboBox* pCombo = GetComboBox();
    if (m_hWnd == NULL || pCombo == NULL)
        return;
    // One repaint for the whole answer, not one per row.
    SetRedraw(FALSE);
    SendMessage(LB_RESETCONTENT);
    for (int i = 0; i < pCombo->GetCount(); ++i)
        SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pCombo->GetLBText(i).GetString()));
    SetRedraw(TRUE);
    Invalidate();
}

int CSymbolComboBoxList::OnHookKeyDown(UINT nChar, LPARAM lParam)
{
    CSymbolComboBox* pBox = GetSymbolBox();
    if (pBox == NULL)
        return CXTPControlComboBoxList::OnTrackKey(WM_KEYDOWN, nChar, lParam) ? 1 : 0;
    if (pBox->IsComposing())
        return 2;
    switch (nChar) {
    case VK_ESCAPE:
        if (pBox->IsFocused())
            return 0;
        return CXTPControlComboBoxList::OnTrackKey(WM_KEYDOWN, nChar, lParam) ? 1 : 0;
    case VK_TAB:
        return 0;
    case VK_RETURN:
        pBox->ExecuteBox();
        return 1;
    default:
        return CXTPControlComboBoxList::OnTrackKey(WM_KEYDOWN, nChar, lParam) ? 1 : 0;
    }
}

BOOL CSymbolComboBoxList::OnTrackKey(UINT message, UINT nChar, LPARAM lParam)
{
    // Only key presses are the list's; the typing itself goes to the box's edit.
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN)
        return FALSE;
    int nResult = OnHookKeyDown(nChar, lParam);
    if (nResult == 1)
        return TRUE;
    // The box's edit has the key next and must not hand it back here.
    m_bKeyPassedOn = TRUE;
    if (nResult == 2)
        SetTrackingMode(FALSE);
    return FALSE;
}

LRESULT CSymbolComboBoxList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCHITTEST: {
        LRESULT lHit = DefWindowProc(message, wParam, lParam);
        // Only the bottom edge sizes the list.
        if ((lHit >= HTLEFT && lHit <= HTTOPRIGHT) || lHit == HTBOTTOMLEFT || lHit == HTBOTTOMRIGHT)
            return HTBORDER;
        return lHit;
    }
    case WM_NCCALCSIZE: {
        LRESULT lResult = DefWindowProc(message, wParam, lParam);
        auto* pRect = reinterpret_cast<RECT*>(lParam);
        if (pRect != NULL) {
            int dx = ::GetSystemMetrics(SM_CXFRAME) - ::GetSystemMetrics(SM_CXDLGFRAME) + 1;
            int dy = ::GetSystemMetrics(SM_CYFRAME) - ::GetSystemMetrics(SM_CYDLGFRAME) + 1;
            pRect->left -= dx;
            pRect->top -= dy;
            pRect->right += dx;
            pRect->bottom += dy - kGripHeight;
        }
        return lResult;
    }
    case WM_NCPAINT: {
        LRESULT lResult = DefWindowProc(message, wParam, lParam);
        OnNcPaintFrame();
        return lResult;
    }
    case WM_NCLBUTTONDOWN:
        m_bResizeDrag = wParam == HTBOTTOM;
        return DefWindowProc(message, wParam, lParam);
    case WM_NCLBUTTONUP:
        m_bResizeDrag = FALSE;
        return DefWindowProc(message, wParam, lParam);
    case WM_SIZING: {
        auto* pRect = reinterpret_cast<RECT*>(lParam);
        if (pRect != NULL && pRect->bottom - pRect->top < m_nMinHeight)
            pRect->bottom = pRect->top + m_nMinHeight;
        return TRUE;
    }
    default:
        return CXTPControlComboBoxList::WindowProc(message, wParam, lParam);
    }
}

void CSymbolComboBoxList::OnNcPaintFrame()
{
    CWindowDC dc(this);
    CRect rc;
    GetWindowRect(&rc);
    rc.OffsetRect(-rc.left, -rc.top);
    CXTPPaintManager* pPaint = GetPaintManager();
    CBrush brFrame(pPaint->GetXtremeColor(kColorFrame));
    dc.FrameRect(&rc, brFrame);
    CRect rcStrip(rc.left + 1, rc.bottom - 6, rc.right - 1, rc.bottom - 6 + kGripHeight);
    dc.FillSolidRect(&rcStrip, pPaint->GetXtremeColor(kColorGripStrip));
    int cx = rc.CenterPoint().x;
    int cy = rcStrip.CenterPoint().y - 1;
    int w = std::min(rc.Width() / 2 - 10, 32);
    for (int x = cx - w; x < cx + w; x += 4) {
        dc.FillSolidRect(x + 1, cy + 1, 2, 2, pPaint->GetXtremeColor(kColorGripShadow));
        dc.FillSolidRect(x, cy, 2, 2, pPaint->GetXtremeColor(kColorGripDot));
    }
}

BOOL CSymbolComboBoxList::GetRowName(const CString& strRow, CString& strName)
{
    int nDot = strRow.Find('.');
    return nDot > 0 && g_pStockMgr != NULL
        && g_pStockMgr->LookUpSymbolString(kLookUpName, strRow, CString(), strName);
}

CString CSymbolComboBoxList::GetRowText(int nRow)
{
    CString strRow;
    int nLength = static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nRow)));
    if (nLength <= 0)
        return strRow;
    SendMessage(LB_GETTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(strRow.GetBuffer(nLength + 1)));
    strRow.ReleaseBuffer();
    return strRow;
}

int CSymbolComboBoxList::NameOffset(CDC* pDC)
{
    return pDC->GetTextExtent("XXXXXXXXXXX.XX").cx;
}

void CSymbolComboBoxList::DrawRowBackground(CDC* pDC, const CRect& rc, BOOL bSelected)
{
    CXTPPaintManager* pPaint = GetPaintManager();
    if (bSelected) {
        pDC->SetTextColor(pPaint->GetXtremeColor(kColorSelectedText));
        pPaint->DrawRectangle(pDC, rc, TRUE, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup, xtpBarPopup);
    } else {
        pDC->FillSolidRect(&rc, pDC->GetBkColor());
    }
}

void CSymbolComboBoxList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    int nRow = static_cast<int>(lpDrawItemStruct->itemID);
    if (pDC == NULL || nRow < 0)
        return;
    CString strRow = GetRowText(nRow);
    COLORREF crText = pDC->GetTextColor();
    COLORREF crBack = pDC->GetBkColor();
    CRect rc(lpDrawItemStruct->rcItem);
    DrawRowBackground(pDC, rc, (lpDrawItemStruct->itemState & ODS_SELECTED) != 0);
    pDC->SetBkMode(TRANSPARENT);
    CRect rcText = rc;
    rcText.left += 3;
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
    pDC->DrawText(strRow, &rcText, nFormat);
    CString strName;
    if (GetRowName(strRow, strName)) {
        CRect rcName = rc;
        rcName.left += NameOffset(pDC);
        pDC->SetTextColor(kNameColor);
        pDC->DrawText(strName, &rcName, nFormat);
    }
    pDC->SetTextColor(crText);
    pDC->SetBkColor(crBack);
}
