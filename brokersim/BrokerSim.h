// The brokerage test service: the connector's web trading pages on
// 127.0.0.1, with scripted replies per page, a record of the latest requests,
// gzip and M1 both ways, faults and TLS, and the files the terminal's
// downloader fetches. Tests run it in-process; build/bin/brokersim runs it by
// hand.
//
// The listening side (CBrokerSimFront) keeps each request's raw bytes and
// hands each request to the pages on its connection's thread.
#pragma once

#include "brokersim/BrokerSimAccess.h"
#include "brokersim/BrokerSimBook.h"
#include "brokersim/BrokerSimCondDesk.h"
#include "brokersim/BrokerSimCrypto.h"
#include "brokersim/BrokerSimFiles.h"
#include "brokersim/BrokerSimFixturePages.h"
#include "brokersim/BrokerSimFront.h"
#include "brokersim/BrokerSimHKDesk.h"
#include "brokersim/BrokerSimHtmlPages.h"
#include "brokersim/BrokerSimLedger.h"
#include "brokersim/BrokerSimLimits.h"
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimOrderDesk.h"
#include "brokersim/BrokerSimReply.h"
#include "brokersim/BrokerSimRequest.h"
#include "brokersim/BrokerSimRoutes.h"
#include "brokersim/BrokerSimStore.h"
#include "brokersim/BrokerSimTls.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class CBrokerSim {
public:
    enum Tls { TlsOff, TlsTrusted, TlsSelfSigned };

    explicit CBrokerSim(const CBrokerSimLimits& limits = CBrokerSimLimits());
    ~CBrokerSim();
    CBrokerSim(const CBrokerSim&) = delete;
    CBrokerSim& operator=(const CBrokerSim&) = delete;

    // nPort 0 takes a port of the system's choice.
    bool Start(Tls tls = TlsOff, int nPort = 0);
    void Stop();

    int GetPort() const { return m_front.GetPort(); }
    // "http://127.0.0.1:<port>/ts/" (https with TLS): the connector appends the page.
    std::string GetBaseUrl() const;
    // The CA that signed the server's certificate (TlsTrusted), as PEM text.
    const std::string& GetCaPem() const { return m_tls.GetCaPem(); }
    bool WriteCaPem(const std::string& path) const;
    // A second door to the same service, over TLS, for the web pages that
    // take a password only over https: a CA made for this run signs its
    // certificate for 127.0.0.1. The first door stays as it is. nPort 0
    // takes a port of the system's choice.
    bool StartTlsPages(int nPort = 0);
    int GetTlsPagesPort() const { return m_pagesFront.GetPort(); }
    bool WriteTlsPagesCaPem(const std::string& path) const;

    // Replies by exact page name ("eOrder.aspx"): queued ones first, one per
    // request, then the standing one; a page the route table does not name
    // answers at /ts/ and /html/ (CBrokerSimRoutes). A page with neither answers 404, except
    // check.aspx, which answers an empty result, the order pages, which
    // the order desk answers, the conditional-order pages, which its own
    // desk answers, the positions and history pages, which the book
    // answers, the futures account's money pages, which the ledger
    // answers, and the fixture pages of share/brokersim/pages.
    void SetReply(const std::string& page, const CBrokerSimReply& reply);
    void QueueReply(const std::string& page, const CBrokerSimReply& reply);
    void ClearReplies();

    // GET /files/<name>, from share/brokersim/files beside the program
    // unless a folder is set.
    CBrokerSimFiles& Files() { return m_files; }

    // Key material shared with the connector (dummy values in tests).
    void SetKeyLines(const std::vector<std::string>& lines);
    void SetAccountSecrets(const std::string& passwordGuid, const std::string& tokenSalt);
    // The install's check key the terminal signs its launch values with
    // (Config/RequestCheck.key); without one no launch values hold.
    void SetLaunchKey(const std::string& key);

    // The account book the positions pages answer from.
    CBrokerSimBook& Book() { return m_book; }
    // The market the book is priced from and the desk fills against.
    CBrokerSimMarket& Market() { return m_market; }

    // Whether the service acts only for the accounts a request proves
    // (CBrokerSimAccess); off unless asked.
    void SetAccountBinding(bool bOn);

    // Whether the desk refuses limits outside the day's limits and cash
    // sells of shares not held, as a brokerage does; off unless asked.
    void SetTradingChecks(bool bOn);

    // The conditional orders kept for an account.
    std::vector<CBrokerSimCondDesk::Order> GetConditionalOrders(const std::string& account) const;
    // The futures account's withdrawal applications.
    std::vector<CBrokerSimLedger::Withdrawal> GetWithdrawals(const std::string& account) const;

    // Keeps the accounts, orders, fills and holdings in the SQLite file at
    // PATH, written before each answer, and takes back what it holds; false,
    // with the reason in *pError, when the file cannot be had or read.
    bool SetStore(const std::string& path, std::string* pError);
    // The day rule's time never runs back: with the clock set, a start on a
    // day the store has lived resumes where it left, a later one starts where
    // the clock says; false, with *pError naming the fresh start, for a clock
    // before the store's last trading day.
    bool KeepTimeForward(std::string* pError);
    // The store, to make its saves fail.
    CBrokerSimStore& Store() { return m_store; }
    // The orders the desk keeps for an account.
    std::vector<CBrokerSimOrderDesk::Order> GetDeskOrders(const std::string& account) const;
    std::vector<CBrokerSimHKDesk::Order> GetHKOrders(const std::string& account);

    // The record: the latest requests within the limits, oldest first.
    std::vector<CBrokerSimRequest> GetRequests() const;
    size_t GetRequestCount() const;
    // The last request; an empty one when none came.
    CBrokerSimRequest GetLastRequest() const;
    bool WaitForRequests(size_t count, int nTimeoutMs) const;
    void ClearRequests();

    // A loopback port that nothing listens on, for "connection refused".
    static int ReserveDeadPort();
    // gzip of count zero bytes, made in pieces: a small body that inflates big.
    static std::string GzipOfZeros(size_t count);
    static std::string Gzip(const std::string& bytes);

