/*
 * Plays the brokerage's web service on loopback. Both fronts hand their requests to Exchange,
 * which finds the route, decodes and records the request, checks its access, picks a reply, queues
 * the changed state for the store and renders the answer once that state is kept. Scripted replies
 * go before the pages' own answers. The book, the desks and the ledger work on one market, and
 * m_mutex guards them together with the scripts and the request record. With a store, SetStore
 * comes before KeepTimeForward, which uses the day and time it read.
 */
#include "brokersim/BrokerSim.h"

#include "brokersim/BrokerSimHomePage.h"
#include "brokersim/BrokerSimRefusals.h"
#include "brokersim/BrokerSimRestore.h"
#include "brokersim/BrokerSimServicePages.h"
#include "brokersim/BrokerSimState.h"
#include "brokersim/BrokerSimText.h"

#include <zlib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace {

const char* const kAccountPart = kBrokerSimAccountPart;
const char* const kOrderPart = kBrokerSimOrderPart;
const char* const kFillPart = kBrokerSimFillPart;

// Pads with zeros on the left so that part names sort in number order: "42" becomes "0000000042".
// A longer number stays whole, and the min keeps the subtraction from wrapping below zero.
std::string TenDigits(const std::string& number)
{
    return std::string(10 - std::min<size_t>(10, number.size()), '0') + number;
}

// share/brokersim/files of the install the program runs from.
std::string DefaultFilesFolder()
{
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return "share/brokersim/files";
    // readlink writes no ending zero, so the text is taken by its length. A program at
    // /opt/sim/bin/brokersim gives /opt/sim/bin/../share/brokersim/files.
    std::string folder(path, static_cast<size_t>(length));
    folder.erase(folder.rfind('/'));
    return folder + "/../share/brokersim/files";
}

// The fixture files some pages answer from, beside the downloader's.
std::string DefaultPagesFolder()
{
    std::string folder = DefaultFilesFolder();
    // Swaps the last folder name, so the pages folder follows wherever the files folder is found.
    return folder.substr(0, folder.rfind('/')) + "/pages";
}

