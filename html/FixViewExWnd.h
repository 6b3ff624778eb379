// The fixed-page view of module pages of type 22: the page of fields as the
// plain fixed-page view shows it, with the page-script calls a template
// makes to open links: a symbol link of a bill (symbol type 31) goes to the
// main window, an address opens expanded, and the data items it names are
// cleared. Every other call does nothing.
#pragma once

#include "html/FixViewWnd.h"
#include "outside/muUI/HtmlExternal.h"

class CFixViewExWnd : public CFixViewWnd, public CHtmlExternal {
    DECLARE_DYNCREATE(CFixViewExWnd)
public:
    CFixViewExWnd() = default;

    // The control also takes the view as its page-script interface.
    BOOL CreateContent() override;
    void DocumentComplete() override { CFixViewWnd::DocumentComplete(); }
    BOOL GetActiveSymbolID(CString* pID) override { return CFixViewWnd::GetActiveSymbolID(pID); }
    void PostCommand(UINT nID) override { CFixViewWnd::PostCommand(nID); }

    // The link kind a symbol's page opens by: 31 for a bill of sub type 1,
    // 32 of sub type 0, 0 for any other symbol.
    static int LinkKindOf(int nSymbolType, int nSubType);

    // CHtmlExternal.
    void PostLink(const CString& str, char cMode) override;
    void IsActiveView(BOOL* pActive) override;
    void ClearHtmlData(const CString& strA, const CString& strB, const CString& strC) override;
    void OpenSymbolUrl(const CString& strUrl) override;

    void OnPageInfo(const CString&, const CString&) override {}
    void SetPageContext(const CString&, const CString&, const CString&) override {}
    void QuerySymbol(int, const CString&, const CString&, CString&) override {}
    void PostNotice(const CString&, const CString&) override {}
    void AddToGroup(const CString&, const CString&) override {}
    void InputSymbol(const CString&) override {}
    void SetSharedValues(const CString&, const CString&, const CString&) override {}
    void GetSharedValue(int, CString&) override {}
    void SetStepSymbols(const CString&, const CString&) override {}
    void GetViewSize(CString&) override {}
    void OnControlNotify(int, int) override {}
    void OnDocumentComplete(const CString&) override {}
    void OnBeforeNavigate(const CString&, DWORD, const CString&, CByteArray&, const CString&, BOOL*) override {}
    void ShowSymbolMenu(const CString&) override {}
    void SetNamedSharedValue(const CString&, const CString&) override {}
    void GetNamedSharedValue(const CString&, CString&) override {}
    void OnWriteLog(const CString&) override {}
    void GetHtmlData(const CString&, const CString&, const CString&, CString&) override {}
    void AddHtmlData(const CString&, const CString&, const CString&) override {}
    void RemoveHtmlData(const CString&, const CString&, const CString&) override {}
    void GetSystemValue(const CString&, const CString&, const CString&, CString&) override {}
    void SetOption(const CString&, const CString&) override {}
    void OpenLink(const CString&) override {}
    void ExtraCallA(const CString&, const CString&, const CString&) override {}
    void ExtraCallB(const CString&, const CString&, const CString&, const CString&) override {}
    void RegistryValueExists(const CString&, BOOL* pExists) override
    {
        if (pExists != nullptr)
            *pExists = FALSE;
    }
    void DownloadAndRun(const CString&, const CString&, const CString&, BOOL* pDone) override
    {
        if (pDone != nullptr)
            *pDone = FALSE;
    }
    void RefreshScroll() override {}
    BOOL AddQuoteList(const CString&) override { return FALSE; }
    BOOL AddPoolSymbol(const CString&, const CString&) override { return FALSE; }
    void RemoveQuoteList() override {}
    void RemovePoolSymbol(const CString&, const CString&) override {}
    BOOL GetQuoteFields(const CString&, const CString&, CString&) override { return FALSE; }
    BOOL GetTickFields(const CString&, const CString&, const CString&, CString&) override { return FALSE; }
    void OpenUrlItem(const CString&) override {}
    void ExtraCallC(const CString&, const CString&, const CString&) override {}
    void ExtraCallD(const CString&, const CString&, const CString&, const CString&) override {}
    void GetSymbolLists(const CString&, CString&) override {}
    void SetSymbolList(const CString&) override {}
    void ExtraCallE(const CString&) override {}
    void SetNamedValue(const CString&, const CString&) override {}
    void GetNamedValue(const CString&, CString&) override {}
    void OnGetHtmlMenuData(CString, CString) override {}
    void SetHelpMenuUrl(const CString&) override {}
    void SetHelpMenuParams(const CString&) override {}
    void SetHelpMenuSelection(const CString&) override {}
    void GetSymbolTitle(const CString&, CString&) override {}
};