private:
    CBrokerSimWire Exchange(CBrokerSimRequest& request);
    CBrokerSimReply PickReply(const CBrokerSimRequest& request, const CBrokerSimRoutes::Route& route);
    // The result's error CODE with its text.
    CBrokerSimReply Refusal(const std::string& code) const;
    // The error a request gets when what it moved could not be kept.
    CBrokerSimReply Unkept() const;
    // Under m_mutex: what the request changed goes to the store's queue, if
    // any; the ticket to wait for, 0 without a store.
    uint64_t Keep();
    // *pPassword: the text u4 deciphers to when it is a password's cipher.
    // A GET's fields are its query's when it must prove an account.
    void Decode(CBrokerSimRequest* pRequest, CBrokerSimRoutes::Proof proof, std::string* pPassword) const;
    // Adds to the record and drops its oldest requests beyond the limits.
    void Record(const CBrokerSimRequest& request);
    CBrokerSimWire Render(const CBrokerSimRequest& request, const CBrokerSimReply& reply) const;

    const CBrokerSimLimits m_limits;
    CBrokerSimFront m_front;
    CBrokerSimTls m_tls;
    CBrokerSimFront m_pagesFront;
    CBrokerSimTls m_pagesTls;
    CBrokerSimCrypto m_crypto;
    std::string m_strPasswordGuid;
    std::string m_strTokenSalt;
    std::string m_strLaunchKey;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    int m_nNextSeq = 1;
    std::deque<CBrokerSimRequest> m_requests;
    size_t m_nRecordBytes = 0;
    std::map<std::string, CBrokerSimReply> m_standing;
    std::map<std::string, std::deque<CBrokerSimReply>> m_queued;
    CBrokerSimMarket m_market;
    CBrokerSimBook m_book;
    CBrokerSimOrderDesk m_desk;
    CBrokerSimCondDesk m_condDesk;
    CBrokerSimLedger m_ledger;
    CBrokerSimHKDesk m_hkDesk;
    CBrokerSimFixturePages m_fixturePages;
    CBrokerSimFiles m_files;
    CBrokerSimHtmlPages m_htmlPages;
    CBrokerSimStore m_store;
    CBrokerSimAccess m_access;
    CBrokerSimRoutes m_routes;
    // The first save after a store of one document was taken writes every
    // account and order in its part.
    bool m_bKeepAll = false;
    // Where the store's market had got to (UTC milliseconds) and its trading
    // day (yyyymmdd); 0 for a store that kept none.
    LONGLONG m_nStoreReached = 0;
    LONG m_nStoreDay = 0;
};