// A number without a phrase of its own gets a filler, since HTTP clients act on the number.
const char* Reason(int nStatus)
{
    switch (nStatus) {
    case 200:
        return "OK";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Makes a gzip stream in one of two ways: with zeros above 0 it ignores bytes and compresses that
// many zero bytes, otherwise it compresses bytes. The zeros are fed from one 64 KiB chunk, so a
// huge body never stands in memory unpacked. If zlib does not start, the result is empty.
std::string Deflate(const std::string& bytes, size_t zeros)
{
    z_stream stream {};
    // 15 is the largest window; the added 16 asks zlib for a gzip header and trailer in place of
    // its own.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::string();
    std::string out;
    std::string zeroChunk(zeros > 0 ? 65536 : 0, '\0');
    char buffer[65536];
    auto pump = [&](const char* data, size_t size, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream.avail_in = static_cast<uInt>(size);
        // A full output buffer may mean that more is waiting, so deflate is called until it leaves
        // room. Stopping earlier would lose the tail of the stream.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof(buffer);
            deflate(&stream, flush);
            out.append(buffer, sizeof(buffer) - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    if (zeros > 0) {
        for (size_t left = zeros; left > 0;) {
            size_t piece = std::min(left, zeroChunk.size());
            pump(zeroChunk.data(), piece, Z_NO_FLUSH);
            left -= piece;
        }
        // The zeros went in without a finish, so an empty last call writes out what is pending and
        // the gzip trailer.
        pump(nullptr, 0, Z_FINISH);
    } else {
        pump(bytes.data(), bytes.size(), Z_FINISH);
    }
    deflateEnd(&stream);
    return out;
}

// Today's date and the minute plus the second, as the connector keys a request.
void ClockKey(int* pDate, int* pIndex)
{
    // 5 January 2026 at 14:35:20 gives 20260105 and 55. Different times can share an index:
    // 14:36:19 gives 55 too.
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    *pDate = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    *pIndex = local.tm_min + local.tm_sec;
}

} // namespace

// Members are built in the order the class declares them, not in the order of this list.
// m_desk.DayRule() is called here, so m_desk has to be declared before m_hkDesk.
CBrokerSim::CBrokerSim(const CBrokerSimLimits& limits)
    : m_limits(limits), m_front(limits), m_pagesFront(limits), m_book(m_market), m_desk(m_market, m_book),
      m_condDesk(m_market, m_desk), m_ledger(m_market, m_book), m_hkDesk(m_market, m_book, m_desk.DayRule()), m_fixturePages(DefaultPagesFolder()), m_files(DefaultFilesFolder()),
      m_htmlPages(m_market)
{
    // The desk gets at the ledger's figure through a callback, as neither is handed the other. It
    // captures this, so the object has to stay where it was built.
    m_desk.SetAvailableMargin([this](const std::string& account) { return m_ledger.Available(account); });
}

// The fronts' handlers call Exchange on this object, so they are stopped before its members are
// destroyed.
CBrokerSim::~CBrokerSim()
{
    Stop();
}

// With TlsOff the front gets a null context and m_tls is left alone. A front that fails to start
// is stopped again before false is returned.
bool CBrokerSim::Start(Tls tls, int nPort)
{
    if (tls != TlsOff && !m_tls.Create(tls == TlsSelfSigned))
        return false;
    if (!m_front.Start(tls != TlsOff ? m_tls.GetContext() : nullptr,
            [this](CBrokerSimRequest& request) { return Exchange(request); }, nPort)) {
        Stop();
        return false;
    }
    return true;
}

// A second front with a certificate of its own but the same Exchange, so its requests meet the
// same accounts, scripts and record as those of the first.
bool CBrokerSim::StartTlsPages(int nPort)
{
    return m_pagesTls.Create(false)
        && m_pagesFront.Start(m_pagesTls.GetContext(), [this](CBrokerSimRequest& request) { return Exchange(request); },
            nPort);
}

bool CBrokerSim::WriteTlsPagesCaPem(const std::string& path) const
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << m_pagesTls.GetCaPem();
    // A file that could not be opened leaves the stream failed, which turns into false here.
    return static_cast<bool>(file);
}

// Called by a failed Start as well as by the destructor, so it can run twice, and for a front that
// was not started.
void CBrokerSim::Stop()
{
    m_pagesFront.Stop();
    m_front.Stop();
}

std::string CBrokerSim::GetBaseUrl() const
{
    // The scheme is read from the CA text: an empty one is taken as plain HTTP.
    return std::string(GetCaPem().empty() ? "http" : "https") + "://127.0.0.1:" + std::to_string(GetPort()) + "/ts/";
}

bool CBrokerSim::WriteCaPem(const std::string& path) const
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << GetCaPem();
    return static_cast<bool>(file);
}

// A standing reply answers each request for the page until it is replaced or cleared. The page is
// also added to the routes, so a name the service has no page for can be scripted.
void CBrokerSim::SetReply(const std::string& page, const CBrokerSimReply& reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes.AddScripted(page);
    m_standing[page] = reply;
}

// Queued replies are used once each, in order, ahead of a standing one. With two queued and one
// standing, the third request is the first to get the standing reply.
void CBrokerSim::QueueReply(const std::string& page, const CBrokerSimReply& reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes.AddScripted(page);
    m_queued[page].push_back(reply);
}

// The routes keep the scripted names. A page known only by its script is then still found by
// Exchange, and gets its 404 from PickReply.
void CBrokerSim::ClearReplies()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_standing.clear();
    m_queued.clear();
}

// Decode and Render derive their keys under this same lock, so no request sees half a key table.
void CBrokerSim::SetKeyLines(const std::vector<std::string>& lines)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_crypto.SetKeyLines(lines);
}

// Each secret turns on one step of Decode: with an empty GUID the u4 field is not decrypted, and
// with an empty salt t1 is not compared.
void CBrokerSim::SetAccountSecrets(const std::string& passwordGuid, const std::string& tokenSalt)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strPasswordGuid = passwordGuid;
    m_strTokenSalt = tokenSalt;
}

// PickReply uses the key to read the account out of a launch link's query.
void CBrokerSim::SetLaunchKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strLaunchKey = key;
}

void CBrokerSim::SetAccountBinding(bool bOn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_access.SetOn(bOn);
}

void CBrokerSim::SetTradingChecks(bool bOn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_desk.SetTradingChecks(bOn);
}

