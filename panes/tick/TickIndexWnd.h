// The one-line index strips of the Hong Kong module view's title row: the
// shown symbol of a fixed set (the Hong Kong index groups, the symbols
// related to the page's) with an icon button, its name and three fields.
// The button's menu lists the set; choosing one shows it. They read the
// page the module view holds: its key, fonts, colours and buffer.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "panes/tick/TickNoToolChildWnd.h"

class CHKPageWnd;
class CStockList;

#define TICK_INDEX_BUTTON_ID 8998
#define TICK_INDEX_FIRST_ITEM 11001
#define TICK_INDEX_LAST_ITEM 11030
// The item a strip goes to when its symbol changes while it shows a related
// symbol, and where an industry strip starts.
#define TICK_INDEX_RELATED_START 19

class CTickIndexWnd : public CTickNoToolChildWnd {
    DECLARE_DYNCREATE(CTickIndexWnd)
public:
    CTickIndexWnd() = default;
    ~CTickIndexWnd() override;
    CTickIndexWnd(const CTickIndexWnd&) = delete;
    CTickIndexWnd& operator=(const CTickIndexWnd&) = delete;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bForKey) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    CHKPageWnd* GetHostPane();
    BOOL RebuildLists();
    BOOL BuildGroupList();
    BOOL BuildRelatedList();
    BOOL BuildFilteredList();
    // TRUE when the notice touched the list and was taken.
    BOOL HandleListNotify(CStockList* pList, int nKind, void* pData);
    static BOOL IsNotifySymbol(int nKind, const void* pData, CStockKey* pKey);
    // Groups first, then the filtered keys, then the related symbols; NULL
    // (and item 0 made current) out of range.
    CStockKey* GetItemKey(int nItem);
    void DrawCurrentItem(CDC* pDC, int nItem);
    void DrawItem(CDC* pDC, CStockKey* pKey);
    static void DrawFieldText(CDC* pDC, const CString& strText, const CRect& rc, COLORREF crText);
    void PlaceButton(const CRect& rc);

    int GetItemCount() const { return m_nGroupCount + m_nFilteredCount + m_nRelatedCount; }
    int GetGroupCount() const { return m_nGroupCount; }
    int GetFilteredCount() const { return m_nFilteredCount; }
    int GetRelatedCount() const { return m_nRelatedCount; }
    int GetCurrentItem() const { return m_nCurrent; }
    // The fields the last paint drew, left to right.
    const CStringArray& GetDrawnTexts() const { return m_drawn; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    // The item menu of the strips: one entry an item, the current checked;
    // nothing when a key is missing. bFilteredAlone: a strip with only the
    // filtered keys still shows it.
    void ShowItemMenu(BOOL bFilteredAlone, const char* pszFirstName);
    void SelectItem(UINT nID);
    // Lists rebuilt for a new symbol; a related item shown moves to item 19.
    void ShowLeavingRelated();
    void FreeLists();

    CStockList* m_pRelated = NULL;
    int m_nCurrent = 0;
    CMUIconButton m_button;
    CImageList m_images[2];
    CRect m_rcButton;
    CStockList* m_pGroup = NULL;
    int m_nGroupCount = 0;
    int m_nRelatedCount = 0;
    CStockKey* m_pPageKey = NULL;
    CStockList* m_pFiltered = NULL;
    int m_nFilteredCount = 0;
    CPtrArray m_filtered;
    CStringArray m_drawn;
    // A symbol-table notice came while hidden.
    BOOL m_bChangedHidden = FALSE;
};

class CTickStockIndexWnd : public CTickIndexWnd {
    DECLARE_DYNCREATE(CTickStockIndexWnd)
public:
    void OnSymbolChange() override;

protected:
    afx_msg void OnItemMenu();
    afx_msg void OnSelectItem(UINT nID);
    DECLARE_MESSAGE_MAP()
};

class CTickIndustryWnd : public CTickIndexWnd {
    DECLARE_DYNCREATE(CTickIndustryWnd)
public:
    CTickIndustryWnd() { m_nCurrent = TICK_INDEX_RELATED_START; }
    void OnSymbolChange() override;

protected:
    afx_msg void OnItemMenu();
    afx_msg void OnSelectItem(UINT nID);
    DECLARE_MESSAGE_MAP()
};
