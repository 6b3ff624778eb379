// The floating pane of the chart inspector: the values of the bar under the
// inspector tool, in a mini frame of its own kind that never docks. The rows
// go into as few columns as fit the screen, and the frame keeps beside the
// chart, off the inspected column.
#pragma once

#include "app/util/FontSetting.h"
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
    int GetFontSize() const { return m_font.GetFontSize(); }

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    CFrameWnd* GetFrame() const { return m_pDockFrame; }

    // The rows of one data point of pSource: another window, row count or
    // kind lays the pane out anew, else the values are refreshed in place.
    // bFollow moves the frame off the point's column; bShow shows it.
    void ShowInspection(CWnd* pSource, const CToolPoint& pt, int nKind, int nSubChart, int nRows,
        const CInspectRow* pRows, BOOL bFollow, BOOL bShow);
    const std::vector<CInspectRow>& GetRows() const { return m_rows; }
    CWnd* GetSource() const;
    // The frame's top-left corner beside pSource, not over the column x;
    // (0, 0) without a source.
    CPoint CalcFramePosition(CWnd* pSource, int x);
    // The rectangle at (left, top) lies wholly inside or wholly outside
    // each of the two areas, and off the column *pAvoidX.
    static BOOL IsFreePosition(int left, int top, const CSize& size, const CRect& rcClient, const CRect& rcWork,
        const int* pAvoidX);

protected:
    BOOL CreateIn(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, const CFontSetting& font,
        CRuntimeClass* pFrameClass);
    void DoPaint(CDC* pDC) override;
    afx_msg void OnWindowPosChanged(WINDOWPOS* pPos);
    // lParam the window now active: the pane stays only for its source.
    afx_msg LRESULT OnActivePaneChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRelayout(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CFrameWnd* m_pDockFrame;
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

    CFont* GetPaneFont() const;
    BOOL LayOut();
    // At size 15 when the rows fit the screen neither in the font nor in
    // *pPrevious.
    BOOL LayOutWithFallback(const CFontSetting* pPrevious);
    BOOL IsWiderThanShown(const CInspectRow* pRows, int nRows);
    void MoveFrame(CPoint pt, BOOL bShow);
    void ShowPane();
    void Reset();

    CFontSetting m_font;
    std::vector<CInspectRow> m_rows;
    HWND m_hSource = NULL;
    CToolPoint m_point;
    int m_nKind = 8;
    int m_nRowHeight = 0;
    int m_nMargin = 2;
    int m_nGap = 0;
    std::vector<CColumnLayout> m_layouts;
};