std::vector<CBrokerSimCondDesk::Order> CBrokerSim::GetConditionalOrders(const std::string& account) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_condDesk.GetOrders(account);
}

std::vector<CBrokerSimLedger::Withdrawal> CBrokerSim::GetWithdrawals(const std::string& account) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ledger.GetWithdrawals(account);
}

std::vector<CBrokerSimOrderDesk::Order> CBrokerSim::GetDeskOrders(const std::string& account) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_desk.GetOrders(account);
}

std::vector<CBrokerSimHKDesk::Order> CBrokerSim::GetHKOrders(const std::string& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hkDesk.GetOrders(account);
}

// Hands out a copy, so the caller can go through it while new requests are being recorded.
std::vector<CBrokerSimRequest> CBrokerSim::GetRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<CBrokerSimRequest>(m_requests.begin(), m_requests.end());
}

// Counts what the record holds now, not what has ever arrived: Record drops the oldest and
// ClearRequests drops them all.
size_t CBrokerSim::GetRequestCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

CBrokerSimRequest CBrokerSim::GetLastRequest() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.empty() ? CBrokerSimRequest() : m_requests.back();
}

// Returns true once the record holds count requests, or false at the timeout. Requests no longer
// held do not count, so count has to stay within the history limit, and a test that clears the
// record starts again from zero.
bool CBrokerSim::WaitForRequests(size_t count, int nTimeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_arrived.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [&] { return m_requests.size() >= count; });
}

void CBrokerSim::ClearRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
    // The byte total goes back with the list; a stale one would make Record drop new requests too
    // early.
    m_nRecordBytes = 0;
}

// Appends the request and trims the oldest. The caller holds m_mutex. The request should have been
// through Decode, which masks the password field that would otherwise be kept here.
void CBrokerSim::Record(const CBrokerSimRequest& request)
{
    m_requests.push_back(request);
    if (BrokerSimRequestBytes(request) > m_limits.nHistoryBytes) {
        // Swapped out: a string assigned an empty one keeps its room, and
        // every post too big for the record would keep its bodies in it.
        CBrokerSimRequest& kept = m_requests.back();
        std::string().swap(kept.strRawBody);
        std::string().swap(kept.strBody);
        BrokerSimPairs().swap(kept.form);
        kept.bBodiesDropped = true;
    }
    // Counted after the bodies may have been dropped, so that the sum matches what is taken off
    // again when the entry leaves.
    m_nRecordBytes += BrokerSimRequestBytes(m_requests.back());
    // The newest request stays whatever its size. With a limit of 3 requests, the fourth pushes
    // out the first.
    while (m_requests.size() > 1
        && (m_requests.size() > m_limits.nHistoryRequests || m_nRecordBytes > m_limits.nHistoryBytes)) {
        m_nRecordBytes -= BrokerSimRequestBytes(m_requests.front());
        m_requests.pop_front();
    }
}

