#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"

#include "outside/KWSymbolAlertData/KWSymbolAlertStore.h"
#include "outside/MuAlert/MuAlertMgr.h"

#include <memory>

namespace {

std::unique_ptr<CKWSymbolAlertStore>& Store()
{
    static std::unique_ptr<CKWSymbolAlertStore> s_store;
    return s_store;
}

}

BOOL InitKWSymbolAlertData(CMuAlertMgr* pAlertMgr)
{
    if (pAlertMgr == NULL)
        return FALSE;
    if (Store())
        Store()->SetAlertMgr(pAlertMgr);
    else
        Store() = std::make_unique<CKWSymbolAlertStore>(pAlertMgr);
    // The manager's price alerts join the quote server's alerts; without the
    // data they still reach the history.
    pAlertMgr->SetRaisedAlertSink([](const CMuAlertHistEntry& entry) {
        return Store() ? Store()->AddPriceAlert(entry) : TRUE;
    });
    return TRUE;
}

void FinitKWSymbolAlertData()
{
    Store().reset();
}

void LogoutKWSymbolAlertData()
{
    if (Store())
        Store()->Logout();
}

IKWSymbolAlertData* GetIKWSymbolAlertData()
{
    return Store().get();
}

IKWSymbolAlertDataHandle* GetIKWSymbolAlertDataHandle()
{
    return Store().get();
}

void SetKWSymbolAlertConverter(KWSymbolAlertConverter converter)
{
    if (Store())
        Store()->SetConverter(std::move(converter));
}

void FlushKWSymbolAlertData()
{
    if (Store())
        Store()->GetWorker().Flush();
}

void OfferKWStrategyStoreClient(IKWStrategyStoreClient* pClient)
{
    if (Store())
        Store()->OfferStrategyStoreClient(pClient);
}
