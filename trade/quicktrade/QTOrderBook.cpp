/*
 * Files a symbol's orders under price and side, then under order id and trade type, and owns them
 * through raw pointers in MFC maps. Orders enter through AddToOrderMap, directly or from Rebuild.
 * The arrays filled here only borrow: their pointers end when the order is replaced or the book is
 * cleared or rebuilt.
 */
#include "trade/quicktrade/QTOrderBook.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"

#include <algorithm>

CQTOrderBook::~CQTOrderBook()
{
    Clear();
}

CString CQTOrderBook::LevelKey(double dPrice, int nSide)
{
    CString strKey;
    // Prices equal to four decimals share a level: 101.5 with side 66 gives 101.5000-66.
    strKey.Format("%.4f-%d", dPrice, nSide);
    return strKey;
}

CString CQTOrderBook::OrderKey(const COrder& order)
{
    CString strKey;
    strKey.Format("%s-%d", order.m_strOrderSeq.GetString(), order.GetTradeType());
    return strKey;
}

BOOL CQTOrderBook::IsWorking(const COrder& order)
{
    // The cancel flag alone decides; quantities are not looked at.
    return (order.m_dwFlags2 & MUT_OA_CANCEL) != 0;
}

std::unique_ptr<COrder> CQTOrderBook::AddToOrderMap(std::unique_ptr<COrder> pOrder)
{
    if (pOrder == NULL)
        return NULL;
    std::unique_ptr<CMapStringToPtr>& pLevel = m_levels[LevelKey(pOrder->GetPrice(), pOrder->GetSide())];
    if (pLevel == NULL)
        pLevel = std::make_unique<CMapStringToPtr>();
    const CString strKey = OrderKey(*pOrder);
    void* pOld = NULL;
    std::unique_ptr<COrder> pReplaced;
    // The old order goes back to the caller undeleted, so that Rebuild can drop its pointer from
    // the shown list.
    if (pLevel->Lookup(strKey, pOld))
        pReplaced.reset(static_cast<COrder*>(pOld));
    pLevel->SetAt(strKey, pOrder.release());
    return pReplaced;
}

void CQTOrderBook::Clear()
{
    for (auto& level : m_levels) {
        POSITION pos = level.second->GetStartPosition();
        while (pos != NULL) {
            CString strKey;
            void* pValue = NULL;
            level.second->GetNextAssoc(pos, strKey, pValue);
            // The MFC map holds plain pointers and would not destroy the orders itself.
            delete static_cast<COrder*>(pValue);
        }
    }
    m_levels.clear();
}

CMapStringToPtr* CQTOrderBook::GetLevel(double dPrice, int nSide)
{
    auto it = m_levels.find(LevelKey(dPrice, nSide));
    // A level whose map has been emptied counts as absent.
    return it == m_levels.end() || it->second->IsEmpty() ? NULL : it->second.get();
}

void CQTOrderBook::GetAll(CPtrArray& orders) const
{
    for (const auto& level : m_levels) {
        POSITION pos = level.second->GetStartPosition();
        while (pos != NULL) {
            CString strKey;
            void* pValue = NULL;
            level.second->GetNextAssoc(pos, strKey, pValue);
            orders.Add(pValue);
        }
    }
}

void CQTOrderBook::AddWorking(const CMapStringToPtr& level, CPtrArray& orders)
{
    POSITION pos = level.GetStartPosition();
    while (pos != NULL) {
        CString strKey;
        void* pValue = NULL;
        level.GetNextAssoc(pos, strKey, pValue);
        if (IsWorking(*static_cast<COrder*>(pValue)))
            orders.Add(pValue);
    }
}

void CQTOrderBook::GetWorkingAt(double dPrice, int nSide, CPtrArray& orders)
{
    if (const CMapStringToPtr* pLevel = GetLevel(dPrice, nSide))
        AddWorking(*pLevel, orders);
}

void CQTOrderBook::GetWorkingSide(int nSide, CPtrArray& orders) const
{
    CString strCode;
    strCode.Format("%d", nSide);
    // A level belongs to the side when the last two characters of its key match, as 83 does in
    // 101.5000-83.
    const CString strTail = strCode.Right(2);
    for (const auto& level : m_levels)
        if (level.first.Right(2) == strTail)
            AddWorking(*level.second, orders);
}

void CQTOrderBook::Rebuild(std::vector<std::unique_ptr<COrder>>& orders, std::vector<COrder*>& shown)
{
    if (m_bTrimRequest && !orders.empty()) {
        m_tTrimMark = 0;
        // Walks from the oldest order towards newer ones and stops at the first unfinished one.
        // With times 40, 30, 20, 10 and the order of 30 still open, the mark becomes 20 and the
        // last two are dropped below. A mark of 0 drops nothing, and an empty list leaves the
        // request waiting.
        for (auto it = orders.rbegin(); it != orders.rend(); ++it) {
            const COrder& order = **it;
            if (order.GetQuantity() != order.m_nMatchQty + order.m_nCancelQty)
                break;
            m_tTrimMark = order.m_tOrderTime;
        }
        m_bTrimRequest = FALSE;
    }
    Clear();
    // Its pointers may be to orders just destroyed.
    shown.clear();
    for (std::unique_ptr<COrder>& pOrder : orders) {
        if (m_tTrimMark != 0 && pOrder->m_tOrderTime <= m_tTrimMark)
            continue;
        COrder* pKept = pOrder.get();
        std::unique_ptr<COrder> pReplaced = AddToOrderMap(std::move(pOrder));
        // When two entries share a key the later one wins, and its pointer goes to the end of the
        // list.
        if (pReplaced != NULL)
            shown.erase(std::remove(shown.begin(), shown.end(), pReplaced.get()), shown.end());
        shown.push_back(pKept);
    }
    // What is left here is emptied pointers and the trimmed orders, which this destroys.
    orders.clear();
}

BOOL CQTOrderBook::SendCancels(const CPtrArray& orders, int nSendFlag, CWnd* pOwner, CWnd* pFrameMgr)
{
    if (orders.IsEmpty())
        return FALSE;
    std::vector<std::unique_ptr<COrder>> copies;
    CPtrArray batch;
    // The copies last until this function returns; with a nonzero flag the batch points at the
    // caller's own orders.
    if (nSendFlag == 0) {
        for (INT_PTR i = 0; i < orders.GetSize(); ++i) {
            copies.push_back(std::make_unique<COrder>(*static_cast<const COrder*>(orders[i])));
            batch.Add(copies.back().get());
        }
    } else {
        batch.Copy(orders);
    }
    int nTaken = 0;
    return DealMgr()->SendOrder(batch, MUT_AUTH_CANCEL, &nTaken, pOwner, pFrameMgr, nSendFlag);
}