// Finds a port where a connection is refused. The zeroed address asks for port 0, so the system
// picks a free one; the socket is closed without ever listening. Nothing holds the port
// afterwards, so another program could take it. 0 means that no port was found.
int CBrokerSim::ReserveDeadPort()
{
    int nSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int nPort = 0;
    if (bind(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && getsockname(nSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        nPort = ntohs(address.sin_port);
    close(nSocket);
    return nPort;
}

// Gives a small body that unpacks to count zero bytes. A count of 0 gives the valid stream of an
// empty text.
std::string CBrokerSim::GzipOfZeros(size_t count)
{
    return Deflate(std::string(), count);
}

std::string CBrokerSim::Gzip(const std::string& bytes)
{
    return Deflate(bytes, 0);
}

CBrokerSimWire CBrokerSim::Exchange(CBrokerSimRequest& request)
{
    CBrokerSimRoutes::Route route;
    const CBrokerSimRoutes::Outcome outcome = m_routes.Find(request.strPath, &route);
    request.strPage = route.strPage;
    std::string password;
    std::vector<std::string> salts;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Numbered and recorded under one lock, so the record stands in nSeq order, and PickReply
        // can find this request again by its number.
        request.nSeq = m_nNextSeq++;
        // Decode goes before Record: it takes out the password and leaves a mask in its place, and
        // only the masked request is kept.
        Decode(&request, route.proof, &password);
        Record(request);
        salts = m_access.SaltsToCheck(request, route.proof);
    }
    // Waiters are woken for each request, also one that is refused or has no page, since it is in
    // the record by now.
    m_arrived.notify_all();
    if (outcome != CBrokerSimRoutes::Found) {
        CBrokerSimReply missing = CBrokerSimReply::Status(outcome == CBrokerSimRoutes::BadPath ? 400 : 404);
        missing.strContentType = "text/plain";
        missing.strBody = "no such page";
        return Render(request, missing);
    }
    // Downloads are answered here, ahead of the access check and without touching the accounts or
    // the store.
    if (route.part == CBrokerSimRoutes::PartFiles)
        return m_files.Answer(request);
    // The digests are worked out between the two locks, so that hashing a password does not hold
    // up other requests.
    const CBrokerSimAccess::Digests digests = CBrokerSimAccess::DigestsUnder(salts, password);

    CBrokerSimReply reply;
    uint64_t nTicket = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A broken store takes nothing more: what a request moved would be
        // shown, then lost at the next start.
        if (m_store.IsBroken()) {
            reply = Unkept();
        } else if (std::string refusal = m_access.Check(request, route.proof, password, digests); !refusal.empty()) {
            reply = Refusal(refusal);
        } else if (BrokerSimHoldsControl(request.Field("u0"))) {
            // The accounts name what the store keeps: a control character would go in with them.
            reply = Refusal("E21");
        } else {
            reply = PickReply(request, route);
            // Saved under the same lock as the answer, so the queued state is the one this answer
            // tells of. A ticket of 0 means there is nothing to wait for.
            nTicket = Keep();
        }
    }
    std::fill(password.begin(), password.end(), '\0');
    // The answer waits until what it told is kept; the service goes on meanwhile.
    if (nTicket != 0 && !m_store.WaitKept(nTicket, m_limits.nSaveDeadlineMs)) {
        std::fprintf(stderr, "brokersim: the state could not be kept; every request is refused until a restart\n");
        // The wait ran without the lock. It is taken again because the refusal reads the market's
        // time.
        std::lock_guard<std::mutex> lock(m_mutex);
        reply = Unkept();
    }
    // Render locks m_mutex itself when it encrypts, so it has to be called with the lock released.
    return Render(request, reply);
}

// Loads a kept state in steps: the shared state document, then the passwords, then the accounts
// and orders that stand in parts of their own. On false pError tells why, and what was loaded up
// to then stays in place.
bool CBrokerSim::SetStore(const std::string& path, std::string* pError)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CBrokerSimRestore restore;
    if (!m_store.Open(path, pError) || !restore.Read(m_store, pError))
        return false;
    const std::string& text = restore.GetState();
    // A new store has no state text, so the book and the desks keep the state they were built
    // with.
    if (!text.empty()) {
        pugi::xml_document doc;
        if (!doc.load_buffer(text.data(), text.size())) {
            *pError = "the kept state does not read";
            return false;
        }
        // A store of one document holds the accounts in it; one of parts, in a
        // part each.
        pugi::xml_node state = doc.child("State");
        // Both are held for KeepTimeForward. A missing attribute reads as 0.
        m_nStoreReached = state.attribute("Reached").as_llong();
        m_nStoreDay = state.attribute("Day").as_int();
        m_book.Load(state.child("Book"));
        m_desk.Load(state.child("Desk"));
        m_condDesk.Load(state.child("CondDesk"));
        m_ledger.Load(state.child("Ledger"));
        m_hkDesk.Load(state.child("HKDesk"));
        // A store of one document is written again in parts at the first save.
        m_bKeepAll = state.child("Book").child("Account") || state.child("Book").child("HKAccount")
            || state.child("Desk").child("Order");
    }
    if (!m_access.Load(m_store.Load(CBrokerSimAccess::kStorePart))) {
        *pError = "the kept passwords do not read";
        return false;
    }
    return restore.AddTo(m_book, m_desk, pError);
}

