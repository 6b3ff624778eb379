// The grid box: a title over a link grid and its vertical flat scroll bar.
// The box scrolls the grid by whole rows and passes the grid's item
// notifications on to its owner under its own handle and control id.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "pages/views/LinkGridWnd.h"

#include <memory>

#define LINKGRID_VBAR_ID 9572
#define LINKGRID_HBAR_ID 9573

class CLinkGridHostWnd : public CWnd {
public:
    CLinkGridHostWnd();
    ~CLinkGridHostWnd() override;
    CLinkGridHostWnd(const CLinkGridHostWnd&) = delete;
    CLinkGridHostWnd& operator=(const CLinkGridHostWnd&) = delete;

    using CWnd::Create;
    BOOL Create(CWnd* pOwner, UINT nID);

    BOOL AddText(LPCSTR pszText) { return m_pGrid->AddText(pszText); }
    BOOL AddLink(LPCSTR pszLink) { return m_pGrid->AddLink(pszLink); }
    void ClearTexts() { m_pGrid->ClearTexts(); }
    void ClearLinks() { m_pGrid->ClearLinks(); }
    int GetCount() const { return m_pGrid->GetCount(); }
    // A link index beyond the links leaves strLink as it was.
    BOOL GetItem(int nItem, CString& strText, CString& strLink) const;
    void SetTitle(const CString& strTitle) { m_strTitle = strTitle; }
    CString GetTitle() const { return m_strTitle; }
    void SetColumns(int nColumns) { m_pGrid->SetColumns(nColumns); }
    void RecalcRows() { m_pGrid->RecalcRows(); }
    BOOL SetSelection(int nItem);
    void SetColors(int nStyle, COLORREF crBack, COLORREF crTitleText, COLORREF crTitleFrame, COLORREF crText,
        COLORREF crSelText);
    void SetFontSizes(int nGridSize, int nTitleSize);
    void HandleKey(UINT nChar);
    void EnsureVisible(int nItem);
    void PrintAt(CDC* pDC, int nScale);

    CLinkGridWnd& GetGrid() const { return *m_pGrid; }
    COLORREF GetBackColor() const { return m_crBack; }
    const CFlatScrollbar& GetVBar() const { return m_vbar; }
    const SCROLLINFO& GetScrollState() const { return m_si; }
    int GetTitleFontSize() const { return m_titleFont.GetFontSize(); }
    BOOL IsLayoutHeld() const { return m_bLayoutHeld; }

protected:
    explicit CLinkGridHostWnd(std::unique_ptr<CLinkGridWnd> pGrid);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    int TitleHeight();
    void Layout();
    void DrawBox(CDC* pDC);

    std::unique_ptr<CLinkGridWnd> m_pGrid;
    CFlatScrollbar m_vbar;
    CFlatScrollbar m_hbar;
    SCROLLINFO m_si{};
    COLORREF m_crBack = 0;
    COLORREF m_crTitleText = RGB(255, 255, 255);
    COLORREF m_crTitleFrame = RGB(255, 255, 255);
    CFontSetting m_titleFont;
    CString m_strTitle;
    // Laying out measures the title and the captions; a box not seen does it when it is.
    BOOL m_bLayoutHeld = FALSE;
};
