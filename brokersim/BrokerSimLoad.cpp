/*
 * Puts a steady load of orders on the service through one gateway and then holds the replies
 * against the service's store. RunBrokerSimLoad lays out the folder and keys, starts the service,
 * initialises the gateway and runs the clients, while a further thread may kill and restart the
 * service. Each client thread writes only its own tally, so no lock is taken, and the totals,
 * figures and check are to be read once Run has joined the threads. Last the service is stopped
 * and its store is opened in this process for Check.
 */
#include "brokersim/BrokerSimLoad.h"

#include "brokersim/BrokerSim.h"
#include "brokersim/BrokerSimProcess.h"
#include "outside/ZKProxy2/include/TSGateway.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/MarketZone.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The state Check wants of an order whose cancellation was accepted, besides the cancelling action
// itself.
const char kCancelled[] = "30";
// A Monday morning in session, Taipei time, standing still: a service
// started again after a kill is at the same moment of the market.
const char kClock[] = "202612281000,0";
const char kName[] = "\xA5\x78\xBF\x6E";

// The first F<N>='...' of the result's records.
std::string RecordField(const CString& result, int nField)
{
    const std::string text = result.GetString();
    // The leading space and the quote after the equals sign keep F1 from matching F10 or a longer
    // name that ends in F1.
    const std::string key = " F" + std::to_string(nField) + "='";
    // Without a <Records> tag the inner search gives npos, from which the outer one finds nothing,
    // so the field reads as empty.
    const size_t at = text.find(key, text.find("<Records>"));
    if (at == std::string::npos)
        return std::string();
    const size_t begin = at + key.size();
    return text.substr(begin, text.find('\'', begin) - begin);
}

// The connector's command request, which asks the page its request tag names.
const int kCommandMarket = 6;
const int kCommandSub = 3;

// Such a result leaves the outcome open: the service may have carried out the request although no
// reply came. Step therefore counts it as unknown and not as refused.
bool IsTransportFailure(const CString& result)
{
    return result.Find("(E001)") != -1 || result.Find("(E002)") != -1;
}

double MillisecondsSince(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// The key file the connector took at its first start in this process: it
// keeps those keys for the process's life, so each later service takes them too.
std::string& KeysOfTheProcess()
{
    static std::string s_keys;
    return s_keys;
}

bool ReadFile(const std::string& path, std::string* pText)
{
    std::ifstream file(path, std::ios::binary);
    pText->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // A file that did not open carries the fail bit and gives false; one that opened but is empty
    // gives true and an empty text.
    return file.good() || file.eof();
}

// Owner only, as the service and the connector take it.
bool WriteKeys(const std::string& path, const std::string& text)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    size_t done = 0;
    // A write may take fewer bytes than it was offered, so the loop goes on from what is done.
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    // Closing comes first in the condition, so the descriptor is released after a short write too.
    return close(fd) == 0 && done == text.size();
}

void AddAccount(TSAccountList& accounts, const std::string& account)
{
    TSAccount one;
    one.m_strAccount = account.c_str();
    one.m_strBranch = "9A95";
    one.m_strPassword = "pw1234";
    one.m_strUserId = "A123456789";
    accounts.Add(one);
}

void AddCells(TSParamRows& rows, const std::vector<std::string>& cells)
{
    CStringArray& row = rows.AddRow();
    for (const std::string& cell : cells)
        row.Add(cell.c_str());
}

} // namespace

// The tallies are made in full before a thread starts. The vector does not grow afterwards, so the
// reference each thread holds into it stays valid.
CBrokerSimLoad::CBrokerSimLoad(ITSGateway* pGateway, const CBrokerSimLoadPlan& plan)
    : m_pGateway(pGateway), m_plan(plan), m_tallies(static_cast<size_t>(plan.nClients))
{
}

// Client 12 is 9700012. Check works out the same names again to find each client's orders in the
// store.
std::string CBrokerSimLoad::AccountOf(int nClient)
{
    char account[16];
    std::snprintf(account, sizeof(account), "97%05d", nClient);
    return account;
}

void CBrokerSimLoad::Run()
{
    std::vector<std::thread> clients;
    for (int i = 0; i < m_plan.nClients; ++i)
        clients.emplace_back([this, i] { RunClient(i); });
    for (std::thread& client : clients)
        client.join();
}

