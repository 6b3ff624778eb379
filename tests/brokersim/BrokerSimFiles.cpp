/*
 * Answers GET requests under one path prefix with the bytes of a regular file in a settable
 * folder, whole or from a requested offset on. A caller asks IsFileRequest first, since Answer
 * cuts the prefix off without testing for it. Answer builds the head and body and attaches the
 * fault last set, which it does not act on itself. One mutex guards the folder, fault, omitted
 * header and count, so settings can change between answers.
 */
#include "tests/brokersim/BrokerSimFiles.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {
const char kPrefix[] = "/files/";

std::string HttpDate(time_t t)
{
    tm parts {};
    gmtime_r(&t, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text;
}

// A reply without a body. Each line in extra must bring its own CRLF, as it is joined straight
// before Content-Length.
CBrokerSimWire Status(int nStatus, const char* pszReason, const std::string& extra = std::string())
{
    CBrokerSimWire wire;
    wire.strHead = "HTTP/1.1 " + std::to_string(nStatus) + " " + pszReason + "\r\n" + extra + "Content-Length: 0\r\n\r\n";
    return wire;
}

// "bytes=N-" or "bytes=N-M"; false for any other form.
bool ParseRange(const std::string& value, size_t* pnFirst)
{
    // Eight characters is the shortest form taken, as in "bytes=5-".
    if (value.compare(0, 6, "bytes=") != 0 || value.size() < 8)
        return false;
    size_t nDash = value.find('-', 6);
    // A dash right after the equals sign, as in "bytes=-500", gives no first offset and is
    // refused.
    if (nDash == std::string::npos || nDash == 6)
        return false;
    std::string first = value.substr(6, nDash - 6);
    if (first.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *pnFirst = static_cast<size_t>(std::stoull(first));
    return true;
}
}

CBrokerSimFiles::CBrokerSimFiles(const std::string& folder) : m_folder(folder) {}

bool CBrokerSimFiles::IsFileRequest(const CBrokerSimRequest& request)
{
    return request.strMethod == "GET" && request.strPath.compare(0, sizeof kPrefix - 1, kPrefix) == 0;
}

void CBrokerSimFiles::SetFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_folder = folder;
}

void CBrokerSimFiles::SetFault(CBrokerSimReply::Fault fault, int nFaultBytes, int nFaultMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fault = fault;
    m_nFaultBytes = nFaultBytes;
    m_nFaultMs = nFaultMs;
}

void CBrokerSimFiles::SetOmittedHeader(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_omitted = name;
}

int CBrokerSimFiles::GetAnswerCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nAnswers;
}

CBrokerSimWire CBrokerSimFiles::Answer(const CBrokerSimRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counted before any check, so a 404 or 416 counts too.
    ++m_nAnswers;
    // For "/files/a.bin?x=1" the query starts at 12, and 12 - 7 leaves the five characters
    // "a.bin".
    std::string name = BrokerSimUrlDecode(request.strPath.substr(sizeof kPrefix - 1, request.strPath.find('?')
        - (sizeof kPrefix - 1)));
    // Tested after decoding, so a separator that decoding yields is refused as well.
    if (name.empty() || name[0] == '.' || name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return Status(404, "Not Found");
    std::string path = m_folder + "/" + name;
    struct stat info {};
    std::ifstream file(path, std::ios::binary);
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !file)
        return Status(404, "Not Found");
    std::ostringstream content;
    content << file.rdbuf();
    std::string body = content.str();

    int nStatus = 200;
    std::string range;
    std::string rangeHeader = request.Header("Range");
    size_t nFirst = 0;
    // A range that does not parse is ignored, and the whole file goes out with 200.
    if (!rangeHeader.empty() && ParseRange(rangeHeader, &nFirst)) {
        // An offset equal to the size is already past the end. This also keeps size() - 1 below
        // from wrapping on an empty file.
        if (nFirst >= body.size())
            return Status(416, "Range Not Satisfiable", "Content-Range: bytes */" + std::to_string(body.size()) + "\r\n");
        nStatus = 206;
        // Built before the erase because it needs the full size: "bytes=4-" on ten bytes gives
        // "bytes 4-9/10", then a Content-Length of 6.
        range = "Content-Range: bytes " + std::to_string(nFirst) + "-" + std::to_string(body.size() - 1) + "/"
            + std::to_string(body.size()) + "\r\n";
        body.erase(0, nFirst);
    }
    BrokerSimPairs headers {
        {"Content-Type", "application/octet-stream"},
        {"Accept-Ranges", "bytes"},
        {"Last-Modified", HttpDate(info.st_mtime)},
        {"Content-Length", std::to_string(body.size())},
    };
    CBrokerSimWire wire;
    wire.strHead = "HTTP/1.1 " + std::to_string(nStatus) + (nStatus == 206 ? " Partial Content\r\n" : " OK\r\n") + range;
    for (const auto& header : headers) {
        // Names compare without regard to case. Content-Range is not in this list, so it cannot be
        // omitted.
        if (strcasecmp(header.first.c_str(), m_omitted.c_str()) != 0)
            wire.strHead += header.first + ": " + header.second + "\r\n";
    }
    wire.strHead += "\r\n";
    wire.strBody = std::move(body);
    // Reached only by 200 and 206 answers; the early returns carry no configured fault.
    wire.fault = m_fault;
    wire.nFaultBytes = m_nFaultBytes;
    wire.nFaultMs = m_nFaultMs;
    return wire;
}