// Stops a start whose trading day lies before the store's last one; the same day or a later one
// passes. The market then resumes from the time the store had reached. It relies on the values
// SetStore read.
bool CBrokerSim::KeepTimeForward(std::string* pError)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nStoreDay > m_market.TradingDay()) {
        *pError = "the clock's trading day " + std::to_string(m_market.TradingDay()) + " is before the store's last, "
            + std::to_string(m_nStoreDay) + "; `make run RESET=1` starts afresh with a new store";
        return false;
    }
    m_market.ResumeAt(m_nStoreReached);
    return true;
}

// The accounts and orders the request looked at or moved are written again;
// the others stand as they were, so that an answer does not wait for the
// whole service's state.
uint64_t CBrokerSim::Keep()
{
    // Without a store the 0 tells Exchange not to wait.
    if (!m_store.IsOpen())
        return 0;
    std::map<std::string, std::string> parts;
    pugi::xml_document doc;
    pugi::xml_node state = doc.append_child("State");
    // Time and day go in at each save, even when no account moved, so a restart knows how far the
    // market had come.
    state.append_attribute("Reached") = static_cast<long long>(m_market.Now());
    state.append_attribute("Day") = static_cast<int>(m_market.TradingDay());
    // Of the order desk only the numbering goes into the shared document, its orders being parts
    // of their own below. The conditional desk, the ledger and the Hong Kong desk are written
    // whole.
    m_desk.SaveNumbering(state.append_child("Desk"));
    m_condDesk.Save(state.append_child("CondDesk"));
    m_ledger.Save(state.append_child("Ledger"));
    m_hkDesk.Save(state.append_child("HKDesk"));
    parts["state"] = BrokerSimDocText(doc);
    if (std::string access; m_access.TakeChanged(&access))
        parts[CBrokerSimAccess::kStorePart] = std::move(access);
    // TakeTouched names the accounts to write. With m_bKeepAll set, after a store of one document
    // was loaded, the flag asks for all of them once.
    for (const std::string& account : m_book.TakeTouched(m_bKeepAll)) {
        pugi::xml_document accountDoc;
        m_book.Save(accountDoc.append_child("Account").append_child("Book"), account);
        // An account's book is one part and each fill another: fill 42 goes under the fill prefix,
        // the account, a slash and 0000000042. A new fill thus adds a part and leaves the earlier
        // ones alone.
        parts[kAccountPart + account] = BrokerSimDocText(accountDoc);
        for (auto& fill : m_book.TakeFills(account, m_bKeepAll))
            parts[kFillPart + account + "/" + TenDigits(std::to_string(fill.first))] = std::move(fill.second);
    }
    for (const auto& order : m_desk.TakeTouched(m_bKeepAll)) {
        pugi::xml_document orderDoc;
        // An order whose Save gives false gets no part in this round.
        if (m_desk.Save(orderDoc.append_child("Desk"), order.first, order.second))
            parts[kOrderPart + order.first + "/" + TenDigits(order.second)] = BrokerSimDocText(orderDoc);
    }
    // The store tries a failed save again with the next ones.
    m_bKeepAll = false;
    // This only hands the parts over. The waiting is done by Exchange after it has released
    // m_mutex, so other requests can go on.
    return m_store.Queue(std::move(parts));
}

// A refusal is a result document like the pages' own answers, with an Error element holding the
// code and its text.
CBrokerSimReply CBrokerSim::Refusal(const std::string& code) const
{
    return CBrokerSimReply::Xml(BrokerSimResultHead(m_market.LocalTime(kBrokerSimServerTime)) + "<Error"
        + BrokerSimAttribute("Code", code) + BrokerSimAttribute("Msg", BrokerSimRefusalText(code)) + " /></Result>");
}

CBrokerSimReply CBrokerSim::Unkept() const
{
    return Refusal("E500");
}

