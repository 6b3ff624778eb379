// A docking pane of the trade panes: the order bar of one trade service
// (panes 6600 and up) or the shared trade report pane (6703).
#pragma once

#include "outside/muTrade/TradeBar.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "platform/kit.h"
#include "trade/workspace/TradeLayout.h"

#include <map>
#include <memory>

// What a trade pane holds.
#define TRADEPANE_KIND_BAR 1
#define TRADEPANE_KIND_REPORT 2
#define TRADEPANE_KIND_WEB 3
// ShowContent's kind that hides both windows.
#define TRADEPANE_KIND_NONE 4

// The web trade window's control id.
#define TRADEPANE_WEB_ID 11051

class CTradeBarCtxBase;
class CTradeReportPane;
class CXTPControls;

// A trade menu command that runs a menu-item handler: the footer id of its
// service's extra configuration and the handler's class (NULL when none is
// registered by the name the menu gives).
struct CTradeMenuHandler {
    int nFooter = -1;
    CRuntimeClass* pClass = nullptr;
};

class CTradePane : public CXTPDockingPane {
    DECLARE_DYNCREATE(CTradePane)
public:
    CTradePane();

    CString GetTSID() const { return m_strTSID; }
    // The pane's trade bar trades for the service too.
    void SetTSID(LPCTSTR lpszTSID);
    int GetKind() const { return m_nKind; }
    void SetKind(int nKind) { m_nKind = nKind; }
    // The report dialog of pane 6703; NULL until it is made.
    CWnd* GetDialog() const { return m_pDialog; }
    void SetDialog(CWnd* pDialog) { m_pDialog = pDialog; }
    // The name the trade module lists the pane's service by; empty for a
    // service it does not list.
    CString GetDisplayName() const;

    // The order pane's window (kinds 1 and 3), made once as a child of
    // pParent: the pane keeps to the order bar's sizes; unless bKeep the web
    // trade window goes to its address and the pane's old window is let go
    // first. FALSE for the report pane, whose dialog is attached instead.
    BOOL CreateContent(CWnd* pParent, BOOL bKeep);
    // The report pane's dialog (template 337) made once as a child of
    // pParent and attached; the caller keeps the dialog, which outlives the
    // pane's manager. FALSE for an order pane or when it cannot be made.
    BOOL CreateReportDialog(CTradeReportPane& dialog, CWnd* pParent);
    // Kind 1 shows the bar's window and hides the web trade window, kind 3
    // the reverse, TRADEPANE_KIND_NONE hides both.
    void ShowContent(int nKind);
    CTradeBar* GetTradeBar() { return &m_tradeBar; }
    // An order pane's bar goes back to the trade kind it started at.
    void ResetTradeBar(int nKind);
    // The web trade window goes to its service's "WebTrade" address; FALSE,
    // leaving it, without a window or a web address.
    BOOL NavigateWebTrade();
    // The web trade window drops its page (a logout).
    void ResetWebTrade();
    // The service's home page ("WebLink") in an outside browser window;
    // FALSE, opening nothing, without a service or a web address.
    BOOL OpenServiceHomePage();
    // A floating pane's window is hidden (bHide), shown (bShow) or toggled;
    // FALSE for a pane that does not float.
    BOOL ShowFloating(BOOL bHide, BOOL bShow);
    CMUHtmlCtrl* GetWebTrade() { return &m_webTrade; }
    // The bar switched to the order's trade type, and its order page; NULL
    // for a type the service does not trade.
    CTradeBarCtxBase* SelectTradeForOrder(const COrder& order);
    // The order into the bar's page: a price of MUT_NO_PRICE is left empty.
    BOOL FillTradeBar(const COrder& order);
    // The order as parameters of the web trade window's address; FALSE
    // without a window or a web address.
    BOOL FillWebTrade(const COrder& order);
    // The address FillWebTrade goes to: the symbol, side, price, quantity
    // and order type after the service's address.
    static CString WebTradeAddress(const CString& strBase, const COrder& order);
    // The trade program hears where the order page stands: "F" with
    // "market kind:trade type" of the page's order, or the bar's trade type
    // when no page has one.
    BOOL NotifyTradeFocus();
    // "kind:TSID:text" as the one argument of the service's own trade program
    // ("TradeExe", a plain file name in the program folder, started without
    // a shell); FALSE, starting nothing, without one or for a name with a
    // folder in it.
    BOOL NotifyTradeEvent(LPCTSTR pszKind, LPCTSTR pszText);
    // A name that stays in the folder it is joined to.
    static BOOL IsPlainFileName(const CString& strName);
    // The trade layout of the pane's service; NULL until one is loaded for it.
    CTradeLayout* GetLayout() const { return m_pLayout.get(); }
    void SetLayout(std::unique_ptr<CTradeLayout> pLayout) { m_pLayout = std::move(pLayout); }

    // What the trade menus' commands (7200 on, renumbered at each build)
    // mean: the packed view address (view index << 16 | group id) of a
    // command, the handler of a command without one, and a footer's
    // parameter text.
    std::map<UINT, DWORD>& GetMenuCommands() { return m_mapMenuCommands; }
    std::map<UINT, CTradeMenuHandler>& GetMenuHandlers() { return m_mapMenuHandlers; }
    std::map<int, CString>& GetFooterParams() { return m_mapFooterParams; }
    // The layout menu part's "TradeMenu2007" items put into the menu bar's
    // controls from nFirstPos on: popups and commands, a command tagged
    // with its packed view address and carrying its "Param". FALSE without
    // controls or that menu.
    BOOL BuildMenuBarItems(CXTPControls* pControls, int nFirstPos);

private:
    void TakeServiceState();

    CString m_strTSID;
    int m_nKind;
    CWnd* m_pDialog;
    CTradeBar m_tradeBar;
    CMUHtmlCtrl m_webTrade;
    std::unique_ptr<CTradeLayout> m_pLayout;
    std::map<UINT, DWORD> m_mapMenuCommands;
    std::map<UINT, CTradeMenuHandler> m_mapMenuHandlers;
    std::map<int, CString> m_mapFooterParams;
};
