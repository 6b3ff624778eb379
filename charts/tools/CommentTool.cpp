/*
 * Drags out a box on a chart, stores it as an empty record in the pane's list and runs a modal
 * dialog that fills in the text. Mouse and key handlers set the two corners and hand over to
 * FinishBox; EditComment runs the same dialog on a placed record. The working record m_rec serves
 * placing, previewing and editing alike, so its text part is reset between comments. While the
 * dialog is open PreviewText writes into the pane's list, and a cancel has to undo that. Painting
 * goes through DrawComment, which either inverts an outline or hands the text to DrawCommentText
 * for wrapping.
 */
#include "charts/tools/CommentTool.h"

#include "base/ModalGuard.h"
#include "charts/tools/CommentDlg.h"
#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolPaneBase.h"
#include "panes/PaneItem.h"
#include "platform/user/KeyboardLayout.h"

#include <cstring>

namespace {

// The dialog leaves its own keyboard layout active; the user's comes back after it.
INT_PTR RunCommentDialog(CCommentDlg& dlg)
{
    // The layout is kept by its name, because LoadKeyboardLayout takes the name and not a handle.
    // It must be read before DoModal, while the user's layout is still the active one.
    char szLayout[KL_NAMELENGTH] = {};
    const BOOL bKnown = ::GetKeyboardLayoutName(szLayout);
    const INT_PTR nResult = dlg.DoModal();
    // Runs whatever the result was, a failed dialog (-1) included. If the name could not be read
    // there is nothing to go back to.
    if (bKnown)
        ::LoadKeyboardLayout(szLayout, KLF_ACTIVATE);
    return nResult;
}

// An index for GetColor, not a COLORREF.
const int kFrameColor = 282;
const UINT kResetText = 1121;
const COLORREF kResetColor = RGB(255, 0, 0);
const int kResetSize = 12;

// The bytes of the UTF-8 character that begins at nPos.
int CharBytes(const CString& strText, int nPos)
{
    // The cast matters: a plain char may be signed, and bytes from 0x80 up would then be negative
    // and count as one. A lead byte 0xE2 gives 3; a stray continuation byte gives 1, so a caller's
    // loop still moves on.
    const BYTE ch = static_cast<BYTE>(strText[nPos]);
    const int nBytes = ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : ch >= 0xC0 ? 2 : 1;
    // A character cut off by the end of the text takes what is left: lead byte 0xE2 at position 4
    // of 5 bytes gives 1, not 3.
    return nPos + nBytes <= strText.GetLength() ? nBytes : strText.GetLength() - nPos;
}

// Measures in the font selected into pDC at that moment, so the comment's font has to be selected
// first.
CSize Measure(CDC* pDC, const CString& strText)
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(pDC->GetSafeHdc(), strText, strText.GetLength(), &size);
    return CSize(size.cx, size.cy);
}

// The -1 that ResetComment stores falls through to left, as 0 does.
UINT AlignFormat(int nAlign)
{
    return nAlign == 1 ? DT_CENTER : nAlign == 2 ? DT_RIGHT : DT_LEFT;
}

} // namespace

BOOL CCommentTool::Init()
{
    // The base goes first, so that the comment's defaults are the last values written.
    CFigureTool::Init();
    ResetComment();
    return TRUE;
}

// Touches the text part of m_rec only; anchors, sub-chart name and frequency stay. Without it the
// next comment would begin with the text, size and colour of the last one.
void CCommentTool::ResetComment()
{
    m_rec.text.nStyle = 0;
    m_rec.text.nAlign = -1;
    m_rec.text.crText = static_cast<int>(kResetColor);
    m_rec.text.strText.LoadString(kResetText);
    m_rec.text.nSize = kResetSize;
}

