/*
 * Converts, escapes, splits and checks the byte strings that the service's requests and answers
 * are made of. Escaping feeds the attributes, and an attribute feeds the opening of an answer, so
 * a value handed to them must not be escaped beforehand. The functions share no state and look at
 * single bytes, apart from the recoding, which leaves whole characters to iconv.
 */
#include "brokersim/BrokerSimText.h"

#include <cstdlib>
#include <sstream>

#include <iconv.h>

#include <cerrno>

bool BrokerSimRecode(const char* to, const char* from, const std::string& text, std::string* pOut)
{
    iconv_t handle = iconv_open(to, from);
    if (handle == reinterpret_cast<iconv_t>(-1))
        return false;
    // A copy, because iconv moves a pointer that is not const; it also lets pOut be the very
    // string that text refers to.
    std::string in = text;
    char* pIn = in.data();
    size_t inLeft = in.size();
    bool bValid = true;
    pOut->clear();
    // Room for the whole text at once: the address checker reads all that is
    // left at each call, so in small steps a long text costs the square of its length.
    std::string out(2 * in.size() + 16, '\0');
    while (bValid && inLeft > 0) {
        char* pOutNext = out.data();
        size_t outLeft = out.size();
        // E2BIG only means that out is full, so the loop goes on with the rest. A bad or cut-off
        // character ends it, with what came before left in pOut.
        bValid = iconv(handle, &pIn, &inLeft, &pOutNext, &outLeft) != static_cast<size_t>(-1) || errno == E2BIG;
        pOut->append(out.data(), out.size() - outLeft);
    }
    iconv_close(handle);
    return bValid;
}

std::string BrokerSimUrlDecoded(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string BrokerSimEscaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string BrokerSimAttribute(const char* name, const std::string& value)
{
    return std::string(" ") + name + "='" + BrokerSimEscaped(value) + "'";
}

std::string BrokerSimResultHead(const std::string& serverTime)
{
    return "<?xml version='1.0' encoding='big5' ?><Result" + BrokerSimAttribute("ServerTime", serverTime) + ">";
}

std::vector<std::string> BrokerSimSplit(const std::string& text, char separator)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(text);
    while (std::getline(in, cell, separator))
        cells.push_back(cell);
    // getline reports no empty piece after a last separator: "a,b," would give two pieces without
    // this and gives three with it. Empty text gives none.
    if (!text.empty() && text.back() == separator)
        cells.emplace_back();
    return cells;
}

bool BrokerSimIsWholePositive(const std::string& text)
{
    // Twelve digits stay far below the limit of long long, so atoll cannot overflow; "000" passes
    // the digit test but fails the last one.
    if (text.empty() || text.size() > 12)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return std::atoll(text.c_str()) > 0;
}

bool BrokerSimHoldsControl(const std::string& text)
{
    // The cast keeps bytes from 0x80 up, as in Big5 text, from counting as negative and so as
    // below 0x20.
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}
