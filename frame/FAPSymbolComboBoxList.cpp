#include "frame/FAPSymbolComboBoxList.h"

#include "base/TextUtil.h"
#include "frame/MainFrame.h"
#include "frame/SymbolComboBox.h"

IMPLEMENT_DYNCREATE(CFAPSymbolComboBoxList, CSymbolComboBoxList)

namespace {
const UINT kFloatingSymbolBar = 7000;
const UINT kMatchReportBar = 6993;
const UINT kMoreResultsText = 60560;
const COLORREF kBlue = RGB(0, 0, 255);
const char* const kSeparatorRow = "-";
const char* const kMoreRow = ">";
const UINT kRowFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

void MakeFont(CFont* pFrom, CFont& font, BOOL bUnderline)
{
    LOGFONT lf = {};
    if (pFrom != NULL)
        pFrom->GetLogFont(&lf);
    lf.lfWeight = FW_BOLD;
    lf.lfUnderline = bUnderline ? 1 : 0;
    font.DeleteObject();
    font.CreateFontIndirect(&lf);
}
}

void CFAPSymbolComboBoxList::ForceFullSearch()
{
    if (CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, GetOwnerWnd()))
        pFrame->SetForceSymbolSearch(TRUE);
}

void CFAPSymbolComboBoxList::ChooseRow(int nRow, BOOL bByKey)
{
    CSymbolComboBox* pBox = GetSymbolBox();
    if (pBox == NULL)
        return;
    if (nRow >= 0) {
        CString strRow = GetRowText(nRow);
        if (strRow == kSeparatorRow) {
            if (!bByKey)
                return;
        } else if (strRow == kMoreRow) {
            ForceFullSearch();
        } else if (bByKey) {
            pBox->SetEditText(strRow);
        } else {
            pBox->SetCurSel(nRow);
        }
    }
    pBox->ExecuteBox();
}

void CFAPSymbolComboBoxList::MoveSelection(UINT nChar)
{
    int nCount = static_cast<int>(SendMessage(LB_GETCOUNT));
    if (nCount <= 0)
        return;
    BOOL bUp = nChar == VK_PRIOR || nChar == VK_UP;
    DefWindowProc(WM_KEYDOWN, nChar, 0);
    int nSel = static_cast<int>(SendMessage(LB_GETCURSEL));
    if (nSel >= 0 && GetRowText(nSel) == kSeparatorRow) {
        int nNext = bUp ? nSel - 1 : nSel + 1;
        // At an end the "-" row is passed the other way.
        if (nNext < 0 || nNext >= nCount)
            nNext = bUp ? nSel + 1 : nSel - 1;
        SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nNext));
    }
}

int CFAPSymbolComboBoxList::OnHookKeyDown(UINT nChar, LPARAM lParam)
{
    CSymbolComboBox* pBox = GetSymbolBox();
    if (pBox == NULL)
        return CSymbolComboBoxList::OnHookKeyDown(nChar, lParam);
    if (pBox->IsComposing())
        return 2;
    BOOL bAlt = ::GetKeyState(VK_MENU) < 0;
    switch (nChar) {
    case VK_ESCAPE:
    case VK_TAB:
        return CSymbolComboBoxList::OnHookKeyDown(nChar, lParam);
    case VK_RETURN: {
        int nSel = static_cast<int>(SendMessage(LB_GETCURSEL));
        if (nSel >= 0 && GetRowText(nSel) == kMoreRow) {
            // The key goes on: the box runs with the typed text.
            ForceFullSearch();
            return 0;
        }
        ChooseRow(nSel, TRUE);
        return 1;
    }
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
        if (bAlt || pBox->GetEditCtrl() == NULL)
            break;
        MoveSelection(nChar);
        return 1;
    default:
        break;
    }
    return 0;
}

LRESULT CFAPSymbolComboBoxList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONUP: {
        LRESULT lResult = DefWindowProc(message, wParam, lParam);
        ChooseRow(static_cast<int>(SendMessage(LB_GETCURSEL)), FALSE);
        return lResult;
    }
    case WM_SHOWWINDOW: {
        LRESULT lResult = CSymbolComboBoxList::WindowProc(message, wParam, lParam);
        if (wParam != 0)
            OnListShown();
        return lResult;
    }
    default:
        return CSymbolComboBoxList::WindowProc(message, wParam, lParam);
    }
}

