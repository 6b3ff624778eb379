// Numbered fixed-layout text pages of the quote server, teletext-like: the
// page symbol's bytes fill a text grid row by row.
#pragma once

#include "pages/views/TextViewWnd.h"

#include <memory>

class CTextGridWnd;

class CTeleViewWnd : public CTextViewWnd {
    DECLARE_DYNCREATE(CTeleViewWnd)
public:
    CTeleViewWnd();
    ~CTeleViewWnd() override;
    CTeleViewWnd(const CTeleViewWnd&) = delete;
    CTeleViewWnd& operator=(const CTeleViewWnd&) = delete;

    BOOL CreateContent() override;
    void DestroyContent() override;
    BOOL StartData() override;
    void StopData() override;
    BOOL Redraw() override;

    // Rows after the last are dropped; a run that passes a row's end goes on
    // at the next row's start.
    BOOL WriteFixPageText(int nStart, LPCSTR pData, int nLength);
    void RecalcLayout();

    CTextGridWnd* GetGrid() const { return m_pGrid.get(); }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    // Blanks the grid and writes the whole page; FALSE without a page.
    BOOL ShowWholePage();

    std::unique_ptr<CTextGridWnd> m_pGrid;
};