int CCommentTool::OnMouseMessage(CWnd* pWnd, UINT nMsg, UINT nFlags, int x, int y)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pHost->GetPaneItem() == NULL || m_pMgr == NULL)
        return TOOL_NOTHANDLED;
    if (nMsg == WM_MOUSEMOVE)
        return PlaceTwoPoints(pHost, nMsg, nFlags, x, y, &m_ptFirst, &m_ptSecond, this);
    // Capture tells the two halves of the gesture apart: without it a press sets the first corner,
    // with it a press or a release sets the second.
    const BOOL bCapturing = pHost->IsToolCapturing();
    if (nMsg == WM_LBUTTONDOWN && !bCapturing) {
        CPoint pt;
        if (!TrackPoint(x, y, &pt, &m_rec.anchors[0], FALSE, FALSE, FALSE))
            return TOOL_NOTHANDLED;
        // Both corners start on the same point, so the box is empty until the mouse moves.
        m_rec.anchors[1] = m_rec.anchors[0];
        m_ptFirst = m_ptSecond = pt;
        {
            CClientDC dc(pHost);
            DrawGuidesAt(pHost, &dc, &m_ptSecond);
        }
        StampRecord(pHost, m_nFreq, 0);
        return TOOL_CAPTURE;
    }
    if ((nMsg == WM_LBUTTONDOWN || nMsg == WM_LBUTTONUP) && bCapturing)
        return FinishBox(pHost, CPoint(x, y), TRUE);
    return TOOL_NOTHANDLED;
}

int CCommentTool::OnKeyMessage(CWnd* pWnd, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pHost->GetPaneItem() == NULL || m_pMgr == NULL)
        return CBaseTool::OnKeyMessage(pWnd, nMsg, nChar, nRepCnt, nFlags);
    // Space and Enter act as the release of the button, at the cursor's position. FALSE tells
    // FinishBox that no mouse was used, which leaves any snap aside.
    if (nMsg == WM_KEYDOWN && (nChar == VK_SPACE || nChar == VK_RETURN) && pHost->IsToolCapturing())
        return FinishBox(pHost, CursorIn(pHost), FALSE);
    return KeyTwoPoints(pHost, nMsg, nChar, nRepCnt, nFlags, &m_ptFirst, &m_ptSecond, this);
}

// Fixes the second corner, swaps the tracking outline for a frame, stores the record without text
// and lets the dialog complete or remove it. Each way out returns TOOL_RELEASE, so the caller
// can't tell from the result whether a comment was kept.
int CCommentTool::FinishBox(CToolPaneBase* pHost, CPoint pt, BOOL bMouse)
{
    CPoint ptMapped;
    // With a snap in force the raw mouse point is tracked into a copy, so that the anchor m_rec
    // already holds is not overwritten. The pixel still comes back in ptMapped.
    if (bMouse && m_bSnapped) {
        CToolAnchor probe = m_rec.anchors[1];
        TrackPoint(pt.x, pt.y, &ptMapped, &probe, TRUE, TRUE, TRUE);
    } else {
        TrackPoint(pt.x, pt.y, &ptMapped, &m_rec.anchors[1], TRUE, TRUE, bMouse);
    }
    CToolArea area;
    pHost->GetSubChartScale(m_nSubChart, &area);
    {
        CClientDC dc(pHost);
        // Inverting the same rectangle again restores the pixels below it. This needs the old
        // m_ptSecond, so it has to come before the assignment.
        DrawShape(pHost, &m_rec, &dc, m_ptFirst.x, m_ptFirst.y, m_ptSecond.x, m_ptSecond.y, &area.m_rcArea, TRUE);
        m_ptSecond = ptMapped;
        // A press and release on one point ends here, before anything is added to the pane.
        if (m_ptSecond == m_ptFirst)
            return TOOL_RELEASE;
        DrawShape(pHost, &m_rec, &dc, m_ptFirst.x, m_ptFirst.y, m_ptSecond.x, m_ptSecond.y, &area.m_rcArea, FALSE);
    }
    m_rec.nFrequency = area.m_nFrequency;
    m_rec.bWholeChart = 0;
    pHost->NormalizeSubChartName(&m_rec.strSubChart);
    // The record goes in without the default text ResetComment loaded.
    m_rec.text.strText.Empty();
    CPaneItem* pItem = pHost->GetPaneItem();
    const int nBefore = pItem->GetToolCount();
    AddRecordToPane(pHost, &m_rec);
    // An equal record was there already: this box adds nothing to edit.
    if (pItem->GetToolCount() == nBefore) {
        ResetComment();
        pHost->Invalidate(FALSE);
        return TOOL_RELEASE;
    }
    // CancelNewComment and ReplaceTool find the new record by this index, so it is set before the
    // dialog can run.
    m_nNewIndex = pItem->GetToolCount() - 1;
    // A first corner the chart no longer has ends the placement; the empty
    // comment stays for the modify tool to take away.
    if (pHost->HitTestSubChart(&m_ptFirst, NULL, FALSE) < 0)
        return TOOL_RELEASE;

    // SetRecordIndex is not called here: the dialog's index keeps its default of -1, the value
    // PreviewText takes for the last record.
    CCommentDlg dlg(pHost->GetTopLevelParent());
    dlg.SetHostWnd(pHost);
    dlg.SetTool(this);
    m_bEditing = 1;
    // A captured mouse would go on sending its input to the pane instead of the dialog. The
    // capture is taken back once the dialog has closed.
    if (::GetCapture() == pHost->GetSafeHwnd())
        ::ReleaseCapture();
    {
        CModalGuard guard;
        if (!CModalGuard::CanShowModal(pHost)) {
            CancelNewComment(pHost);
        } else {
            const INT_PTR nResult = RunCommentDialog(dlg);
            if (nResult == IDOK) {
                // The previews may have changed m_rec already; the dialog's final values are
                // written over them before the list gets the record.
                TakeDialogText(dlg, &m_rec);
                pItem->ReplaceTool(m_nNewIndex, m_rec);
            } else if (nResult == -1) {
                // The comment stays, empty, as the dialog left it.
                m_bDialogFailed = 1;
                m_bEditing = 0;
                m_nNewIndex = -1;
                return TOOL_RELEASE;
            } else {
                CancelNewComment(pHost);
            }
        }
    }
    pHost->SetCapture();
    m_bEditing = 0;
    pHost->MarkToolsChanged();
    pHost->InvalidateTools(m_nSubChart, m_rec.strSubChart);
    // The same test as at the top: only a mouse placement made use of the snap, so only that one
    // clears it.
    if (bMouse && m_bSnapped)
        ResetSnap();
    ResetComment();
    m_nNewIndex = -1;
    return TOOL_RELEASE;
}