void CBrokerSimLoad::RunClient(int nClient)
{
    Tally& tally = m_tallies[static_cast<size_t>(nClient)];
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(m_plan.nSeconds);
    // A rate of 100 gives 10 ms; with four clients the first requests then fall due at 0, 2.5, 5
    // and 7.5 ms. A rate below 1 is taken as 1, which keeps the division defined.
    const auto interval = std::chrono::nanoseconds(1000000000LL / std::max(1, m_plan.nRate));
    // Spread over the first interval, so the clients do not all ask at once.
    auto due = start + interval * nClient / std::max(1, m_plan.nClients);
    // A client that falls behind asks at once, until the time is up.
    for (int nStep = 0; !m_bStop && due < end && std::chrono::steady_clock::now() < end; ++nStep, due += interval) {
        // Due times are counted from the start, not from the last reply, so a slow reply does not
        // lower the rate asked for: a time already past returns at once. A Stop is noticed only
        // between steps, after the sleep and request under way.
        std::this_thread::sleep_until(due);
        Step(nClient, nStep, tally);
    }
}

// The step number modulo 4 picks a resting order, its change, its cancellation or a market order.
// Change and cancellation name the last order in the tally, which is an older one if the placing
// just before was not accepted. Each request sent adds one to nRequests and ends as exactly one of
// taken, refused or unknown; a step skipped for want of an order adds nothing.
void CBrokerSimLoad::Step(int nClient, int nStep, Tally& tally)
{
    const std::string account = AccountOf(nClient);
    TSAccountList accounts;
    AddAccount(accounts, account);
    TSCertificate certificate;
    TSParamRows rows;
    CString result;
    MirrorResult mirror;
    if (m_plan.bFloor) {
        const auto sent = std::chrono::steady_clock::now();
        // The page the request tag names, check.aspx while the floor runs.
        const int nAnswer = m_pGateway->Request(kCommandMarket, kCommandSub, &accounts, &certificate, &rows, nullptr,
            &result, &mirror);
        ++tally.nRequests;
        if (nAnswer < 0 || IsTransportFailure(result)) {
            ++tally.nUnknown;
            return;
        }
        tally.takenMs[KindCheck].push_back(MillisecondsSince(sent));
        return;
    }
    int nSub = 1;
    const int nKind = nStep % 4;
    // This points into tally.orders and would dangle after a push_back. The branches that read it,
    // change and cancellation, add no order.
    Order* pLast = tally.orders.empty() ? nullptr : &tally.orders.back();
    // A change or cancellation of an order no reply numbered has nothing to name.
    if ((nKind == 1 || nKind == 2) && pLast == nullptr)
        return;
    // Both placings share one row: the market order has 4 in place of 0 in the seventh cell and a
    // price of 0. The step number in the last cell tells a client's orders apart.
    if (nKind == 0 || nKind == 3) {
        const bool bMarket = nKind == 3;
        AddCells(rows, { account, "0", "0", "1", m_plan.strSymbol, "2", bMarket ? "4" : "0",
                           bMarket ? "0" : m_plan.strRestingPrice, kName, "CID" + std::to_string(nStep) });
    } else if (nKind == 1) {
        nSub = 2;
        AddCells(rows, { "1", pLast->strTDate, "0", "0", pLast->strOID, pLast->strOrderNo, m_plan.strSymbol, "1", "2",
                           "1", "0", "", "", m_plan.strRestingPrice, "0", "0" });
    } else {
        nSub = 12;
        AddCells(rows, { account, pLast->strTDate, "0", "0", pLast->strOID, pLast->strOrderNo, m_plan.strSymbol, "1" });
    }
    const auto sent = std::chrono::steady_clock::now();
    const int nAnswer = m_pGateway->Request(2, nSub, &accounts, &certificate, &rows, nullptr, &result, &mirror);
    // Taken before the result is searched, so that the parsing is not part of the figure.
    const double dTakenMs = MillisecondsSince(sent);
    ++tally.nRequests;
    if (nAnswer != 1 || result.Find("<Result Code='0'>") == -1) {
        if (IsTransportFailure(result)) {
            ++tally.nUnknown;
            // Only an unanswered placing can leave an order in the store that no client knows of.
            // Check allows an account that many orders beyond the accepted ones.
            tally.nUnknownPlaces += nSub == 1 ? 1 : 0;
        } else {
            ++tally.nRefused;
        }
        return;
    }
    if (nSub == 1) {
        Order order;
        order.strOrderNo = RecordField(result, 1);
        order.strTDate = RecordField(result, 2);
        order.strOID = RecordField(result, 3);
        // A result of code 0 can still carry a row without an order number; that order counts as
        // refused and no later step names it.
        if (order.strOrderNo.empty()) {
            ++tally.nRefused;
            return;
        }
        tally.orders.push_back(order);
        tally.takenMs[KindPlace].push_back(dTakenMs);
    } else if (nSub == 2) {
        // A change's row carries the service's code, a cancellation's its error.
        if (RecordField(result, 6) != "0") {
            ++tally.nRefused;
            return;
        }
        pLast->bChanged = true;
        tally.takenMs[KindChange].push_back(dTakenMs);
    } else if (RecordField(result, 1).empty() && RecordField(result, 4) == pLast->strOrderNo) {
        // Taken only if F1 holds no error and F4 repeats the number asked for, so a row about
        // another order is not counted as this one's cancellation.
        pLast->bCancelled = true;
        tally.takenMs[KindCancel].push_back(dTakenMs);
    } else {
        ++tally.nRefused;
    }
}