// Chooses the answer with m_mutex held. The order is a queued reply, a standing one, the home
// page, a service page, an HTML page, and last the trade pages. The desks are moved on before any
// of this, so a scripted reply does not hold back fills.
CBrokerSimReply CBrokerSim::PickReply(const CBrokerSimRequest& request, const CBrokerSimRoutes::Route& route)
{
    const std::string& page = request.strPage;
    // Resting orders fill as the market moves, seen at each request.
    m_desk.FillResting();
    // Conditional orders are sent as the market reaches them, and fill on.
    m_condDesk.TriggerWaiting();
    m_hkDesk.FillWorking();
    auto queued = m_queued.find(page);
    if (queued != m_queued.end() && !queued->second.empty()) {
        CBrokerSimReply reply = queued->second.front();
        queued->second.pop_front();
        return reply;
    }
    auto standing = m_standing.find(page);
    if (standing != m_standing.end())
        return standing->second;
    if (route.part == CBrokerSimRoutes::PartHome) {
        CBrokerSimReply reply;
        reply.strBody = CBrokerSimHomePage::Answer(request);
        reply.strContentType = "text/html; charset=utf-8";
        reply.gzip = CBrokerSimReply::GzipNone;
        return reply;
    }
    // The service pages read the body the record keeps.
    auto recorded = std::find_if(m_requests.begin(), m_requests.end(),
        [&request](const CBrokerSimRequest& kept) { return kept.nSeq == request.nSeq; });
    // The lock was released after Record, so other requests may have pushed this one out of the
    // record by now; the request itself is read then. A service page that gives no answer falls
    // through to the 404 below.
    if (std::string body; route.part == CBrokerSimRoutes::PartService
        && CBrokerSimServicePages::Answer(recorded != m_requests.end() ? *recorded : request, body)) {
        CBrokerSimReply reply;
        reply.strBody = body;
        reply.strContentType = "text/html; charset=utf-8";
        reply.gzip = CBrokerSimReply::GzipNone;
        return reply;
    }
    if (route.part == CBrokerSimRoutes::PartHtml) {
        // The query keeps its question mark for the page's name, while LaunchAccount gets it
        // without: "?a=1" is passed on as "a=1".
        const size_t nQuery = request.strPath.find('?');
        const std::string query = nQuery == std::string::npos ? std::string() : request.strPath.substr(nQuery);
        // An account page answers for the account its request proved.
        std::string account;
        if (route.proof == CBrokerSimRoutes::ProofAccount)
            account = request.Field("u0");
        else if (route.proof == CBrokerSimRoutes::ProofLaunch)
            CBrokerSimServicePages::LaunchAccount(query.empty() ? query : query.substr(1), m_strLaunchKey, &account);
        CBrokerSimReply reply;
        // The account is still empty here for a page whose route asks neither for an account's
        // proof nor for a launch link.
        reply.nStatus = m_htmlPages.Answer(page + query, account, m_desk, reply.strBody) ? 200 : 404;
        reply.strContentType = "text/html; charset=utf-8";
        reply.gzip = CBrokerSimReply::GzipNone;
        return reply;
    }
    // Only the trade pages remain, which their desks answer by name; a
    // scripted page without its script is none.
    if (route.part != CBrokerSimRoutes::PartTrade) {
        CBrokerSimReply missing = CBrokerSimReply::Status(404);
        missing.strBody = "no such page: " + page;
        missing.strContentType = "text/plain";
        return missing;
    }
    // A bare empty result, sent without gzip.
    if (page == "check.aspx") {
        CBrokerSimReply reply = CBrokerSimReply::Xml("<Result />");
        reply.gzip = CBrokerSimReply::GzipNone;
        return reply;
    }
    // A login gets this far only when the access check in Exchange had nothing against it, so the
    // answer is simply code 0.
    if (page == CBrokerSimAccess::kLoginPage)
        return CBrokerSimReply::Xml(BrokerSimResultHead(m_market.LocalTime(kBrokerSimServerTime))
            + "<Data" + BrokerSimAttribute("Code", "0") + " /></Result>");
    // From here the page name decides: the first part that says it serves the page answers.
    if (CBrokerSimOrderDesk::Serves(page))
        return CBrokerSimReply::Xml(m_desk.Answer(request));
    if (CBrokerSimBook::Serves(page))
        return CBrokerSimReply::Xml(m_book.Answer(request));
    if (CBrokerSimCondDesk::Serves(page))
        return CBrokerSimReply::Xml(m_condDesk.Answer(request));
    if (CBrokerSimLedger::Serves(page))
        return CBrokerSimReply::Xml(m_ledger.Answer(request));
    if (CBrokerSimHKDesk::Serves(page))
        return CBrokerSimReply::Xml(m_hkDesk.Answer(request));
    // These two queries are built by the order desk but stand outside its Serves, so they are
    // matched by name and given just the account.
    if (page == "eQueryTrade.aspx")
        return CBrokerSimReply::Xml(m_desk.TradeQueryPage(request.Field("u0")));
    if (page == "efQueryTrade.aspx")
        return CBrokerSimReply::Xml(m_desk.FutTradeQueryPage(request.Field("u0")));
    if (CBrokerSimBook::ServesHistory(page))
        return CBrokerSimReply::Xml(m_book.AnswerHistory(request));
    if (CBrokerSimFixturePages::Serves(page)) {
        std::string answer;
        // On success answer holds the document, otherwise the text that goes out with the 404.
        if (m_fixturePages.Answer(request, m_market.LocalTime(kBrokerSimServerTime), answer))
            return CBrokerSimReply::Xml(answer);
        CBrokerSimReply missing = CBrokerSimReply::Status(404);
        missing.strBody = answer;
        missing.strContentType = "text/plain";
        return missing;
    }
    CBrokerSimReply reply = CBrokerSimReply::Status(404);
    reply.strBody = "no such page: " + page;
    reply.strContentType = "text/plain";
    return reply;
}

