/*
 * Drives the VEX query libraries through start-up, connection and shutdown. InitPre starts the
 * library, InitPos ties its proxy to this manager's window, and TermPre and TermPos undo the two
 * in reverse order. Connect takes the server address and the user's rates from the MUS proxy
 * before it opens the connection, and OnDataNotify passes notifications on to the stock manager's
 * window.
 */
#include "servers/MgrVEX.h"

#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/TimeCostLog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/muTrade/OrderHelper.h"
#include "quotedata/StockMgr.h"

#include <cstring>

namespace {
const UINT WM_VEX_NOTIFY = 0x482;
const UINT kInitName = 10019;
const UINT kProxyName = 10020;
const int kUserRateFlag = 24;
const int kRateSize = 1024;
}

BEGIN_MESSAGE_MAP(CMgrVEX, CMgrBase)
    ON_MESSAGE(WM_VEX_NOTIFY, OnProxyNotify)
END_MESSAGE_MAP()

CMgrVEX::CMgrVEX() : CMgrBase("") {}

BOOL CMgrVEX::InitPre(int* pbContinue)
{
    CTimeCostLog cost("MgrVEX InitPre");
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return FALSE;
    CString strName = LoadResString(kInitName);
    CString strProxy = LoadResString(kProxyName);
    if (strName.IsEmpty() || strProxy.IsEmpty())
        return FALSE;
    if (!VEXInit(pApp->m_hInstance, GetAppPath(NULL), strName, strProxy))
        return FALSE;
    // FALSE from the command line step ends start-up early but with TRUE, before the data and the
    // class factory are set up.
    if (!VEXProcessCmdLine(::GetCommandLine(), pbContinue, &m_nCmdLineFlag))
        return TRUE;
    return VEXInitData() && VEXRegisterClassFactory();
}

BOOL CMgrVEX::InitPos(CWnd* pParent)
{
    CMgrBase::InitPos(pParent);
    CString strProxy = LoadResString(kProxyName);
    if (strProxy.IsEmpty())
        return FALSE;
    return VEXProxyInit(GetSafeHwnd(), 1, GetAppId(), strProxy);
}

BOOL CMgrVEX::TermPre()
{
    // The connection is closed while the proxy is still running; the proxy follows, and the base
    // class comes last.
    Connect(FALSE, 0);
    VEXProxyFini();
    return CMgrBase::TermPre();
}

BOOL CMgrVEX::TermPos()
{
    CTimeCostLog cost("MgrVEX TermPos");
    VEXFiniData();
    VEXFini();
    return CMgrBase::TermPos();
}

void CMgrVEX::SplitServerAddress(const CString& strAddress, CString& strHost, CString& strPath)
{
    // The backslash is looked for first and wins over an earlier slash: "a/b\c" gives host "a/b"
    // and path "c".
    int nSeparator = strAddress.Find('\\');
    if (nSeparator < 0)
        nSeparator = strAddress.Find('/');
    if (nSeparator > 0) {
        strHost = strAddress.Left(nSeparator);
        strPath = strAddress.Mid(nSeparator + 1);
        return;
    }
    strHost = strAddress;
    strPath = "TDS";
}

BOOL CMgrVEX::Connect(BOOL bConnect, int)
{
    if (!bConnect) {
        VEXDisConnect();
        return TRUE;
    }
    BYTE record[MUS_VEX_RECORD_SIZE] = {};
    MUSGetVEXInfo(record);
    const char* pServer = reinterpret_cast<const char*>(record) + MUS_VEX_SERVER_OFFSET;
    // strnlen keeps the copy inside the field even when no terminator ends it. The text must be
    // copied out before the record is freed.
    CString strAddress(pServer, static_cast<int>(strnlen(pServer, MUS_VEX_SERVER_SIZE)));
    MUSFreeVEXInfo(record);
    CString strHost;
    CString strPath;
    SplitServerAddress(strAddress, strHost, strPath);
    char szFee[kRateSize] = {};
    char szTax[kRateSize] = {};
    MUSGetUserInfo(kUserRateFlag, szFee, "FeeRate", kRateSize - 1);
    MUSGetUserInfo(kUserRateFlag, szTax, "TaxRate", kRateSize - 1);
    // The order helper gets both rates before the connection is opened.
    COrderHelper::SetFeeSpec(szFee);
    COrderHelper::SetTaxSpec(szTax);
    VEXConnect(strHost, strPath);
    CStockMgr* pStockMgr = g_pStockMgr;
    if (pStockMgr != NULL && ::IsWindow(pStockMgr->GetSafeHwnd()))
        pStockMgr->ReloadSalesAIDs(TRUE);
    return TRUE;
}

LRESULT CMgrVEX::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    CStockMgr* pStockMgr = g_pStockMgr;
    // SendMessage returns only after the hub has handled the notification; without a hub window it
    // is dropped.
    if (pStockMgr != NULL && ::IsWindow(pStockMgr->GetSafeHwnd()))
        ::SendMessage(pStockMgr->GetSafeHwnd(), WM_VEX_NOTIFY, wParam, lParam);
    return 0;
}