int CBrokerSimLoad::Total(int Tally::*pCount) const
{
    int n = 0;
    for (const Tally& tally : m_tallies)
        n += tally.*pCount;
    return n;
}

// An order placed, changed and cancelled adds 3, one only placed adds 1. The marks are flags, so a
// second change of the same order adds nothing.
int CBrokerSimLoad::Accepted() const
{
    int n = 0;
    for (const Tally& tally : m_tallies)
        for (const Order& order : tally.orders)
            n += 1 + (order.bChanged ? 1 : 0) + (order.bCancelled ? 1 : 0);
    return n;
}

CBrokerSimLoadFigures CBrokerSimLoad::Figures(Kind kind) const
{
    std::vector<double> all;
    for (const Tally& tally : m_tallies)
        all.insert(all.end(), tally.takenMs[kind].begin(), tally.takenMs[kind].end());
    CBrokerSimLoadFigures figures;
    figures.nCount = static_cast<int>(all.size());
    if (all.empty())
        return figures;
    const auto At = [&all](double dFraction) {
        // Of ten times, 0.5 picks index 5, the sixth smallest, and 0.99 picks index 9, the
        // largest. The min keeps the index inside the vector for a fraction of 1.
        const size_t nAt = std::min(all.size() - 1, static_cast<size_t>(dFraction * static_cast<double>(all.size())));
        std::nth_element(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(nAt), all.end());
        return all[nAt];
    };
    figures.dP50Ms = At(0.5);
    figures.dP99Ms = At(0.99);
    return figures;
}

