/*
 * Answers GET requests for files of one folder, whole or as a single byte range, and can spoil its
 * answers on demand with a fault or a left-out header. Answer checks the name, then the resolved
 * path, reads the whole file into memory and only then cuts the range out of it. One mutex guards
 * the folder, the fault settings and the count, and Answer holds it throughout, so requests are
 * served one at a time and a setting never changes in the middle of an answer.
 */
#include "brokersim/BrokerSimFiles.h"

#include <httplib.h>

#include <limits.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {

std::string HttpDate(time_t t)
{
    tm parts {};
    gmtime_r(&t, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text;
}

// EXTRA is whole header lines, each with its own line end, since it is put straight before
// Content-Length.
CBrokerSimWire Status(int nStatus, const char* pszReason, const std::string& extra = std::string())
{
    CBrokerSimWire wire;
    wire.strHead = "HTTP/1.1 " + std::to_string(nStatus) + " " + pszReason + "\r\n" + extra + "Content-Length: 0\r\n\r\n";
    return wire;
}

// One range of "bytes=N-", "bytes=N-M" or "bytes=-N" within SIZE bytes, as
// its first byte and its length; false for a header that names none, or
// several: the whole file is answered then. *pbBeyond says the range starts
// at or past the end.
bool ParseRange(const std::string& value, size_t nSize, size_t* pnFirst, size_t* pnLength, bool* pbBeyond)
{
    // The library's reader is a regular expression: a long header is no range.
    const size_t kMaxRangeHeader = 256;
    httplib::Ranges ranges;
    if (value.size() > kMaxRangeHeader || !httplib::detail::parse_range_header(value, ranges) || ranges.size() != 1)
        return false;
    const long long nFirst = ranges[0].first;
    const long long nLast = ranges[0].second;
    const long long nTotal = static_cast<long long>(nSize);
    *pbBeyond = false;
    // A negative first byte marks the suffix form, with the count in the second number.
    if (nFirst < 0) {
        // A suffix: the last N bytes.
        if (nLast <= 0)
            return false;
        // Asking for more than there is gives the whole file: the last 500 of 300 bytes start at 0
        // with length 300. An empty file leaves nothing to send and counts as beyond.
        const long long nCount = std::min(nLast, nTotal);
        *pnFirst = static_cast<size_t>(nTotal - nCount);
        *pnLength = static_cast<size_t>(nCount);
        *pbBeyond = nCount == 0;
        return true;
    }
    if (nFirst >= nTotal) {
        *pbBeyond = true;
        return true;
    }
    // An open end or one past the file stops at the last byte. For 1000 bytes, "bytes=900-" and
    // "bytes=900-5000" both give first 900 and length 100.
    const long long nEnd = nLast < 0 ? nTotal - 1 : std::min(nLast, nTotal - 1);
    *pnFirst = static_cast<size_t>(nFirst);
    *pnLength = static_cast<size_t>(nEnd - nFirst + 1);
    return true;
}

// Whether PATH, links resolved, lies in FOLDER: a link in the folder must
// not hand out a file from elsewhere.
bool Inside(const std::string& folder, const std::string& path)
{
    char resolvedFolder[PATH_MAX];
    char resolvedPath[PATH_MAX];
    // realpath fails for a path that does not exist, so a missing file ends here as not inside.
    if (realpath(folder.c_str(), resolvedFolder) == nullptr || realpath(path.c_str(), resolvedPath) == nullptr)
        return false;
    // The slash keeps a neighbour with the same beginning out: without it, /data/files2/a would
    // pass for folder /data/files.
    const std::string base = std::string(resolvedFolder) + "/";
    return std::string(resolvedPath).compare(0, base.size(), base) == 0;
}
}

CBrokerSimFiles::CBrokerSimFiles(const std::string& folder) : m_folder(folder) {}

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
    // Counted before any check, so refused requests are in the count as well.
    ++m_nAnswers;
    const std::string& name = request.strPage;
    // The name must be a plain file name: a leading dot rules out "..", and separators would reach
    // other folders. Methods other than GET get the same 404.
    if (request.strMethod != "GET" || name.empty() || name[0] == '.' || name.find('/') != std::string::npos
        || name.find('\\') != std::string::npos)
        return Status(404, "Not Found");
    std::string path = m_folder + "/" + name;
    struct stat info {};
    if (!Inside(m_folder, path))
        return Status(404, "Not Found");
    std::ifstream file(path, std::ios::binary);
    // Folders and devices are turned away here; opening alone would not tell them from files.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !file)
        return Status(404, "Not Found");
    std::ostringstream content;
    content << file.rdbuf();
    std::string body = content.str();

    int nStatus = 200;
    std::string range;
    size_t nFirst = 0;
    size_t nLength = 0;
    bool bBeyond = false;
    // False also when there is no usable Range header; the answer then stays 200 with the whole
    // body.
    if (ParseRange(request.Header("Range"), body.size(), &nFirst, &nLength, &bBeyond)) {
        if (bBeyond)
            return Status(416, "Range Not Satisfiable", "Content-Range: bytes */" + std::to_string(body.size()) + "\r\n");
        nStatus = 206;
        // The last position is inclusive, hence the - 1: first 900 and length 100 of 1000 reads
        // "bytes 900-999/1000". It needs the full size, so it is built before the body is cut.
        range = "Content-Range: bytes " + std::to_string(nFirst) + "-" + std::to_string(nFirst + nLength - 1) + "/"
            + std::to_string(body.size()) + "\r\n";
        body = body.substr(nFirst, nLength);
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
        // Compared without regard to case, as HTTP header names are. Content-Range is already in
        // the head and cannot be left out this way.
        if (strcasecmp(header.first.c_str(), m_omitted.c_str()) != 0)
            wire.strHead += header.first + ": " + header.second + "\r\n";
    }
    wire.strHead += "\r\n";
    wire.strBody = std::move(body);
    // Only file answers carry the fault; the 404 and 416 replies above return without it.
    wire.fault = m_fault;
    wire.nFaultBytes = m_nFaultBytes;
    wire.nFaultMs = m_nFaultMs;
    return wire;
}
