// Numbered fixed-layout text pages of the quote server, teletext-like: the
// page symbol's bytes fill a text grid row by row. A page number typed into
// the page box above the grid turns the page when the server's directory
// lists it. A page that is not text shows in the fixed view's HTML form.
#pragma once

#include "html/FixViewWnd.h"
#include "pages/views/TelePageGroup.h"
#include "platform/kit/XTFlatEdit.h"

#include <memory>
#include <vector>

class CTextGridWnd;

class CTeleViewWnd : public CFixViewWnd {
    DECLARE_DYNCREATE(CTeleViewWnd)
public:
    CTeleViewWnd();
    ~CTeleViewWnd() override;
    CTeleViewWnd(const CTeleViewWnd&) = delete;
    CTeleViewWnd& operator=(const CTeleViewWnd&) = delete;

    BOOL CreateContent() override;
    void DestroyContent() override;
    BOOL OnColorSetChange() override;
    BOOL Redraw() override;
    BOOL LoadTemplate() override;
    // Kind 24: the ranges "start,length;..." at byte 22 of the record are
    // read again; an empty list reads the whole page.
    BOOL OnFixPageNotify(int nKind, const char* pRecord) override;
    BOOL ShowFields(const char* pData, int nCount, const char* pszNames) override;

    // Rows after the last are dropped; a run that passes a row's end goes on
    // at the next row's start.
    BOOL WriteFixPageText(int nStart, LPCSTR pData, int nLength);
    // Children at their places for the scroll origin.
    void RecalcLayout();
    // The grid, or in HTML form the HTML control, shows; the page box stays.
    void ShowTeleMode(BOOL bShow);
    BOOL IsTeleMode() const { return m_bTeleMode; }
    void UpdateContentSize();
    CSize GetContentSize() const { return m_sizeContent; }
    BOOL HasHScroll() const { return m_bHScroll; }
    BOOL HasVScroll() const { return m_bVScroll; }

    CTextGridWnd* GetGrid() const { return m_pGrid.get(); }

    // The page directory: the root group of symbol strSymbol.
    void SetGroup(const CString& strSymbol, int nGroupID);
    // FALSE when a server call failed; the groups read before it stay.
    BOOL LoadGroups();
    void ClearGroups();
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    // At most four digits, and nothing else.
    static BOOL IsPageDigits(const CString& strText);
    // "101" or "101.HK" becomes "0101.HK"; TRUE when the directory lists it
    // (or it is the blank page 9999).
    BOOL ValidatePageNumber(CString& strText);
    // A refused number says so and leaves the page as it was.
    BOOL GoToPage(const CString& strText);
    BOOL OnPageEnter();
    BOOL FocusPageEdit();
    CEdit* GetPageEdit() { return &m_editPage; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnStockNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The new position of a scroll bar of content extent nContent.
    int StepScroll(int nBar, UINT nSBCode, UINT nPos, int nContent) const;
    void ScrollTo(int nBar, int nPos);

    // The grid with the page box's band above it and a margin around.
    CSize m_sizeContent;
    CSize m_sizeCaptionChar;
    BOOL m_bTeleMode = TRUE;
    BOOL m_bHScroll = FALSE;
    BOOL m_bVScroll = FALSE;
    CString m_strGroupSymbol;
    int m_nGroupID = 0;
    std::vector<std::unique_ptr<CTelePageGroup>> m_groups;
    CStatic m_wndCaption;
    // The caption's background, in the colour set's background colour.
    CBrush m_brushBack;
    COLORREF m_crBrush = CLR_INVALID;
    CXTFlatEdit m_editPage;
    std::unique_ptr<CTextGridWnd> m_pGrid;
};