// Turns the raw request into fields, with m_mutex held by the caller: decrypts the body, parses
// the form, takes out the password, masks it and checks the token. A step that fails leaves a flag
// or an empty value, and the request still goes on to be recorded.
void CBrokerSim::Decode(CBrokerSimRequest* pRequest, CBrokerSimRoutes::Proof proof, std::string* pPassword) const
{
    pRequest->bEncrypted = pRequest->Header("X-YQ-EncMethod") == "M1";
    pRequest->strBody = pRequest->strRawBody;
    if (pRequest->bEncrypted) {
        int nDate = 0;
        int nIndex = 0;
        std::string key;
        if (CBrokerSimCrypto::ParseKeyHeader(pRequest->Header("X-YQ-EncKey"), &nDate, &nIndex)
            && m_crypto.DeriveKeyFromNumbers(nDate, nIndex, &key)) {
            pRequest->strBody = CBrokerSimCrypto::DecryptRaw(key, pRequest->strRawBody);
        } else {
            // Without a key the body is emptied, so no cipher bytes are parsed as fields.
            pRequest->strBody.clear();
            pRequest->bDecryptFailed = true;
        }
    }
    const size_t nQuery = pRequest->strPath.find('?');
    // For a GET on a page with account or login proof the fields stand in the query. A launch
    // link's query is left alone here, as PickReply reads it later.
    const bool bQueryFields = pRequest->strMethod == "GET" && nQuery != std::string::npos
        && (proof == CBrokerSimRoutes::ProofAccount || proof == CBrokerSimRoutes::ProofLogin);
    pRequest->form = BrokerSimParseForm(bQueryFields ? pRequest->strPath.substr(nQuery + 1) : pRequest->strBody);

    std::string passwordKey;
    std::string cipher;
    if (!m_strPasswordGuid.empty() && pRequest->HasField("u4")
        && CBrokerSimCrypto::DeriveKeyText(m_strPasswordGuid, &passwordKey)
        && CBrokerSimCrypto::Unbase64(pRequest->Field("u4"), &cipher)) {
        // The digest is taken from whatever the cipher decrypts to, while the password is handed
        // out only if encrypting it again gives the same cipher.
        std::string plain = CBrokerSimCrypto::DecryptRaw(passwordKey, cipher);
        pRequest->strPasswordDigest = CBrokerSimCrypto::PasswordDigest(plain);
        // A password's cipher is its text and one zero byte, nothing more.
        if (CBrokerSimCrypto::EncryptRaw(passwordKey, plain) == cipher)
            pPassword->swap(plain);
        // After a swap this holds the caller's old string; without one it holds the text that did
        // not match, which is overwritten.
        std::fill(plain.begin(), plain.end(), '\0');
    }
    // The field was read above, so it can now be masked wherever it stands in clear: the form, the
    // body, and the path of a GET. A body of u0=1&u4=abc becomes u0=1&u4=***.
    if (pRequest->HasField("u4")) {
        const char kMasked[] = "***";
        for (auto& field : pRequest->form)
            if (field.first == "u4")
                field.second = kMasked;
        pRequest->strBody = BrokerSimReplaceField(pRequest->strBody, "u4", kMasked);
        // An encrypted raw body is left as it arrived, since the field does not stand in clear
        // there.
        if (!pRequest->bEncrypted)
            pRequest->strRawBody = pRequest->strBody;
        if (bQueryFields)
            pRequest->strPath = pRequest->strPath.substr(0, nQuery + 1)
                + BrokerSimReplaceField(pRequest->strPath.substr(nQuery + 1), "u4", kMasked);
    }
    // The token is the first 16 of the 28 base64 characters that a SHA-1 of u0, t0 and the salt
    // gives. Only the flag is set here; nothing is refused.
    if (!m_strTokenSalt.empty() && pRequest->HasField("t1")) {
        std::string expected
            = CBrokerSimCrypto::Sha1Base64(pRequest->Field("u0") + pRequest->Field("t0") + m_strTokenSalt).substr(0, 16);
        pRequest->bTokenValid = pRequest->Field("t1") == expected;
    }
}