// Works in both directions for each client: from the store's orders to find what was kept twice or
// does not add up, then from the client's tally to find what was accepted but not kept. The
// holdings are compared last, against the shares of the fills summed on the way.
std::vector<std::string> CBrokerSimLoad::Check(CBrokerSim& restored, long long* pFilledShares) const
{
    std::vector<std::string> faults;
    *pFilledShares = 0;
    auto fault = [&](const std::string& account, const std::string& what) {
        // The limit of 20 is for the whole run, not for each account, so a broken store does not
        // flood the report.
        if (faults.size() < 20)
            faults.push_back(account + ": " + what);
    };
    // Every account is measured against this opening book, so that shares it held from the start
    // are not taken for fills.
    const CBrokerSimBook::Holdings start = CBrokerSimBook::StartingBook();
    for (int nClient = 0; nClient < m_plan.nClients; ++nClient) {
        const std::string account = AccountOf(nClient);
        const Tally& tally = m_tallies[static_cast<size_t>(nClient)];
        std::map<std::string, CBrokerSimOrderDesk::Order> kept;
        long long nFilledShares = 0;
        std::set<std::string> fillIds;
        for (const CBrokerSimOrderDesk::Order& order : restored.GetDeskOrders(account)) {
            if (!kept.emplace(order.strOrderNo, order).second)
                fault(account, "order " + order.strOrderNo + " kept twice");
            long long nUnits = 0;
            for (const CBrokerSimOrderDesk::Fill& fill : order.fills) {
                // The set spans all orders of the account, so a fill number shared by two orders
                // is found too.
                if (!fillIds.insert(fill.strOMID).second)
                    fault(account, "fill " + fill.strOMID + " kept twice");
                nUnits += std::atoll(fill.strQty.c_str());
            }
            if (nUnits != std::atoll(order.strMatched.c_str()) || nUnits > std::atoll(order.strOriginal.c_str()))
                fault(account, "order " + order.strOrderNo + " filled " + std::to_string(nUnits) + " of "
                        + order.strOriginal + ", matched " + order.strMatched);
            // Fills are counted in the order's units and holdings in shares: 2 units of a unit
            // size of 1000 are 2000 shares.
            nFilledShares += nUnits * order.nUnitSize;
            // Action 0 is the entry. Two of them mean one order was entered twice, none that its
            // entry was not kept.
            if (std::count_if(order.actions.begin(), order.actions.end(),
                    [](const CBrokerSimOrderDesk::Action& action) { return action.strAction == "0"; })
                != 1)
                fault(account, "order " + order.strOrderNo + " entered other than once");
        }
        std::set<std::string> told;
        for (const Order& order : tally.orders) {
            if (!told.insert(order.strOrderNo).second)
                fault(account, "order number " + order.strOrderNo + " answered twice");
            auto found = kept.find(order.strOrderNo);
            if (found == kept.end()) {
                fault(account, "accepted order " + order.strOrderNo + " lost");
                continue;
            }
            const auto& actions = found->second.actions;
            auto has = [&](const char* pszAction) {
                return std::any_of(actions.begin(), actions.end(),
                    [&](const CBrokerSimOrderDesk::Action& action) { return action.strAction == pszAction; });
            };
            if (order.bChanged && !has("3"))
                fault(account, "accepted change of " + order.strOrderNo + " lost");
            if (order.bCancelled && (!has("4") || found->second.strState != kCancelled))
                fault(account, "accepted cancellation of " + order.strOrderNo + " lost");
        }
        // Orders no client was told of are those whose reply never came.
        if (kept.size() > tally.orders.size() + static_cast<size_t>(tally.nUnknownPlaces))
            fault(account, std::to_string(kept.size()) + " orders kept, " + std::to_string(tally.orders.size())
                    + " accepted and " + std::to_string(tally.nUnknownPlaces) + " unanswered");
        CBrokerSimBook::Holdings holdings = restored.Book().GetHoldings(account);
        auto bought = [&](const CBrokerSimBook::Holdings& book) {
            auto found = book.find(m_plan.strSymbol);
            // A symbol the book does not list counts as nothing bought.
            return found != book.end() ? found->second[CBrokerSimBook::Cash].nBoughtFilled : 0;
        };
        *pFilledShares += nFilledShares;
        if (bought(holdings) - bought(start) != nFilledShares)
            fault(account, "holding bought " + std::to_string(bought(holdings) - bought(start)) + ", fills "
                    + std::to_string(nFilledShares));
    }
    return faults;
}

// Uses a market of its own set to the given clock, so the service is not asked. A clock that does
// not parse gives the empty text as well.
std::string BrokerSimRestingPrice(const std::string& symbol, const char* pszClock)
{
    CBrokerSimMarket market;
    LONGLONG nStart = 0;
    double dSpeed = 0;
    double dDown = 0;
    double dUp = 0;
    if (!CBrokerSimMarket::ParseClock(pszClock, &nStart, &dSpeed))
        return std::string();
    market.SetClock(nStart, dSpeed);
    if (!market.DayLimits(symbol, market.Now(), &dDown, &dUp))
        return std::string();
    char price[32];
    std::snprintf(price, sizeof(price), "%.2f", dDown);
    return price;
}

