#include "outside/muStock/muStock.h"

#include "outside/muStock/StockAttr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyStore.h"
#include "outside/ZNProxy/ZNProxy.h"

namespace {

struct CNotification {
    int m_nKind;
    const void* m_pRecord;
};

void FinishNotification(CStockkeyStore& store, void* pContext)
{
    const CNotification* notification = static_cast<const CNotification*>(pContext);
    store.Apply(notification->m_nKind, notification->m_pRecord);
    store.EndNotification();
}

} // namespace

BOOL muStockRequestData(LPCSTR pszCodes, int nMode)
{
    return pszCodes != nullptr && *pszCodes != '\0' && ZNUpdateData(pszCodes, nMode, "");
}
int muStockZNSDataNotify(HWND, WPARAM wParam, LPARAM lParam)
{
    int kind = static_cast<int>(wParam);
    const void* record = reinterpret_cast<const void*>(lParam);
    if (kind == 15)
        CStockAttr::SetSpreadInfo();
    else if (kind == 11 && record != nullptr)
        CStockKey::SetInfoData(*static_cast<const short*>(record));
    CNotification notification{kind, record};
    CStockkeyStore::ForEach(FinishNotification, &notification);
    return 1;
}

void muStockFini()
{
    CStockAttr::FreeSpreadInfo();
}