// Copies the five text values and nothing else, so position, sub-chart and frequency of pRec
// survive an edit.
void CCommentTool::TakeDialogText(const CCommentDlg& dlg, CToolRecord* pRec)
{
    pRec->text.nStyle = dlg.GetStyle();
    pRec->text.nAlign = dlg.GetAlign();
    pRec->text.crText = static_cast<int>(dlg.GetTextColor());
    pRec->text.strText = dlg.GetText();
    pRec->text.nSize = dlg.GetFontSize();
}

BOOL CCommentTool::CancelNewComment(CWnd* pWnd)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = pHost != NULL ? pHost->GetPaneItem() : NULL;
    if (pItem == NULL)
        return FALSE;
    // Without a remembered index the last record is taken. An empty list gives 0 - 1 = -1, which
    // the range check below turns into no removal; the call still repaints and returns TRUE.
    const int nIndex = m_nNewIndex >= 0 ? m_nNewIndex : pItem->GetToolCount() - 1;
    if (nIndex >= 0 && nIndex < pItem->GetToolCount())
        pItem->RemoveTools(&nIndex, 1);
    m_nNewIndex = -1;
    pHost->Invalidate(TRUE);
    return TRUE;
}

void CCommentTool::PreviewText(CWnd* pWnd, const CString& strText, int nSize, int nAlign, COLORREF crText,
    int nStyle, int nIndex)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = pHost != NULL ? pHost->GetPaneItem() : NULL;
    if (pItem == NULL || m_pMgr == NULL)
        return;
    // The whole of m_rec replaces the list entry, not just its text. It must therefore already
    // hold the anchors and sub-chart of the comment being edited, which FinishBox and EditComment
    // see to before the dialog opens.
    m_rec.text.nStyle = nStyle;
    m_rec.text.nAlign = nAlign;
    m_rec.text.crText = static_cast<int>(crText);
    m_rec.text.strText = strText;
    m_rec.text.nSize = nSize;
    // With five tools and nIndex -1 the record at 4 is replaced. MarkToolsChanged is left to the
    // callers of the dialog, as a preview may still be cancelled.
    if (pItem->GetToolCount() > 0)
        pItem->ReplaceTool(nIndex == -1 ? pItem->GetToolCount() - 1 : nIndex, m_rec);
    pHost->Invalidate(TRUE);
}

