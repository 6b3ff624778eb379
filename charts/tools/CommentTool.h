// Tool 19, a text comment in a box dragged out on a chart: its two corners
// are the record's anchors, its text and font its text style. Once the box
// is drawn the comment dialog opens and previews every change on the chart;
// a placed comment shows its text only, and the modify tool's double click
// edits it again.
#pragma once

#include "charts/tools/FigureTool.h"

class CCommentDlg;

class CCommentTool : public CFigureTool {
public:
    int GetToolID() override { return 19; }
    BOOL Init() override;
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnSetCursor(CWnd* pHost, UINT nHitTest, UINT nMsg) override;
    void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) override;
    BOOL AreAnchorsVisible(CWnd* pHost, BOOL bFirstOnly) override { return TRUE; }
    // The frame rectangle, in colour 282 or inverted.
    BOOL DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
        BOOL bXor) override;

    // Inverted: the box's outline; else the text in the record's font,
    // clipped to rcArea.
    BOOL DrawComment(CWnd* pHost, CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, CToolRecord* pRec,
        BOOL bXor);
    // The lines top down, each wrapped at whole characters; a line that does
    // not fit below the box ends the text.
    static void DrawCommentText(CDC* pDC, const CRect& rcBox, const CToolRecord* pRec);
    // The runs of text between separators, empty ones and the last included; -1
    // (the array untouched) for an empty text.
    static int SplitLines(const CString& strText, CStringArray& lines, LPCTSTR pszSeparator);
    // The dialog's values into the record at nIndex (-1 the last), shown
    // at once but not saved.
    void PreviewText(CWnd* pHost, const CString& strText, int nSize, int nAlign, COLORREF crText, int nStyle,
        int nIndex);
    // Opens the dialog on a placed comment; 0 when the edit was stored or dropped here.
    int EditComment(CWnd* pHost, CToolRecord* pRec, int nIndex);
    // Takes the comment being placed out of the pane again.
    BOOL CancelNewComment(CWnd* pHost);
    BOOL IsEditing() const { return m_bEditing; }
    void ResetComment();

protected:
    BOOL DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor) override;
    // Inside the box; its right and bottom edges are outside.
    BOOL HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;
    void DrawStoredFigure(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int x1, int y1, int x2, int y2,
        const CRect& rcArea) override;

private:
    // The box is done: into the pane, then the dialog.
    int FinishBox(CToolPaneBase* pHost, CPoint pt, BOOL bKeepSnap);
    // The text style of a dialog closed by OK into pRec.
    static void TakeDialogText(const CCommentDlg& dlg, CToolRecord* pRec);

    CPoint m_ptFirst = CPoint(NO_PIXEL, NO_PIXEL);
    CPoint m_ptSecond = CPoint(NO_PIXEL, NO_PIXEL);
    int m_bEditing = 0;
    int m_bDialogFailed = 0;
    // Where the comment being placed stands in the pane's list.
    int m_nNewIndex = -1;
};
