// The content window of module 7: one symbol's attribute page, a quote strip
// above the symbol's attribute text. The address's query names the symbol
// and, after a "|", the list that Previous and Next step through; a ";PG,"
// in front of both leaves what stands before it out.
#pragma once

#include "base/FontSetting.h"
#include "base/MemDCCache.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "pages/views/BaseAttrHtmlWnd.h"
#include "pages/views/BaseAttrWnd.h"
#include "pages/views/ChildViewWnd.h"

#include <functional>

class CFontRef;
class CListID;
class CStockKey;
class CStockList;

#define BASEATTRVIEW_BAR_ID 9655
#define BASEATTRVIEW_HTML_ID 9656

class CBaseAttrViewWnd : public CChildViewWnd {
    DECLARE_DYNCREATE(CBaseAttrViewWnd)
public:
    CBaseAttrViewWnd();
    ~CBaseAttrViewWnd() override;
    CBaseAttrViewWnd(const CBaseAttrViewWnd&) = delete;
    CBaseAttrViewWnd& operator=(const CBaseAttrViewWnd&) = delete;

    void Print(CDC* pDC, int nUnused, int nMode, CPrintInfo* pInfo) override;
    void BeginPrinting(CDC*, CPrintInfo*) override {}
    void EndPrinting() override {}
    void OnShowView(BOOL bShow) override;
    BOOL ExecuteCommandText(CString*) override { return FALSE; }
    BOOL GetActiveSymbolID(CString* pID) override;
    BOOL GetActiveSymbolText(CString* pText) override;

    CStockKey* GetStockKey() const { return m_pStockKey; }
    CFontRef* GetFont(int nType) const;
    int GetFontSize() const;
    // FALSE when the address names no list.
    BOOL GetPageListID(CListID& id) const;

    CString GetPageSymbol() const;
    static CString ParsePageSymbol(const CString& strQuery);
    static CString ParsePageList(const CString& strAddress);
    // The symbol part alone becomes strSymbol; the list part, which may name
    // the old symbol among its codes, stays.
    static CString ReplacePageSymbol(const CString& strAddress, const CString& strSymbol);

    // FALSE when the hub gives no key for the symbol.
    BOOL BindSymbol(const CString& strSymbol);
    void SetSymbol(const CString& strSymbol);
    void ReplaceDocSymbol(const CString& strSymbol);
    // nDirection 0 the symbol before, 1 the one after; a page symbol not in
    // the list gives the list's first.
    BOOL StepSymbol(int nDirection, CString& strSymbol);
    void UpdateStepFlags();
    void RecalcLayout(int cx, int cy);

    BOOL HasNext() const { return m_bHasNext; }
    BOOL HasPrev() const { return m_bHasPrev; }
    CBaseAttrWnd& GetAttrBar() { return m_wndAttr; }
    CBaseAttrHtmlWnd& GetHtmlWnd() { return m_wndHtml; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnSymbolText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuoteNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnStep(UINT nID);
    afx_msg void OnUpdateStep(CCmdUI* pCmdUI);
    afx_msg void OnOpenSymbolPage(UINT nID);
    afx_msg void OnFontCommand(UINT nID);
    afx_msg void OnUpdateFontCommand(CCmdUI* pCmdUI);
    afx_msg void OnAddToList();
    afx_msg void OnUpdateEnabled(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // pfnUse sees the page list, the page symbol's index in it (0 when the
    // symbol is not listed) and whether it is listed; FALSE without a list
    // or a page symbol.
    BOOL WithPageList(const std::function<void(CStockList*, int, BOOL)>& pfnUse) const;
    // The notification's symbol is the key's ID or read ID, in any case.
    BOOL IsKeySymbol(const CString& strSymbol) const;
    void DeleteStockKey();
    void DrawChildren(CDC* pDC, int nScale);

    CBaseAttrWnd m_wndAttr;
    CBaseAttrHtmlWnd m_wndHtml;
    CFontSetting m_font;
    CStockKey* m_pStockKey = nullptr;
    // Keeps the symbol subscribed, so that its quote records come.
    CStockkeyPoolMgr m_subscription;
    BOOL m_bHasNext = FALSE;
    BOOL m_bHasPrev = FALSE;

    static CMemDCCache s_printCache;
};
