// CTickCreditRateWnd: the Hong Kong page's one-line strip of the stock's
// margin lenders: a title, a record's date and its texts. Several records of
// the latest date take turns at the page's 5-second cycle.
#pragma once

#include "panes/tick/TickNoToolChildWnd.h"

// A text array sorted in place by a comparison of two elements.
class CSortStringArray : public CStringArray {
public:
    void Sort(int (*pCompare)(const void*, const void*));
};

class CTickCreditRateWnd : public CTickNoToolChildWnd {
    DECLARE_DYNCREATE(CTickCreditRateWnd)
public:
    CTickCreditRateWnd() = default;
    ~CTickCreditRateWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bForKey) override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;
    void OnCycleTimer() override;

    int LoadCreditRecords();
    int BuildCycle();
    // NULL out of range, without a key, or for a record of over 500 texts.
    CStringArray* GetRecord(int nRecord);
    // The key's date of its item nRecord; -1 without a key.
    int GetRecordDate(int nRecord);
    // yyyymmdd as yyyy/mm/dd; empty for any other date.
    static CString FormatDate(int nDate);
    void DrawTitle(CDC* pDC);
    void DrawRecord(CDC* pDC, int nRecord);
    static void DrawCellText(CDC* pDC, const CString& strText, const CRect* pCell, COLORREF crText, UINT nFormat);

    int GetCurrentRecord() const { return m_nCurrent; }
    int GetRecordCount() const { return static_cast<int>(m_records.GetSize()); }
    const CUIntArray& GetCycle() const { return m_cycle; }
    const CString& GetLatestDate() const { return m_strLatest; }
    int GetTitleWidth() const { return m_nTitleWidth; }

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void DrawStrip(CDC* pDC);

    int m_nTitleWidth = 0;
    int m_nCurrent = 0;
    int m_nCyclePos = 0;
    CPtrArray m_records;
    CStringArray m_dates;
    CSortStringArray m_sorted;
    CString m_strLatest;
    CUIntArray m_cycle;
};
