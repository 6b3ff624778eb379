// What the order-listing account views share: their filter choices, the
// texts of order codes, and moving orders between grid rows, copies and the
// trade manager.
#pragma once

#include "platform/afx.h"

class CComboBox;
class COrder;
class CStockKey;
class CWnd;
class CXTPReportControl;

// The posted message that switches the trade document of a main window:
// wParam the group command (500 + index), lParam MAKELPARAM(tab, sub-tab).
#define VIEW_WM_SWITCH_TRADE_TAB 0x5C2

// The status filter of the order lists, the first entry chosen and told to
// the parent as a selection change. FALSE without a combo box window.
BOOL FillFilterCombo(CWnd* pParent, CComboBox* pCombo, BOOL bFutures, BOOL bAltTexts);
// Empty for a code without a text.
CString GetTimeInForceText(char cCode);
CString GetPositionCodeText(char cCode);

// The orders of the checked top-level rows (the rows' own objects), each
// told its row. FALSE without records.
BOOL CollectCheckedOrders(CXTPReportControl* pReport, CPtrArray& orders, int nColumn);
// New copies of the orders; when copying fails the copies made so far go.
BOOL CopyOrderArray(const CPtrArray& source, CPtrArray& destination);
BOOL DeleteOrderArray(CPtrArray& orders);
// Each order with a row that is still in the grid is copied into that
// row's order; a row that left is skipped. With bDelete the orders are
// deleted and the array emptied, also when the grid has no rows (FALSE).
BOOL ApplyOrdersToRecords(CXTPReportControl* pReport, CPtrArray& orders, BOOL bDelete);
BOOL ApplyOrderToRecord(CXTPReportControl* pReport, COrder* pOrder);
// Shows tab nTab of the trade document hosting pView, in group 0 (kind 0),
// 11 (kind 5) or the current one; another group is asked of the main
// window, with nSubTab. nValue goes to the view of the tab shown next.
void SwitchTradeTab(CWnd* pView, int nGroupKind, int nTab, int nValue, int nSubTab);

// Whether the symbol's key knows the day's limit-up and limit-down prices.
BOOL HasDayLimits(CStockKey* pKey);
// Whether a limit price lies within the day's limits of the symbol's key and
// on its tick grid, with no more decimals than the symbol's; FALSE without a
// key or before its limits are known.
BOOL IsValidOrderPrice(CStockKey* pKey, double dPrice);
// Before a limit order goes: a price IsValidOrderPrice refuses asks the
// question over pOwner (Yes/No); TRUE to send. The day's limits and grid
// are the market's for the order's symbol, also of a key pooled just now.
BOOL ConfirmOrderPrice(CWnd* pOwner, const COrder& order);
// Before an order goes, in every window that sends one: 0 when its market
// takes it now, else the message that stops it (a day without trading; a
// moment outside its market's session, the market replaying a past one
// among them). The order gets its trade date.
UINT OrderSessionRefusal(COrder& order);
// Whether the service refused the order it was sent (its state 90): such an
// order has nothing outstanding, whatever its quantities say.
BOOL IsRefusedOrder(const COrder& order);
// What of the order still works: none of a refused one.
int OutstandingQuantity(const COrder& order);
