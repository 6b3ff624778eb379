// CQTOrderBook: the user's orders of a quick-trade window's symbol by price
// level ("%.4f-%d": the price and the side's code, 66 buy, 83 sell), each
// level by order ("%s-%d": the order's id and its trade type). It owns its
// orders: a second order under one key replaces and destroys the first. It
// also keeps the trim mark, the order time at and before which finished
// orders are left out of order results.
#pragma once

#include "platform/afx.h"
#include "platform/mfc.h"

#include <map>
#include <memory>
#include <vector>

class COrder;
class CWnd;

class CQTOrderBook {
public:
    CQTOrderBook() = default;
    CQTOrderBook(const CQTOrderBook&) = delete;
    CQTOrderBook& operator=(const CQTOrderBook&) = delete;
    ~CQTOrderBook();

    static CString LevelKey(double dPrice, int nSide);
    static CString OrderKey(const COrder& order);

    // Takes the order; the one it replaces comes back to the caller.
    std::unique_ptr<COrder> AddToOrderMap(std::unique_ptr<COrder> pOrder);
    void Clear();
    BOOL IsEmpty() const { return m_levels.empty(); }
    // NULL for a level without orders.
    CMapStringToPtr* GetLevel(double dPrice, int nSide);
    void GetAll(CPtrArray& orders) const;
    // The cancellable orders of one level; of every level of a side whose
    // key ends in the side's code.
    void GetWorkingAt(double dPrice, int nSide, CPtrArray& orders);
    void GetWorkingSide(int nSide, CPtrArray& orders) const;

    // An order result: the trim mark moved when asked (a list runs newest
    // first, so its finished tail is the oldest), the orders at or before
    // it dropped, and the rest put in the book. The list keeps what stays.
    void Rebuild(std::vector<std::unique_ptr<COrder>>& orders, std::vector<COrder*>& shown);
    void RequestTrim() { m_bTrimRequest = TRUE; }
    void ResetTrim() { m_tTrimMark = 0; }
    BOOL IsTrimRequested() const { return m_bTrimRequest; }
    time_t GetTrimMark() const { return m_tTrimMark; }

    // Cancels through the trade manager: the stored orders themselves when
    // the send flag is set, else copies. FALSE for an empty list.
    static BOOL SendCancels(const CPtrArray& orders, int nSendFlag, CWnd* pOwner, CWnd* pFrameMgr);

private:
    static BOOL IsWorking(const COrder& order);
    static void AddWorking(const CMapStringToPtr& level, CPtrArray& orders);

    std::map<CString, std::unique_ptr<CMapStringToPtr>> m_levels;
    BOOL m_bTrimRequest = FALSE;
    time_t m_tTrimMark = 0;
};
