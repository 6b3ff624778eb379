// The trade panes of a main window: an order pane per trade service (6600
// and up) and the trade report pane (6703), docked at the top or bottom.
// The main window creates it with new and owns it.
#pragma once

#include "platform/kit.h"

class CLayoutBuilder;
class IMainWindow;
class CPtrArray;
class COrder;
class CStockKey;
class CTradeBar;
class CTradePane;

#define TRADEPANE_FIRST_ID 6600
#define TRADEPANE_LAST_ID 6619
#define TRADEPANE_REPORT_ID 6703

class CTradePaneManager : public CXTPDockingPaneManager {
    DECLARE_DYNAMIC(CTradePaneManager)
public:
    CTradePaneManager();

    // One pane per trade service and the report pane, all hidden; then the
    // report pane and the active service's pane docked as the frame's saved
    // bar properties say. Without the trade module the manager stands
    // without panes.
    BOOL InstallTradePanes(IMainWindow* pFrame);
    // The bar properties go to the frame, then all panes go.
    void SaveBarState();

    // -1: the active service pane; NULL without a window or such a pane.
    CTradePane* FindPaneByID(int nID) const;
    // Matched without case; an empty id is the active service pane.
    CTradePane* FindPaneByTSID(LPCSTR lpszTSID) const;
    // The order pane whose bar's window is pBar's; NULL for none.
    CTradePane* FindPaneByTradeBar(const CTradeBar* pBar) const;
    // The frame's group bar is rebuilt for the new service.
    void SetActivePane(int nPaneID);
    // The pane's service gets its layout for the service's trade kinds, kept
    // while those stay what the layout serves; the service then trades what
    // the layout's "SupportTrade" names. FALSE, keeping the pane's layout,
    // when none can be made; pBuilder NULL is the connector's builder.
    BOOL LoadServiceLayout(CTradePane* pPane, CLayoutBuilder* pBuilder = nullptr);
    CString GetActiveTSID() const;
    // A service's login (nState 2) or logout (0) reaches the order page of
    // its pane's bar and of the trade view's bar, and its web trade window
    // goes to its page or drops it; the pane's window is made when it has
    // none. Other states change nothing. FALSE for a service
    // without a pane.
    BOOL OnTradeServiceState(LPCSTR lpszTSID, int nState, int nArg);
    int CountPanes(int nKind) const;

    // Docks on side nDirection (the pane's own for -1): beside the client or
    // at the frame's edge, so that order and report panes stack as they should.
    void DockTradePane(CXTPDockingPane* pPane, int nDirection);
    // The new side of the order panes (bReportPane FALSE; 2 or 3) or of the
    // report pane (0 to 3), and the pane docked there.
    void RedockPane(int nDirection, BOOL bReportPane);
    // The report pane's dialog lays its report out for the pane's side.
    void ApplyReportLayout();
    // Floating: its window shows; auto-hidden: its panel shows it; else open.
    BOOL IsPaneVisible(CXTPDockingPane* pPane) const;

    // The main window's trade message codes it does not handle itself: -13
    // sends the order list, -1 the one order (SendOrders), -4 tells the
    // trade program of the pane whose bar pData is where its page stands;
    // 1 for the codes nothing here answers.
    int HandleTradeMessage(int nCode, void* pData);
    // The orders (COrder*) go to the trade manager and come back with its
    // answers; an order of a day without trading stops them all first, with
    // the message and its log entry. A sent order is told to the active
    // pane's trade program ("Q"). FALSE when none could go.
    BOOL SendOrders(CPtrArray& orders);

    // A popup of the order panes (kinds 1 and 3) at x, y, above the point,
    // headed by the status text when there is one: the chosen pane's id, 0
    // for none, -1 when the popup cannot be made.
    int TrackPaneMenu(int x, int y, LPCTSTR pszStatusText);

    // The symbol's market (the text after its first '.') is one the active
    // service lists among its markets.
    BOOL IsMarketSupported(const CString& strSymbol) const;
    // A trade field of a symbol with a trade id (or a spread whose two legs
    // have one) of a kind the active service trades; the cursor then
    // becomes the order cursor.
    BOOL CanTradeSymbolField(int nSymbolType, int nSubType, const CString& strSymbol, int nField) const;
    // Takes the order; the active service's pane shows for it. 0 without one.
    // With the trade setting's "BTWhere" 1 an order of command 7125 goes to
    // the frame manager's order window instead.
    int PlaceOrder(UINT nCmd, COrder* pOrder, int nArg);

