// The floating pane of the chart inspector: the values of the bar under the
// inspector tool, in a mini frame of its own kind that never docks. The rows
// go into as few columns as fit the screen, and the frame keeps beside the
// chart, off the inspected column.
#pragma once

#include "base/FontSetting.h"
#include "charts/ToolPoint.h"
#include "platform/mfc.h"
#include "tools/ExamineRow.h"

#include <utility>
#include <vector>

class CTextPane : public CDialogBar {
    DECLARE_DYNAMIC(CTextPane)
public:
    CTextPane();
    ~CTextPane() override;

    // Floated in a CInspectFrame and hidden; the rows are drawn in the
    // default font of the setting's size.
    BOOL Create(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, const CFontSetting& font);
    // Lays the rows out in the new font; when they fit no screen in it, in
    // the font before, and failing that at size 15.
    void SetFontAndColumns(const CFontSetting& font, int nColumns);
    // A dragged width takes the widest layout within it, a dragged height the
    // lowest layout within it; never one narrower than the first.
    int GetFontSize() const { return m_font.GetFontSize(); }

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    CFrameWnd* GetFrame() const { return m_pDockFrame; }

    // The rows of one data point of pSource: another window, row count or
    // kind lays the pane out anew, else the values are refreshed in place.
    // bFollow moves the frame off the point's column; bShow shows it.
    void ShowInspection(CWnd* pSource, const CToolPoint& pt, int nKind, int nSubChart, int nRows,
        const CInspectItem* pRows, BOOL bFollow, BOOL bShow);
    const std::vector<CInspectItem>& GetRows() const { return m_rows; }
    CWnd* GetSource() const;
    // The frame's top-left corner beside pSource, not over the column x;
    // (0, 0) without a source.
    CPoint CalcFramePosition(CWnd* pSource, int x);
    // The rectangle at (left, top) lies wholly inside or wholly outside
    // each of the two areas, and off the column *pAvoidX.
    static BOOL IsFreePosition(int left, int top, const CSize& size, const CRect& rcClient, const CRect& rcWork,
        const int* pAvoidX);
    // The rows need a wider layout than the shown ones: a wider caption, a
    // wider value with its mark, or a wider sum of the two.
    BOOL NeedsRelayout(const CInspectItem* pRows, int nRows);
    // The accepted layouts, by growing column count, and the one in use.
    int GetLayoutCount() const { return static_cast<int>(m_layouts.size()); }
    CSize GetLayoutSize(int nLayout) const;
    int GetLayoutColumns(int nLayout) const;
    int GetCurrentLayout() const { return m_nLayout; }

protected:
    BOOL CreateIn(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, const CFontSetting& font,
        CRuntimeClass* pFrameClass);
    void DoPaint(CDC* pDC) override;
    afx_msg void OnWindowPosChanged(WINDOWPOS* pPos);
    // lParam the window now active: the pane stays only for its source.
    afx_msg LRESULT OnActivePaneChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRelayout(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The default font of the pane's size; NULL without one.
    CFont* GetPaneFont() const;

    CFrameWnd* m_pDockFrame;
    int m_nMargin = 2;
    CSize m_sizeDocked;
    CSize m_sizeCurrent;
    int m_nColumns;

private:
    struct CColumnLayout {
        int nRows = 0;
        int nColumns = 0;
        CSize size;
        // Per column: the widest caption, the widest value with its mark.
        std::vector<std::pair<int, int>> widths;
    };

    BOOL LayOut();
    // At size 15 when the rows fit the screen neither in the font nor in
    // *pPrevious.
    BOOL LayOutWithFallback(const CFontSetting* pPrevious);
    void MoveFrame(CPoint pt, BOOL bShow);
    void ShowPane();
    void Reset();

    CFontSetting m_font;
    std::vector<CInspectItem> m_rows;
    HWND m_hSource = NULL;
    CToolPoint m_point;
    int m_nKind = 8;
    int m_nRowHeight = 0;
    int m_nGap = 0;
    std::vector<CColumnLayout> m_layouts;
    int m_nLayout = 0;
    // A new size was taken: the next paint only invalidates the whole pane.
    BOOL m_bSizeChanged = FALSE;
};
