// The floating pane of the alert inspection: the fired alerts of one symbol,
// newest first, under a title naming the symbol and a header of the columns,
// in a CAlertInspectFrame. The alert manager drives it through its sink: it
// names the symbol, places the pane and shows it; the pane fetches one page
// of alerts at a time and pages with its flat scroll bar.
#pragma once

#include "outside/KWSymbolAlertData/SymbolAlertRecord.h"
#include "outside/muKWSymbolAlertMgr/AlertExamineSink.h"
#include "outside/muUI/FlatScrollbar.h"
#include "tools/AlertListBox.h"
#include "tools/TextPane.h"

class CColorSet;

#define ALERT_LIST_ID 1202
#define ALERT_SCROLL_ID 9491

class CAlertTextPane : public CTextPane, public IAlertInspectSink {
    DECLARE_DYNAMIC(CAlertTextPane)
public:
    CAlertTextPane() = default;
    ~CAlertTextPane() override;

    // Floated in a CAlertInspectFrame and hidden, 300 by 200 pixels.
    BOOL Create(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, const CFontSetting& font);

    void Refresh() override;
    void Reload() override;
    void MoveTo(const POINT* pt) override;
    void Show(BOOL bShow) override;
    void Clear() override;
    void SetSymbol(const CString& strSymbol) override;
    CString GetSymbol() override { return m_strSymbol; }
    void SetTag(int nTag) override { m_nTag = nTag; }
    int GetTag() override { return m_nTag; }

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;

    CAlertListBox& GetList() { return m_list; }
    CFlatScrollbar& GetScrollBar() { return m_scroll; }
    const CString& GetTitle() const { return m_strTitle; }
    int GetPageSize() const { return m_nPage; }
    int GetShownAlertCount() const { return m_nAlerts; }
    // The list rows that fit a pane nHeight pixels high.
    int RowsFor(int nHeight);

protected:
    void DoPaint(CDC* pDC) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* pPos);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnSymbolChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnActivePaneChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateScroll(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // Up to a page of alerts from position nFirst into the list.
    void Fetch(int nFirst, int nCount);
    void Fill(int nFirst, const SymbolAlertRecordList& records);
    // The flat scroll bar over alerts alerts in a pane of the size; its width,
    // 0 when every alert fits and it is hidden.
    int AdjustScrollBar(int cx, int cy, int nAlerts);
    void PlaceBands();
    void DrawHeader(CDC* pDC);

    CAlertListBox m_list;
    CBrush m_brush;
    CFlatScrollbar m_scroll;
    CRect m_rcTitle;
    CRect m_rcHeader;
    CString m_strTitle;
    CString m_strSymbol;
    int m_nPage = 0;
    int m_nAlerts = 0;
    CColorSet* m_pColors = NULL;
    BOOL m_bPlaced = FALSE;
    int m_nTag = 0;
    int m_nScrollWidth = 0;
};