    // The quote a clicked field or symbol leaves for the order commands
    // (6725 to 6730); FALSE, keeping the last, for a symbol that does not trade.
    struct CPendingQuote {
        int nSymbolType = 0;
        int nSubType = 0;
        CString strSymbol;
        // A spread's second leg; empty for a symbol of one leg.
        CString strSymbol2;
        int nField = 0;
        double dPrice = 0.0;
    };
    BOOL PrepareSymbolOrder(int nSymbolType, int nSubType, const CString& strSymbol, int nField);
    BOOL PrepareSymbolOrder(int nSymbolType, int nSubType, const CString& strSymbol, double dPrice);
    const CPendingQuote& GetPendingQuote() const { return m_pending; }
    CString GetPreparedSymbol() const { return m_pending.strSymbol; }
    // For a symbol the active service trades, the symbol becomes the pending
    // quote and its order items go in between separators: 6725 to 6728 when
    // it has an odd-lot session, else 6729 and 6730. FALSE, adding nothing,
    // for any other symbol.
    BOOL AppendSymbolTradeItems(int nSymbolType, int nSubType, const CString& strSymbol, CMenu* pMenu);
    // The active service's trade menus from its layout's menu part: a popup
    // per "PopupMenu" of "Trade", one popup each for "Query" and "Book"
    // (their groups each closed by a separator), then the order pane's
    // item (5069). Commands are numbered from 7200 and remembered by the
    // active pane. FALSE, adding nothing, without an active pane or a menu
    // part.
    BOOL BuildTradeMainMenu(CMenu* pMenu);
    // The same items as three popups, one per section, their groups
    // parted by separators, without the order pane's item.
    BOOL BuildTradeMainMenu2(CMenu* pMenu);
    // The packed view address of a menu command of the active pane.
    BOOL LookupMenuCommand(UINT nID, DWORD& dwAddress) const;
    BOOL LookupFooterParam(int nFooter, CString& strParam) const;
    // A handler's command whose parameter is exactly "CMD" posts its footer
    // number to the main window as a command; FALSE for any other.
    BOOL PostMenuCommand(UINT nID, LPCTSTR pszParam);
    // A command of an item without a view whose entry names a handler class
    // (one of CMenuCustomHandler): an object of it runs Execute with
    // pszParam and the active service, and is deleted after; FALSE when the
    // command names no such class.
    BOOL InvokeMenuHandler(UINT nID, LPCTSTR pszParam);
    // The pending symbol, or a spread's two legs.
    void GetPendingSymbols(CString& strSymbol1, CString& strSymbol2) const;
    // The product the pending symbols make: a spread's id from its two
    // legs, else the first symbol.
    CString GetPendingProduct() const;
    // An order of the pending quote for command nCmd (6725 to 6730: the odd
    // ones buy) goes to the order pane; 0 when there is no pending symbol.
    int SendPendingOrder(UINT nCmd, int nArg);
    // The pending quote's order for command nCmd into pOrder: its side,
    // order type and price; FALSE for a symbol no market trades. A quote
    // without a price (999999999) orders at the market.
    BOOL BuildSymbolOrder(UINT nCmd, COrder* pOrder, int nCondition) const;
    // 'B' for the buying commands 6725, 6727 and 6729, 'S' for 6726, 6728
    // and 6730, else 'N'.
    static char GetCommandSide(UINT nCmd);
    // The order type command nCmd gives an order of market kind nKind.
    static int GetCommandOrderType(UINT nCmd, int nKind);
    // The market kind of a symbol type, 99 for one no market trades.
    static int GetSymbolMarketKind(int nSymbolType, int nSubType);

    // The number a clicked field gives the order: for "--" the quote's
    // last price fields (228 then 850 for the second symbol's fields, else
    // 48 then 6), MUT_NO_PRICE when they are "--" too.
    static double FieldValueOf(const CStockKey& key, int nField);

    static BOOL IsTradeField(int nField);
    // 6727 to 6730 for a field that buys or sells, else 0.
    static UINT GetFieldCommand(int nField);

    int GetActivePaneID() const { return m_nActivePaneID; }
    // Where the order panes and the report pane go when next docked; the
    // status bar keeps and gives back both around hiding the trade panes.
    int GetOrderBarDirection() const { return m_nOrderBarDirection; }
    int GetReportBarDirection() const { return m_nReportBarDirection; }
    void SetOrderBarDirection(int nDirection);
    void SetReportBarDirection(int nDirection);
    // Pane 6703 was open when the trade panes were last hidden.
    BOOL GetReportPaneWasShown() const { return m_bReportPaneWasShown; }
    void SetReportPaneWasShown(BOOL bShown) { m_bReportPaneWasShown = bShown; }

    CXTPDockingPaneBase* OnCreatePane(XTPDockingPaneType type, CXTPDockingPaneLayout* pLayout) override;

protected:
    // OnTradeServiceState's pass over the pane, its views and its bars.
    BOOL ApplyTradeServiceState(LPCSTR lpszTSID, int nState, int nArg);
    // The side a shown pane of that kind is docked on, -1 when none shows.
    int ShownDirection(CXTPDockingPane* pPane) const;
    // The quote's symbol split into a spread's legs when it is one.
    static CPendingQuote MakePending(int nSymbolType, int nSubType, const CString& strSymbol);
    // The window a send's refusals show over: the one the origin code of the
    // first order that carries one names, else the main window.
    CWnd* SendOwner(const CPtrArray& orders) const;

    IMainWindow* m_pFrame;
    int m_nOrderBarDirection;
    int m_nReportBarDirection;
    int m_nReportBarTradeMode;
    int m_nActivePaneID;
    BOOL m_bReportPaneWasShown;
    CPendingQuote m_pending;
};
