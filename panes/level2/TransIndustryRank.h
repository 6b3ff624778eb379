// The industry transaction ranking: one table of ranked industries of the
// exchange choice; a click on an industry opens its member shares in a second
// table right below its row, and a member's name links its symbol.
#pragma once

#include "panes/level2/RankBase.h"

#include <map>
#include <vector>

struct CIndustryMember {
    CString strRank = "--";
    CString strName = "--";
    CString strSymbol = "--";
    long nValue = MU_NOVALUE;
};

struct CIndustryRow {
    CString strRank = "--";
    CString strCode = "--";
    CString strName = "--";
    long nValue = MU_NOVALUE;
    std::vector<CIndustryMember> arrMembers;
};

class CTransIndustryRank : public CRankBase {
    DECLARE_DYNCREATE(CTransIndustryRank)
public:
    CTransIndustryRank();
    ~CTransIndustryRank() override;

    void AcquireKeys() override;
    BOOL PollKeys() override;
    void FillRows() override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnRefresh() override;
    CString GetTitleText(int nPart) override;
    CString GetColumnTitle(int nColumnID, int nPart) override;
    void DrawTables(CDC* pDC) override;
    void RecalcLayout(BOOL bEnsureVisible) override;
    void DrawTitleExtra(CDC* pDC, int nPart, CRect* pRect) override;
    void DrawPart0Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect, const CRect* pContent) override;
    void DrawPart1Body(CDC* pDC, CFont* pTextFont, CFont* pDigitFont, CRect* pRect, const CRect* pContent) override;
    CWidths MeasureBodyWidths(int nPart) override;

    BOOL LoadIndustryNames();
    int HitTestRow(CPoint pt, int nPart);
    BOOL ClickMember(CPoint pt, BOOL bDouble);
    // Opens industry nRow, or closes it when it is the open one.
    void ToggleIndustry(int nRow);

    const std::vector<CIndustryRow>& GetIndustries() const { return m_arrIndustries; }
    int GetExpanded() const { return m_nExpanded[m_nExchSel]; }
    CStockKey* GetRankKey() const { return m_pRankKey; }

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnExchSelChangedHere(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The open industry's members as drawn; NULL when none is open.
    const CIndustryRow* GetOpenIndustry() const;
    // The member table with its header row.
    CRect GetMemberArea() const;
    void DrawFrameOfOpen(CDC* pDC, const CRect& rcContent, int l, int t, int w);
    void DrawIndustryCell(CDC* pDC, const CIndustryRow& row, int nRow, int nColumnID, CRect rcCell, CFont* pText,
                          CFont* pDigit);

    CStockKey* m_pRankKey = NULL;
    CString m_strRankCode[2];
    std::vector<CIndustryRow> m_arrIndustries;
    int m_nExpanded[2] = {-1, -1};
    int m_nHoverIndustry[2] = {-1, -1};
    int m_nHoverMember[2] = {-1, -1};
    std::map<CString, CString> m_mapIndustryName;
};
