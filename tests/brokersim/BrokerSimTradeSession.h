// A trade session on the brokerage test service as the trade manager runs
// one: the service beside a scratch program folder, the trading proxy over
// the real connector, the service active in the trade manager, and the
// trading manager's login of an account.
#pragma once

#include "brokersim/BrokerSim.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/RequestTracker.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/InstallKey.h"
#include "platform/test/TempFolder.h"
#include "tests/connector/ConnectorTestKeys.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

class CBrokerSimTradeSession {
public:
    // hWnd receives the trading server's notices; strServiceValues are more
    // "Key=value" lines of the service's list entry, where "$SIM" stands for
    // the service's "http://host:port". The report watcher polls only where
    // they name "ReportPoll". FALSE when a step fails.
    bool Start(HWND hWnd, std::string strServiceValues = "")
    {
        m_home = std::make_unique<zultest::CTempFolder>();
        setenv("ZUL_HOME", m_home->Path().c_str(), 1);
        ZulResetAppPaths();
        std::filesystem::create_directories(m_home->Path() + "/Config");
        conntest::WriteKeys(m_home->File("Config/tsKOR.keys"));
        if (!m_sim.Start())
            return false;
        std::vector<std::string> lines;
        for (int i = 0; i < 32; ++i)
            lines.push_back(conntest::KeyLine(i));
        m_sim.SetKeyLines(lines);
        m_sim.SetAccountSecrets(conntest::PasswordKey(), conntest::CheckSalt());
        m_sim.SetAccountBinding(true);
        // The check key of the terminal's launch values, which the service reads beside the key file.
        std::string launchKey;
        if (!ZulInstallKeyText(m_home->File("Config/RequestCheck.key"), kZulRequestCheckKeyBytes, &launchKey))
            return false;
        m_sim.SetLaunchKey(launchKey);
        const std::string origin = m_sim.GetBaseUrl().substr(0, m_sim.GetBaseUrl().find('/', 7));
        for (size_t at = strServiceValues.find("$SIM"); at != std::string::npos; at = strServiceValues.find("$SIM", at))
            strServiceValues.replace(at, 4, origin);
        std::ofstream(m_home->File("Config/KOR.xml"))
            << "<TSInitData><StockServer>" << m_sim.GetBaseUrl() << "</StockServer><HKStockServer>"
            << m_sim.GetBaseUrl() << "</HKStockServer><Encrypt>0</Encrypt>"
            << "<TradeHttpTimeout>5</TradeHttpTimeout></TSInitData>";
        std::ofstream(m_home->File("Config/TradeService.ini"))
            << "[TradeService]\nCount=1\n[TS0]\nID=KOR\nName=Sim broker\nInitData=KOR.xml\n"
            << (strServiceValues.find("ReportPoll=") == std::string::npos ? "ReportPoll=0\n" : "") << strServiceValues;
        return ZKPInit(hWnd, "ZKProxy2", 1) && DealMgr()->SetActService(0)
            && m_tracker.Init(reinterpret_cast<HWND>(static_cast<intptr_t>(0x5A5C)), 1);
    }

    void Stop()
    {
        muSetWindowCalls(NULL);
        Boxes().clear();
        m_tracker.Fini();
        ZKPFini();
        m_sim.Stop();
        m_home.reset();
        unsetenv("ZUL_HOME");
        ZulResetAppPaths();
    }

    // The request cycle, then the identity and the accounts, with the trade
    // password, into the active service's object. -1 when the cycle fails.
    int Login(const char* pszAccount, const char* pszPassword)
    {
        CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
        if (!object)
            return -1;
        ZKP_LOGIN_INFO info {};
        info.nTradeOnly = 1;
        ZKPPutText(info.szBranch, sizeof info.szBranch, "9A95");
        ZKPPutText(info.szAccount, sizeof info.szAccount, pszAccount);
        ZKPPutText(info.szPassword, sizeof info.szPassword, pszPassword);
        CTSPtr<ITSRequest> request;
        if (ZKPRequest_Login(object.Get(), &request, &info) == 0)
            return -1;
        info.nSimulation = DealMgr()->IsTradeSimType(2) ? 1 : 0;
        ZKP_NOTIFYPARAM notify = m_tracker.GetNotifyParam();
        int nCode = -1;
        CTSPtr<ITSResult> result;
        CTSPtr<ITSResultLogin> login;
        if (request->Call(&notify) < 0 || !m_tracker.Wait(request.Get(), 120, &nCode) || nCode != 0
            || !request->GetResult(&result) || result->GetResultCode() != 0
            || ZKPResult_Login(result.Get(), &login) == 0)
            return -1;
        if (login->GetLoginCode() != ZKP_LOGIN_OK)
            return login->GetLoginCode();
        ZKP_TRADE_LOGININFO identity {};
        ZKPPutText(identity.szTradeID, sizeof identity.szTradeID, login->GetTradeID());
        ZKPPutText(identity.szPassword, sizeof identity.szPassword, pszPassword);
        object->SetLoginInfo(&identity);
        object->ResetAccounts();
        for (int i = 0; i < login->GetAccountCount(); ++i) {
            ZKP_ACCOUNT_INFO account;
            login->GetAccount(i, &account);
            ZKPPutText(account.data, ZKP_ACC_PASSWORD_OFFSET, ZKP_ACC_PASSWORD_SIZE, pszPassword);
            object->AddAccount(&account);
        }
        for (int nType = 1; nType <= 3; ++nType) {
            ZKP_CA_INFO ca {};
            if (login->GetCAInfo(nType, &ca))
                object->SetCAInfo(&ca);
        }
        object->SetState(2);
        return ZKP_LOGIN_OK;
    }

    // The texts of the boxes shown from now on, answered with OK.
    static void RecordBoxes()
    {
        MU_WINDOW_CALLS calls = { RecordBox, NULL, NULL };
        muSetWindowCalls(&calls);
    }
    static std::vector<std::string>& Boxes()
    {
        static std::vector<std::string> s_boxes;
        return s_boxes;
    }

    CBrokerSim& Sim() { return m_sim; }
    zultest::CTempFolder& Home() { return *m_home; }

private:
    static int RecordBox(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
    {
        Boxes().push_back(lpszText);
        return IDOK;
    }

    std::unique_ptr<zultest::CTempFolder> m_home;
    CBrokerSim m_sim;
    CRequestTracker m_tracker;
};