int CCommentTool::EditComment(CWnd* pWnd, CToolRecord* pRec, int nIndex)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pRec == NULL || nIndex < 0)
        return 0;
    CModalGuard guard;
    CPaneItem* pItem = pHost->GetPaneItem();
    if (!CModalGuard::CanShowModal(pHost) || pItem == NULL || nIndex >= pItem->GetToolCount())
        return 0;
    // The previews write into the list; a cancel puts this back.
    const CToolRecord original = pItem->GetToolList()[static_cast<size_t>(nIndex)];
    // PreviewText stores m_rec, so without this copy the first preview would move the comment to
    // the anchors of some earlier one.
    m_rec = *pRec;
    CCommentDlg dlg(pHost->GetTopLevelParent());
    dlg.SetTextColor(static_cast<COLORREF>(pRec->text.crText));
    dlg.SetStyle(pRec->text.nStyle);
    dlg.SetFontSize(pRec->text.nSize);
    dlg.SetAlign(pRec->text.nAlign);
    dlg.SetText(pRec->text.strText);
    // The text is the user's own and not the prompt, which would go when the text box takes the
    // focus.
    dlg.SetPrompting(FALSE);
    dlg.SetRecordIndex(nIndex);
    dlg.SetHostWnd(pHost);
    dlg.SetTool(this);
    m_bEditing = 1;
    const INT_PTR nResult = RunCommentDialog(dlg);
    m_bEditing = 0;
    switch (nResult) {
    case IDOK:
        TakeDialogText(dlg, pRec);
        // The index is checked again because the list may have become shorter while the dialog ran
        // its message loop.
        if (nIndex < pItem->GetToolCount())
            pItem->ReplaceTool(nIndex, *pRec);
        pHost->MarkToolsChanged();
        pHost->Invalidate(TRUE);
        ResetComment();
        return 0;
    case IDCANCEL:
        // Undoes the previews in the list. The caller's pRec needs no undo, since it is written on
        // OK only.
        if (nIndex < pItem->GetToolCount())
            pItem->ReplaceTool(nIndex, original);
        pHost->Invalidate(TRUE);
        ResetComment();
        return 0;
    case -1:
        m_bDialogFailed = 1;
        return 0;
    default:
        pHost->Invalidate(TRUE);
        return 1;
    }
}

BOOL CCommentTool::OnSetCursor(CWnd* pHost, UINT nHitTest, UINT nMsg)
{
    // TRUE reports the cursor as handled, so the base's cursor choice is skipped after a dialog
    // that could not open.
    if (m_bDialogFailed)
        return TRUE;
    return CBaseTool::OnSetCursor(pHost, nHitTest, nMsg);
}

