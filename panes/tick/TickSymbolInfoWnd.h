// CTickSymbolInfoWnd: the Hong Kong page's lines from the stock's fixed
// pages, under the field list: two lines of each page's text field.
#pragma once

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickNoToolChildWnd.h"

#define SYMBOL_INFO_LINE_BYTES 19

// One shown page: its attribute, its text (the key's) and its two lines.
struct CFixPageRecord {
    FixPageAttr attr;
    const char* pszText = NULL;
    char lines[2][SYMBOL_INFO_LINE_BYTES + 1] = {};
    int nLines = 0;
};

class CTickSymbolInfoWnd : public CTickNoToolChildWnd {
    DECLARE_DYNCREATE(CTickSymbolInfoWnd)
public:
    CTickSymbolInfoWnd() = default;
    ~CTickSymbolInfoWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bForKey) override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    BOOL AddFixPages();
    BOOL ReleaseFixPages();
    BOOL LoadRecords();
    void ClearRecords();
    void DrawRecords(CDC* pDC);
    int DrawLine(CDC* pDC, const char* pszText, CRect* pArea);
    // The two lines of a text: pieces of at most 19 bytes from its start,
    // each ending on a character boundary, trimmed; a shorter rest dropped.
    static void SplitLines(const char* pszText, CFixPageRecord* pRecord);

    int GetRecordCount() const { return static_cast<int>(m_records.GetSize()); }
    const CFixPageRecord* GetRecord(int i) const { return static_cast<const CFixPageRecord*>(m_records[i]); }

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CPtrArray m_records;
};