// The floating symbol bars stand wherever they were put: their list takes a
// fresh height there.
void CFAPSymbolComboBoxList::OnListShown()
{
    CSymbolComboBox* pBox = GetSymbolBox();
    CXTPCommandBar* pBar = pBox != NULL ? pBox->GetParent() : NULL;
    if (pBar == NULL || pBar->GetPosition() != xtpBarFloating
        || (pBar->GetBarID() != kFloatingSymbolBar && pBar->GetBarID() != kMatchReportBar) || IsWindowVisible())
        return;
    SetHeightChosen(FALSE);
}

void CFAPSymbolComboBoxList::PrepareFonts(CDC* pDC)
{
    CFont* pCurrent = pDC->GetCurrentFont();
    HGDIOBJ hCurrent = pCurrent != NULL ? pCurrent->m_hObject : NULL;
    if (hCurrent == m_hFontMadeFrom && m_fontBold.m_hObject != NULL)
        return;
    m_hFontMadeFrom = hCurrent;
    MakeFont(pCurrent, m_fontBold, FALSE);
    MakeFont(pCurrent, m_fontMore, TRUE);
}

int CFAPSymbolComboBoxList::DrawHighlighted(CDC* pDC, const CString& strText, CRect rc, BOOL bHighlight)
{
    int nPos = bHighlight && !m_strHighlight.IsEmpty() ? strText.Find(m_strHighlight) : -1;
    if (nPos < 0) {
        pDC->DrawText(strText, &rc, kRowFormat);
        return -1;
    }
    CString strParts[3] = {strText.Left(nPos), strText.Mid(nPos, m_strHighlight.GetLength()),
        strText.Mid(nPos + m_strHighlight.GetLength())};
    for (int i = 0; i < 3; ++i) {
        CFont* pOld = i == 1 ? pDC->SelectObject(&m_fontBold) : NULL;
        pDC->DrawText(strParts[i], &rc, kRowFormat);
        rc.left += pDC->GetTextExtent(strParts[i]).cx;
        if (pOld != NULL)
            pDC->SelectObject(pOld);
    }
    return nPos;
}

void CFAPSymbolComboBoxList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    int nRow = static_cast<int>(lpDrawItemStruct->itemID);
    if (pDC == NULL || nRow < 0 || nRow >= static_cast<int>(SendMessage(LB_GETCOUNT)))
        return;
    CString strRow = GetRowText(nRow);
    COLORREF crText = pDC->GetTextColor();
    COLORREF crBack = pDC->GetBkColor();
    CRect rc(lpDrawItemStruct->rcItem);
    if (strRow == kSeparatorRow) {
        int y = rc.CenterPoint().y;
        pDC->MoveTo(rc.left, y);
        pDC->LineTo(rc.right, y);
        return;
    }
    DrawRowBackground(pDC, rc, (lpDrawItemStruct->itemState & ODS_SELECTED) != 0);
    pDC->SetBkMode(TRANSPARENT);
    CRect rcText = rc;
    rcText.left += 3;
    PrepareFonts(pDC);
    if (strRow == kMoreRow) {
        CFont* pOld = pDC->SelectObject(&m_fontMore);
        pDC->SetTextColor(kBlue);
        pDC->DrawText(LoadResString(kMoreResultsText), &rcText, DT_SINGLELINE | DT_RIGHT | DT_END_ELLIPSIS);
        pDC->SelectObject(pOld);
    } else {
        BOOL bShown = DrawHighlighted(pDC, strRow, rcText, TRUE) >= 0;
        CString strName;
        if (GetRowName(strRow, strName)) {
            CRect rcName = rc;
            rcName.left += NameOffset(pDC);
            pDC->SetTextColor(kBlue);
            DrawHighlighted(pDC, strName, rcName, !bShown);
        }
    }
    pDC->SetTextColor(crText);
    pDC->SetBkColor(crBack);
}