void CCommentTool::DrawTracking(CWnd* pWnd, CDC* pDC, BOOL bErase)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL)
        return;
    if (!pHost->IsToolCapturing()) {
        CBaseTool::DrawTracking(pWnd, pDC, bErase);
        return;
    }
    m_bSuspended = bErase ? 1 : 0;
    int nFirstShown = 0;
    int nSecondShown = 0;
    CPoint ptQ;
    // The corners are mapped from the anchors afresh, since the chart may have scrolled or changed
    // scale since the last call.
    if (!MapRecordPoint(pHost, &m_rec, &m_rec.anchors[0], &m_ptFirst, &nFirstShown, TRUE)
        || !MapRecordPoint(pHost, &m_rec, &m_rec.anchors[1], &ptQ, &nSecondShown, TRUE))
        return;
    // If the second anchor no longer falls on the remembered pixel, the chart moved under the
    // drag. The corner then follows the cursor, and the anchor is recomputed from it below.
    CPoint pt = ptQ != m_ptSecond ? CursorIn(pHost) : ptQ;
    CToolPoint tp;
    if (MapPoint(pHost, &pt, &tp, NULL, 0, 0, 0, FALSE)) {
        m_rec.anchors[1].nDate = tp.nDate;
        m_rec.anchors[1].nTime = tp.nTime;
        m_rec.anchors[1].dValue = tp.dValue;
        pHost->SetAnchorBarIndex(m_nSubChart, &tp, &m_rec.anchors[1], 0, TRUE);
    }
    if (!MapRecordPoint(pHost, &m_rec, &m_rec.anchors[1], &m_ptSecond, &nSecondShown, TRUE))
        return;
    // With a corner out of view only the value label is refreshed; no outline is drawn.
    if (!nFirstShown || !nSecondShown) {
        ShowValueLabel(pHost, &m_rec, &m_rec.anchors[1], TRUE);
        return;
    }
    if (ShowsGuides(pHost) && !m_bEditing) {
        DrawGuidesAt(pHost, pDC, &m_ptSecond);
        ShowValueLabel(pHost, &m_rec, &m_rec.anchors[1], bErase || m_bSuspended);
    }
    CToolArea area;
    pHost->GetSubChartScale(m_nSubChart, &area);
    // Inverted drawing lets the same call put the outline on the chart and take it off again.
    DrawComment(pHost, pDC, m_ptFirst.x, m_ptFirst.y, m_ptSecond.x, m_ptSecond.y, area.m_rcArea, &m_rec, TRUE);
}

void CCommentTool::DrawStoredFigure(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int x1, int y1, int x2,
    int y2, const CRect& rcArea)
{
    DrawComment(pHost, pDC, x1, y1, x2, y2, rcArea, pRec, FALSE);
}

BOOL CCommentTool::DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF, BOOL bXor)
{
    // Draws the working record m_rec. The colour argument is ignored, as the text has its own, and
    // the NULL window does no harm because DrawComment doesn't use that parameter.
    return DrawComment(NULL, pDC, x1, y1, x2, y2, rcArea, &m_rec, bXor);
}

