// CBrokerSimRoutes: the one table that routes every request of the test
// service. A request's path is percent-decoded and its dot segments resolved
// first; each row is one path, the part of the service that answers it and
// the proof it needs. A path in no row is no page (404), and nothing else
// reads a path's start or its last segment.
#pragma once

#include <mutex>
#include <set>
#include <string>

class CBrokerSimRoutes {
public:
    // Who answers a row.
    enum Part {
        PartTrade,    // the connector's and the query server's pages, by page name
        PartHome,     // the home page, which knows the user by its own headers
        PartService,  // the brokerage's pages of the trade menu, which check their own values
        PartHtml,     // the pages of the terminal's web views
        PartFiles,    // the files folder, by name
        PartScripted, // a page only a scripted reply answers
    };
    // What a request must prove to be answered.
    enum Proof {
        ProofNone,    // it acts for no account
        ProofAccount, // the accounts of u0, by their token or their held password
        ProofLogin,   // the accounts of u0, by their token and a password, which it holds
        ProofCookie,  // the account of the cookie its proven first request was given
        ProofLaunch,  // the account of the signed launch values
    };
    struct Route {
        // The page name the part answers: "eOrder.aspx", "/html/symbol/info.htm", a file's name.
        std::string strPage;
        Part part = PartScripted;
        Proof proof = ProofNone;
    };
    enum Outcome { Found, NoPage, BadPath };

    // The path of a request target (its query cut off) percent-decoded, with
    // its "." and ".." segments resolved and empty ones dropped; NoPage for one that is no
    // absolute path or climbs out of the root, BadPath for a control
    // character, which a reader of the name would stop at.
    static Outcome Normalise(const std::string& target, std::string* pPath);
    // The row of a request target.
    Outcome Find(const std::string& target, Route* pRoute) const;
    // A page a scripted reply answers: /ts/PAGE and /html/PAGE, where no row
    // of the table names them, with that reply, which acts for no account.
    void AddScripted(const std::string& page);

private:
    mutable std::mutex m_mutex;
    std::set<std::string> m_scripted;
};