// Builds the bytes to send: encrypts first, then packs, then counts. A client undoes the steps the
// other way round. Must not be called with m_mutex held, as an encrypted reply locks it.
CBrokerSimWire CBrokerSim::Render(const CBrokerSimRequest& request, const CBrokerSimReply& reply) const
{
    BrokerSimPairs headers;
    if (!reply.strContentType.empty())
        headers.emplace_back("Content-Type", reply.strContentType);
    std::string body = reply.strBody;
    if (reply.bEncrypt) {
        int nDate = reply.nKeyDate;
        int nIndex = reply.nKeyIndex;
        // Key numbers set in the reply come first, then those of the request, so that an encrypted
        // request is answered under its own key; the clock is the last choice.
        if (nDate < 0 || nIndex < 0) {
            if (!request.bEncrypted
                || !CBrokerSimCrypto::ParseKeyHeader(request.Header("X-YQ-EncKey"), &nDate, &nIndex))
                ClockKey(&nDate, &nIndex);
        }
        std::string key;
        bool bKeyed;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            bKeyed = m_crypto.DeriveKeyFromNumbers(nDate, nIndex, &key);
        }
        if (bKeyed)
            body = CBrokerSimCrypto::EncryptRaw(key, body);
        headers.emplace_back(reply.strEncMethodHeader, reply.strEncMethodValue);
        // Unless the reply sets its own text, the header names the key by its numbers, as in
        // 20260105-55.
        headers.emplace_back(reply.strEncKeyHeader,
            reply.strEncKeyValue.empty() ? std::to_string(nDate) + "-" + std::to_string(nIndex) : reply.strEncKeyValue);
    }
    if (reply.gzip != CBrokerSimReply::GzipNone) {
        body = Gzip(body);
        // 18 is a 10-byte gzip header plus an 8-byte trailer, so only a body with data between
        // them is damaged. Of 30 bytes, those at 10 to 21 are changed and the last 4 cut, leaving
        // 26.
        if (reply.gzip == CBrokerSimReply::GzipCorrupt && body.size() > 18) {
            // A damaged stream that also ends early: no inflater may take it.
            for (size_t i = 10; i < body.size() - 8; ++i)
                body[i] = static_cast<char>(body[i] ^ 0x5A);
            body.resize(body.size() - 4);
        }
        // With an empty header name the body goes out packed but unannounced.
        if (!reply.strEncodingHeader.empty())
            headers.emplace_back(reply.strEncodingHeader, reply.strEncodingValue);
    }
    headers.insert(headers.end(), reply.extraHeaders.begin(), reply.extraHeaders.end());
    // Counted last, over the body as encrypted, packed or damaged above.
    headers.emplace_back("Content-Length", std::to_string(body.size()));

    CBrokerSimWire wire;
    wire.strHead = "HTTP/1.1 " + std::to_string(reply.nStatus) + " " + Reason(reply.nStatus) + "\r\n";
    for (const auto& header : headers)
        wire.strHead += header.first + ": " + header.second + "\r\n";
    wire.strHead += "\r\n";
    wire.strBody = std::move(body);
    // The fault only travels along with the answer; head and body are complete here.
    wire.fault = reply.fault;
    wire.nFaultBytes = reply.nFaultBytes;
    wire.nFaultMs = reply.nFaultMs;
    return wire;
}
