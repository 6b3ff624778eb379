// The frame manager's trade book in a bar that only floats, in a
// CMuDockFrame placed and sized from the work area it stands on.
#pragma once

#include "pages/controls/DockDialogBar.h"
#include "pages/controls/TradeBookHost.h"

class CMuDockFrame;
class CTradeBookWnd;

#define TRADEBOOKBAR_IDD 9486

class CTradeBookBar : public CDockDialogBar {
    DECLARE_DYNAMIC(CTradeBookBar)
public:
    CTradeBookBar();
    ~CTradeBookBar() override;

    // Floated and hidden; FALSE when the bar or its book cannot be made or
    // pParent is not the frame manager.
    BOOL Create(CFrameWnd* pParent, UINT nCaptionID, UINT nID);

    CSize GetFloatSize() const override { return m_sizeFloat; }
    void SetFloatSize(CSize size) override { m_sizeFloat = size; }
    BOOL OnCloseFloat() override { return TRUE; }

    void Refresh() { m_book.Refresh(); }
    // Only a mode other than the last one reaches the book.
    int SetMode(int nMode, LPCTSTR pszParam) { return m_book.SetMode(nMode, pszParam); }

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;

    CTradeBookWnd* GetBook() const { return m_book.GetBook(); }
    CMuDockFrame* GetDockFrame() const { return m_pDockFrame; }
    CSize GetDockedSize() const { return m_sizeDocked; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CMuDockFrame* m_pDockFrame = NULL;
    CTradeBookHost m_book;
    CSize m_sizeDocked;
    CSize m_sizeFloat;
};

// The work area of the monitor nearest to the rectangle; the rectangle itself
// when no monitor answers. bFromMonitor tells which.
CRect GetNearestWorkArea(const CRect& rect, BOOL* pbFromMonitor);
