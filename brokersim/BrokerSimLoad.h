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
    // Each request is the connector's check of the service (check.aspx),
    // which the front answers without the desk: the floor of the figures.
    bool bFloor = false;
};

// The time from request to reply of one kind of request that was taken.
struct CBrokerSimLoadFigures {
    int nCount = 0;
    double dP50Ms = 0;
    double dP99Ms = 0;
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
    // The kinds of request whose times are kept: refusals and failures are not.
    enum Kind { KindPlace, KindChange, KindCancel, KindCheck, KindCount };
    struct Tally {
        std::vector<Order> orders;
        int nRequests = 0;
        int nRefused = 0;
        // Requests whose outcome no reply told: the connection failed.
        int nUnknown = 0;
        int nUnknownPlaces = 0;
        std::vector<double> takenMs[KindCount];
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
    // Of the requests of that kind that were taken, in milliseconds.
    CBrokerSimLoadFigures Figures(Kind kind) const;

    // What the store kept and the clients were not told, or were told and
    // it lacks: orders lost or numbered twice, answers taken twice, fills
    // twice, holdings that are not the sum of the fills. Empty when none;
    // *pFilledShares the shares the kept fills bought.
    std::vector<std::string> Check(CBrokerSim& restored, long long* pFilledShares) const;

private:
    void RunClient(int nClient);
    // One request of the client's cycle: a resting order, its change, its
    // cancellation, a market order that fills; or a check, for the floor.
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
    CBrokerSimLoadFigures figures[CBrokerSimLoad::KindCount];
    std::vector<std::string> faults;
};

// A limit of SYMBOL that rests at the market's clock PSZCLOCK (as --clock
// takes it): the day's lowest. Empty when the symbol has no day limits.
std::string BrokerSimRestingPrice(const std::string& symbol, const char* pszClock);

// Makes FOLDER the program folder (ZUL_HOME) for the connector's keys, keeps
// the market's zone as the terminal does (the connector stamps its token in
// it) and starts the service program (build/bin/brokersim) on a store in it,
// its market in session, runs PLAN against it through the connector's
// GATEWAY, killing it with -9 and starting it again on its port and store
// nKills times spread over the load, stops it and holds the clients' tallies
// against the store. False, with the reason in *pError, when the service
// does not start or its store does not read.
bool RunBrokerSimLoad(ITSGateway* pGateway, CBrokerSimLoadPlan plan, const std::string& folder, int nKills,
    CBrokerSimLoadRun* pRun, std::string* pError);
