// Clients of the test service through the connector, as many terminals at
// once: each its own account, placing, changing and cancelling orders at a
// steady rate; afterwards what they were told is held against what the
// service's store kept.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class CBrokerSim;
class ITSGateway;

struct CBrokerSimLoadPlan {
    int nClients = 4;
    int nRate = 100; // requests a second, each client
    int nSeconds = 5;
    std::string strSymbol = "2330.TW";
    // A limit that rests: inside the day's limits, below the market.
    std::string strRestingPrice;
};

class CBrokerSimLoad {
public:
    // Each client's order, as its replies told it.
    struct Order {
        std::string strOrderNo;
        std::string strOID;
        std::string strTDate;
        bool bChanged = false;
        bool bCancelled = false;
    };
    struct Tally {
        std::vector<Order> orders;
        int nRequests = 0;
        int nRefused = 0;
        // Requests whose outcome no reply told: the connection failed.
        int nUnknown = 0;
        int nUnknownPlaces = 0;
        std::vector<double> latenciesMs;
    };

    CBrokerSimLoad(ITSGateway* pGateway, const CBrokerSimLoadPlan& plan);

    static std::string AccountOf(int nClient);
    // The clients for the plan's time, or until Stop.
    void Run();
    void Stop() { m_bStop = true; }

    const std::vector<Tally>& Tallies() const { return m_tallies; }
    int Requests() const { return Total(&Tally::nRequests); }
    int Unknown() const { return Total(&Tally::nUnknown); }
    int Refused() const { return Total(&Tally::nRefused); }
    // Orders numbered, and changes and cancellations taken.
    int Accepted() const;
    // Of every request answered, in milliseconds; FRACTION 0.5 the median.
    double Percentile(double dFraction) const;

    // What the store kept and the clients were not told, or were told and
    // it lacks: orders lost or numbered twice, answers taken twice, fills
    // twice, holdings that are not the sum of the fills. Empty when none;
    // *pFilledShares the shares the kept fills bought.
    std::vector<std::string> Check(CBrokerSim& restored, long long* pFilledShares) const;

private:
    void RunClient(int nClient);
    // One request of the client's cycle: a resting order, its change, its
    // cancellation, a market order that fills.
    void Step(int nClient, int nStep, Tally& tally);
    int Total(int Tally::*pCount) const;

    ITSGateway* m_pGateway;
    const CBrokerSimLoadPlan m_plan;
    std::atomic<bool> m_bStop { false };
    std::vector<Tally> m_tallies;
};

// What a load against the service program came to.
struct CBrokerSimLoadRun {
    int nRequests = 0;
    int nAccepted = 0;
    int nUnknown = 0;
    int nRefused = 0;
    int nKills = 0;
    long long nFilledShares = 0;
    double dP50Ms = 0;
    double dP99Ms = 0;
    std::vector<std::string> faults;
};

// A limit of SYMBOL that rests at the market's clock PSZCLOCK (as --clock
// takes it): the day's lowest. Empty when the symbol has no day limits.
std::string BrokerSimRestingPrice(const std::string& symbol, const char* pszClock);

// Makes FOLDER the program folder (ZUL_HOME) for the connector's keys and
// starts the service program (build/bin/brokersim) on a store in it,
// its market in session, runs PLAN against it through the connector's
// GATEWAY, killing it with -9 and starting it again on its port and store
// nKills times spread over the load, stops it and holds the clients' tallies
// against the store. False, with the reason in *pError, when the service
// does not start or its store does not read.
bool RunBrokerSimLoad(ITSGateway* pGateway, CBrokerSimLoadPlan plan, const std::string& folder, int nKills,
    CBrokerSimLoadRun* pRun, std::string* pError);