BOOL CCommentTool::DrawComment(CWnd*, CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea,
    CToolRecord* pRec, BOOL bXor)
{
    if (pRec == NULL || pDC == NULL)
        return FALSE;
    LOGFONT lf;
    std::memset(&lf, 0, sizeof(lf));
    // Points to pixels: 12 points at 96 dots per inch give -16. The minus sign asks for the height
    // of the characters rather than of the whole cell.
    lf.lfHeight = -MulDiv(pRec->text.nSize, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    // The style is a set of bits: 1 bold, 2 italic, 4 underline, so 5 is bold and underlined.
    lf.lfWeight = (pRec->text.nStyle & 1) != 0 ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (pRec->text.nStyle & 2) != 0 ? 1 : 0;
    lf.lfUnderline = (pRec->text.nStyle & 4) != 0 ? 1 : 0;
    CFont font;
    font.CreateFontIndirect(&lf);
    CRgn clip;
    if (!clip.CreateRectRgnIndirect(&rcArea))
        return FALSE;
    // Declared after the font, so it is destroyed before it; a font must not be deleted while it
    // is still selected into a DC.
    CSavedDC saved(pDC);
    pDC->SelectClipRgn(&clip);
    pDC->SelectStockObject(NULL_BRUSH);
    CRect rcBox(x1, y1, x2, y2);
    rcBox.NormalizeRect();
    // Text wraps to the part of the box inside rcArea: a box from 50 to 250 in an area that ends
    // at 200 wraps at 150. The outline below uses the full corners and leaves the cutting to the
    // clip region.
    rcBox.IntersectRect(&rcBox, &rcArea);
    if (bXor) {
        pDC->SetROP2(R2_NOT);
        pDC->Rectangle(x1, y1, x2, y2);
    } else {
        pDC->SetTextColor(static_cast<COLORREF>(pRec->text.crText));
        pDC->SelectObject(&font);
        pDC->SetBkMode(TRANSPARENT);
        DrawCommentText(pDC, rcBox, pRec);
    }
    return TRUE;
}

// "a\n\nb" gives "a", "" and "b", and "a\n" gives "a" and "". An empty separator yields the whole
// text as one run, which also keeps the loop from standing still.
int CCommentTool::SplitLines(const CString& strText, CStringArray& lines, LPCTSTR pszSeparator)
{
    if (strText.IsEmpty())
        return -1;
    lines.RemoveAll();
    const int nSepLength = static_cast<int>(std::strlen(pszSeparator));
    int nStart = 0;
    for (;;) {
        const int nFound = nSepLength > 0 ? strText.Find(pszSeparator, nStart) : -1;
        if (nFound < 0) {
            lines.Add(strText.Mid(nStart));
            break;
        }
        lines.Add(strText.Mid(nStart, nFound - nStart));
        nStart = nFound + nSepLength;
    }
    return static_cast<int>(lines.GetSize());
}

void CCommentTool::DrawCommentText(CDC* pDC, const CRect& rcBox, const CToolRecord* pRec)
{
    CStringArray lines;
    // The <= 0 catches the -1 that SplitLines returns for an empty text.
    if (rcBox.IsRectEmpty() || SplitLines(pRec->text.strText, lines, "\n") <= 0)
        return;
    const UINT nFormat = AlignFormat(pRec->text.nAlign);
    int nOffset = 0;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        CString strLine = lines[i];
        // The text box ends its lines with "\r\n".
        if (!strLine.IsEmpty() && strLine[strLine.GetLength() - 1] == '\r')
            strLine.Delete(strLine.GetLength() - 1);
        for (;;) {
            CRect rcLine = rcBox;
            // Only the top moves down, so the height is the room left. In a box 50 high with lines
            // of 16 the heights are 50, 34, 18 and then 2, which ends the text after three lines.
            rcLine.top += nOffset;
            const CSize size = Measure(pDC, strLine);
            if (rcLine.Height() < size.cy)
                return;
            if (rcBox.Width() >= size.cx) {
                pDC->DrawText(strLine, &rcLine, nFormat);
                nOffset += size.cy;
                break;
            }
            // Too wide: the longest run of whole characters that fits.
            int nEnd = 0;
            int nFits = 0;
            // With a width of 100 and characters 30 wide the runs measure 30, 60, 90 and 120, so
            // three characters fit. Stepping by CharBytes keeps a multi-byte character in one
            // piece.
            while (nEnd < strLine.GetLength()) {
                nEnd += CharBytes(strLine, nEnd);
                if (Measure(pDC, strLine.Left(nEnd)).cx > rcBox.Width())
                    break;
                nFits = nEnd;
            }
            // Not even one character fits. Going on would leave strLine as it is and repeat for
            // ever.
            if (nFits == 0)
                return;
            pDC->DrawText(strLine.Left(nFits), &rcLine, nFormat);
            nOffset += size.cy;
            // The rest goes round again as a line of its own; the break may fall inside a word.
            strLine = strLine.Mid(nFits);
        }
    }
}

BOOL CCommentTool::HitTestFigure(CToolPaneBase*, CToolRecord*, CPoint pt, int x1, int y1, int x2, int y2,
    const CRect&)
{
    CRect rcBox(x1, y1, x2, y2);
    // The corners may have been dragged in any direction, and PtInRect finds nothing in a
    // rectangle whose sides are swapped.
    rcBox.NormalizeRect();
    return rcBox.PtInRect(pt);
}

BOOL CCommentTool::DrawShape(CWnd* pWnd, CToolRecord*, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
    BOOL bXor)
{
    if (AsHost(pWnd) == NULL || pDC == NULL || pClip == NULL || x1 == x2 || y1 == y2)
        return FALSE;
    CRgn clip;
    if (!clip.CreateRectRgnIndirect(pClip))
        return FALSE;
    CSavedDC saved(pDC);
    pDC->SelectClipRgn(&clip);
    pDC->SelectStockObject(NULL_BRUSH);
    CPen pen(PS_SOLID, 1, GetColor(pWnd, kFrameColor));
    // R2_NOT ignores the pen's colour and inverts what is there, so a second call with the same
    // corners removes the frame. The other branch paints it for good in the frame colour.
    if (bXor)
        pDC->SetROP2(R2_NOT);
    else
        pDC->SelectObject(&pen);
    pDC->Rectangle(x1, y1, x2, y2);
    return TRUE;
}
