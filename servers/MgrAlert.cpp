#include "servers/MgrAlert.h"

#include "app/muApp.h"
#include "app/util/FileUtil.h"
#include "frame/TimeCostLog.h"
#include "quotedata/StockMgr.h"

CMgrAlert::CMgrAlert() : CMuAlertMgr(TRUE), CMgrBase("MgrAlert"), m_pParentWnd(NULL) {}

BOOL CMgrAlert::InitPos(CWnd* pParent)
{
    CTimeCostLog cost("MgrAlert InitPos");
    m_pParentWnd = pParent;
    try {
        return Init(GetAppPath(NULL) + "\\user\\data\\", CmuApp::GetAppId(), pParent,
            GetAppPath(NULL) + "\\User\\Sound\\");
    } catch (...) {
        return FALSE;
    }
}

BOOL CMgrAlert::TermPre()
{
    CTimeCostLog cost("MgrAlert TermPre");
    Fini();
    return CMgrBase::TermPre();
}

BOOL CMgrAlert::TermPos()
{
    CTimeCostLog cost("MgrAlert TermPos");
    return CMgrBase::TermPos();
}

LRESULT CMgrAlert::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    return OnZNSDataNotify(wParam, lParam);
}

CMUSymbolListMgr* CMgrAlert::GetSymbolListMgr()
{
    CStockMgr* pStockMgr = g_pStockMgr;
    return pStockMgr != NULL ? pStockMgr->GetSymbolListMgr() : NULL;
}

CSymbolTableMgr* CMgrAlert::GetSymbolTableMgr()
{
    CStockMgr* pStockMgr = g_pStockMgr;
    return pStockMgr != NULL ? pStockMgr->GetSymbolTableMgr() : NULL;
}