bool RunBrokerSimLoad(ITSGateway* pGateway, CBrokerSimLoadPlan plan, const std::string& folder, int nKills,
    CBrokerSimLoadRun* pRun, std::string* pError)
{
    const std::string store = folder + "/brokersim.db";
    const std::string program = CBrokerSimProcess::BesideThisProgram();
    // The connector reads its key file from the program folder's Config;
    // the service makes it and takes the same keys.
    setenv("ZUL_HOME", folder.c_str(), 1);
    ZulResetAppPaths();
    // The terminal keeps the market's zone, and the connector stamps its
    // token in the process's: a stamp of another zone proves nothing.
    ZulUseMarketZone();
    mkdir((folder + "/Config").c_str(), 0700);
    const std::string keys = folder + "/Config/tsKOR.keys";
    if (!KeysOfTheProcess().empty() && !WriteKeys(keys, KeysOfTheProcess())) {
        *pError = "the connector's keys could not be written to " + keys;
        return false;
    }
    std::vector<std::string> args { "--store", store, "--clock", kClock, "--tskor-keys", keys };
    CBrokerSimProcess service;
    if (!service.Start(program, args)) {
        *pError = program + " did not start";
        return false;
    }
    // On the first run in this process the keys exist only once the service has started, so they
    // are read here; later runs wrote them before the start.
    if (KeysOfTheProcess().empty() && !ReadFile(keys, &KeysOfTheProcess())) {
        *pError = "the service wrote no keys to " + keys;
        return false;
    }
    if (plan.strRestingPrice.empty()
        && (plan.strRestingPrice = BrokerSimRestingPrice(plan.strSymbol, kClock)).empty()) {
        *pError = plan.strSymbol + " has no day limits";
        return false;
    }
    const std::string settings = "<TSInitData><StockServer>" + service.GetBaseUrl()
        + "</StockServer><Encrypt>0</Encrypt><StockPwdLevel>2</StockPwdLevel><TradeHttpTimeout>10</TradeHttpTimeout>"
          "</TSInitData>";
    if (pGateway->Init(settings.c_str()) != 1) {
        *pError = "the connector did not take " + settings;
        return false;
    }
    pGateway->SetRequestTag(plan.bFloor ? "check" : "");
    CBrokerSimLoad load(pGateway, plan);
    std::thread killer;
    bool bRestarted = true;
    if (nKills > 0) {
        // The first start names no port. The restarts name the one it got, because the gateway is
        // told the address only once, in Init.
        args.insert(args.end(), { "--port", std::to_string(service.GetPort()) });
        killer = std::thread([&] {
            // Five seconds and one kill give a gap of 2500 ms, two kills 1666 ms. The time a
            // restart takes comes on top, so later kills slip a little.
            const auto gap = std::chrono::milliseconds(plan.nSeconds * 1000 / (nKills + 1));
            for (int i = 0; i < nKills && bRestarted; ++i) {
                std::this_thread::sleep_for(gap);
                service.Kill();
                ++pRun->nKills;
                bRestarted = service.Start(program, args);
            }
        });
    }
    load.Run();
    pGateway->SetRequestTag("");
    // The thread uses service, args, pRun and bRestarted without a lock, so it must have ended
    // before any of them is touched here. Kills still outstanding when the load ends are carried
    // out first.
    if (killer.joinable())
        killer.join();
    // Stopped before the store is opened below, so that the program no longer writes to what Check
    // reads.
    service.Stop();
    if (!bRestarted) {
        *pError = "the service did not start again after a kill";
        return false;
    }
    // Read on the service's own day: another would roll the day's counts.
    CBrokerSim restored;
    LONGLONG nStart = 0;
    double dSpeed = 0;
    CBrokerSimMarket::ParseClock(kClock, &nStart, &dSpeed);
    restored.Market().SetClock(nStart, dSpeed);
    if (!restored.SetStore(store, pError))
        return false;
    pRun->nRequests = load.Requests();
    pRun->nAccepted = load.Accepted();
    pRun->nUnknown = load.Unknown();
    pRun->nRefused = load.Refused();
    for (int kind = 0; kind < CBrokerSimLoad::KindCount; ++kind)
        pRun->figures[kind] = load.Figures(static_cast<CBrokerSimLoad::Kind>(kind));
    // Faults found here do not make the result false: true means only that the run and the reading
    // of the store worked, so a caller has to look at pRun->faults too.
    pRun->faults = load.Check(restored, &pRun->nFilledShares);
    return true;
}
