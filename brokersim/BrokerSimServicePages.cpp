/*
 * Answers five fixed brokerage pages and proves the account of a signed launch query. Answer picks
 * the page by the normalised path and passes on either the raw query or the whole request. A
 * checked page still renders when its check fails: it echoes some of its input as rows and states
 * the verdict in its last paragraph. The launch check stands apart from the pages and yields an
 * account or nothing. Nothing is kept between calls, so the result rests on the arguments, the
 * class constants and, for launch values, the clock.
 */
#include "brokersim/BrokerSimServicePages.h"

#include "brokersim/BrokerSimAccess.h"
#include "brokersim/BrokerSimHomePage.h"
#include "brokersim/BrokerSimRoutes.h"
#include "brokersim/BrokerSimText.h"

#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Ends inside an open title element, which Page and LoginFormPage close after their own title
// text.
const char kHead[] = "<html><head><meta charset=\"utf-8\"><title>";

// The digest's bytes as hexadecimal digits.
std::string Hex(const unsigned char* digest, unsigned int size, bool bUpper)
{
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // Two digits and the terminating NUL that snprintf writes.
        char part[3];
        std::snprintf(part, sizeof part, bUpper ? "%02X" : "%02x", digest[i]);
        hex += part;
    }
    return hex;
}

// Every value of NAME in the query, decoded, in order.
std::vector<std::string> Values(const std::string& query, const std::string& name)
{
    std::vector<std::string> values;
    size_t start = 0;
    // The bound includes the size itself, so an empty query or a trailing "&" gives one last empty
    // pair, which matches no name; the next start then lies past the end and stops the loop.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string pair = query.substr(start, end - start);
        // The "=" is part of the match: for "account", "account=12" counts, while "accountx=3" and
        // a bare "account" do not. Decoding comes after the split, so an encoded "&" stays inside
        // its value.
        if (pair.compare(0, name.size() + 1, name + "=") == 0)
            values.push_back(BrokerSimUrlDecode(pair.substr(name.size() + 1)));
        start = end + 1;
    }
    return values;
}

// The first value wins, and an absent name reads the same as an empty value.
std::string Value(const std::string& query, const std::string& name)
{
    std::vector<std::string> values = Values(query, name);
    return values.empty() ? std::string() : values.front();
}

// Puts its arguments in unescaped: rows must come from Row, which escapes the values, and the
// title and check name must be fixed text.
std::string Page(const std::string& title, const std::string& rows, bool bValid, const char* what)
{
    return std::string(kHead) + title + "</title></head><body><h3>" + title + "</h3><table border=\"1\">" + rows
        + "</table><p id=\"check\">" + what + (bValid ? "驗證成功" : "驗證失敗") + "</p></body></html>";
}

std::string Row(const std::string& name, const std::string& value)
{
    return "<tr><td>" + name + "</td><td>" + BrokerSimEscaped(value) + "</td></tr>";
}

// The service page: the code input is the id, the account numbers, the
// brokers, the login time and the shared word.
std::string ServicePage(const std::string& query)
{
    // The order of joining is part of the code:
    // idno=A1&account=11&brokerNo=7&account=22&loginTime=9 gives "A1", "11", "22", "7", "9" and
    // then the word, however accounts and brokers are mixed in the query.
    std::string input = Value(query, "idno");
    std::string rows = Row("idno", input) + Row("name", Value(query, "name"));
    std::string brokers;
    for (const std::string& account : Values(query, "account")) {
        input += account;
        rows += Row("account", account);
    }
    for (const std::string& broker : Values(query, "brokerNo")) {
        brokers += broker;
        rows += Row("brokerNo", broker);
    }
    input += brokers + Value(query, "loginTime") + CBrokerSimServicePages::kServiceWord;
    rows += Row("loginTime", Value(query, "loginTime"));
    const std::string code = Value(query, "SessionCode");
    const bool bValid = !code.empty() && code == CBrokerSimServicePages::SessionCode(input);
    return Page("客戶服務專區", rows, bValid, "SessionCode ");
}

// The certificate page of the date code: MD5 of ((date + the id's number
// after its first character) / divisor % modulus).
std::string CertPage(const std::string& query)
{
    const std::string id = Value(query, "id");
    const std::string date = Value(query, "date");
    // An id of one character or none counts as 0, and atoll stops at the first character that is
    // no digit.
    const long long number = id.size() > 1 ? std::atoll(id.c_str() + 1) : 0;
    const long long value
        = (std::atoll(date.c_str()) + number) / CBrokerSimServicePages::kCertDivisor % CBrokerSimServicePages::kCertModulus;
    // Plain decimal without leading zeros is what gets hashed. With id "A123" and date "20000000":
    // 20000123 / 7 = 2857160, % 1000000 = 857160, so the text is "857160".
    const std::string text = std::to_string(value);
    unsigned char digest[MD5_DIGEST_LENGTH];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    // Lower-case digits, and the comparison is exact, so a code in upper case fails.
    const std::string hex = Hex(digest, size, false);
    const bool bValid = !id.empty() && Value(query, "code") == hex;
    return Page("憑證申請", Row("id", id) + Row("date", date) + Row("time", Value(query, "time")), bValid, "檢查碼");
}

// The purchase page takes only a post sealed with M1 (under the seed of its
// "date-second" key header) that carries the time and the encrypted
// password, from a caller that names its identity.
std::string PurchasePage(const CBrokerSimRequest& request)
{
    std::string plain;
    // Unseal is reached only for a POST that names M1; otherwise plain stays empty and the form
    // has no fields.
    const bool bOpened = request.strMethod == "POST" && request.Header("X-YQ-EncMethod") == "M1"
        && CBrokerSimHomePage::Unseal(request.Header("X-YQ-EncKey"), request.strRawBody, plain);
    const BrokerSimPairs form = BrokerSimParseForm(plain);
    std::string time;
    std::string pwd;
    // Of a repeated field the last one counts, unlike Value, which takes the first.
    for (const auto& field : form) {
        if (field.first == "time")
            time = field.second;
        else if (field.first == "pwd")
            pwd = field.second;
    }
    // The password is only tested for being there; the page never shows it.
    const bool bValid = bOpened && !time.empty() && !pwd.empty() && !request.Header("X-YQ-UID").empty();
    return Page("線上申購", Row("X-YQ-UID", request.Header("X-YQ-UID")) + Row("time", time), bValid, "申購");
}

// The web order login: its form "insert" posts the id and password to the
// entry page, which a script of the page would submit.
std::string LoginFormPage()
{
    // The form to fill is the second, "insert"; "note" before it has an _idno field too, so a
    // reader must choose by form name. The relative action leads from /html/woj/login.htm to
    // /html/woj/enter.htm.
    return std::string(kHead) + "網路下單登入</title></head><body><form name=\"note\" action=\"enter.htm\">"
        + "<input name=\"_idno\"></form><form name=\"insert\" method=\"post\" action=\"enter.htm\">"
        + "<input type=\"hidden\" name=\"from\" value=\"woj\"><input name=\"_idno\">"
        + "<input type=\"password\" name=\"_passwd\"><input type=\"submit\" name=\"go\" value=\"登入\">"
        + "</form><script>document.insert.submit()</script></body></html>";
}

// Accepts only what the script's submit() sends: that call leaves out the submit button, whereas a
// click on it would add "go" and fail the check.
std::string EnterPage(const CBrokerSimRequest& request)
{
    const bool bValid = request.strMethod == "POST" && request.Field("from") == "woj"
        && !request.Field("_idno").empty() && !request.Field("_passwd").empty() && !request.HasField("go");
    return Page("網路下單", Row("_idno", request.Field("_idno")), bValid, "登入");
}

} // namespace

// The Base64 is taken over the 64 upper-case hex characters, not over the 32 digest bytes, so the
// code is always 88 characters long.
std::string CBrokerSimServicePages::SessionCode(const std::string& input)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    unsigned int size = 0;
    EVP_Digest(input.data(), input.size(), digest, &size, EVP_sha256(), nullptr);
    const std::string hex = Hex(digest, size, true);
    // Four characters for each started group of three, plus the NUL that EVP_EncodeBlock appends:
    // 4 * 22 + 1 = 89 bytes.
    std::vector<unsigned char> out(4 * ((hex.size() + 2) / 3) + 1);
    const int length = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(hex.data()), static_cast<int>(hex.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(length));
}

// The account lies inside c, so c is opened first with a key derived from e, and only then can e
// be recomputed over the account and compared. The output is set after every check has held.
bool CBrokerSimServicePages::LaunchAccount(const std::string& query, const std::string& key, std::string* pAccount)
{
    pAccount->clear();
    std::vector<std::string> values;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        const std::vector<std::string> found = Values(query, name);
        // An absent name fails as a repeated one does, so an empty b must still be sent as "b=".
        if (found.size() != 1)
            return false;
        values.push_back(found.front());
    }
    const std::string& stamp = values[3];
    const std::string& check = values[4];
    if (key.empty() || values[0].empty() || !CBrokerSimAccess::IsFreshStamp(stamp))
        return false;

    // Decoding yields three bytes for four characters, so a buffer of the text's own length is
    // enough.
    std::vector<unsigned char> sealed(values[2].size());
    const int decoded = EVP_DecodeBlock(sealed.data(), reinterpret_cast<const unsigned char*>(values[2].data()),
        static_cast<int>(values[2].size()));
    // EVP_DecodeBlock counts padding as decoded zero bytes, so the "=" signs are counted here and
    // taken off later: "QUI=" decodes to 3 bytes, of which 2 are real. For an empty or all-"="
    // text, npos + 1 wraps to 0 and the whole length counts as padding.
    const size_t padding = values[2].size() - std::min(values[2].size(), values[2].find_last_not_of('=') + 1);
    const size_t kNonce = 12;
    const size_t kTag = 16;
    // Must come before the subtraction below, which is unsigned and would wrap on a short text.
    if (decoded < 0 || static_cast<size_t>(decoded) < kNonce + kTag + padding)
        return false;
    const size_t textSize = static_cast<size_t>(decoded) - padding - kNonce - kTag;
    unsigned char sealKey[SHA256_DIGEST_LENGTH];
    unsigned int size = 0;
    EVP_Digest(check.data(), check.size(), sealKey, &size, EVP_sha256(), nullptr);
    // One byte more than needed, so the buffer is never empty, even for an empty text.
    std::vector<unsigned char> plain(textSize + 1);
    EVP_CIPHER_CTX* pContext = EVP_CIPHER_CTX_new();
    int length = 0;
    int final = 0;
    // The order matters: cipher, nonce length, then key and nonce, and the tag before the final
    // call, which fails if the tag does not match. The text may be used only after that call has
    // succeeded.
    bool bOpened = pContext != nullptr
        && EVP_DecryptInit_ex(pContext, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(pContext, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonce), nullptr) == 1
        && EVP_DecryptInit_ex(pContext, nullptr, nullptr, sealKey, sealed.data()) == 1
        && EVP_DecryptUpdate(pContext, plain.data(), &length, sealed.data() + kNonce, static_cast<int>(textSize)) == 1
        && EVP_CIPHER_CTX_ctrl(pContext, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTag), sealed.data() + kNonce + textSize)
            == 1
        && EVP_DecryptFinal_ex(pContext, plain.data() + length, &final) == 1;
    // Reached on success and failure alike; freeing a null context does nothing.
    EVP_CIPHER_CTX_free(pContext);
    if (!bOpened)
        return false;
    // The account is signed by e, which only the install's key makes: a
    // text sealed anew under a seen e names no other account.
    const std::string opened(reinterpret_cast<const char*>(plain.data()), static_cast<size_t>(length + final));
    // Without a line break find gives npos and the whole text is the account. What follows the
    // break is not part of the signed text and is dropped.
    const std::string account = opened.substr(0, opened.find('\n'));
    const std::string signedText = key + "," + values[0] + "," + values[1] + "," + stamp + "," + account;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    EVP_Digest(signedText.data(), signedText.size(), digest, &size, EVP_sha256(), nullptr);
    if (account.empty() || check != Hex(digest, size, false))
        return false;
    *pAccount = account;
    return true;
}

// On false the caller's page is left as it was.
bool CBrokerSimServicePages::Answer(const CBrokerSimRequest& request, std::string& page)
{
    // The page of the path decoded, as the route table reads it; the query as sent.
    const size_t mark = request.strPath.find('?');
    std::string file;
    if (CBrokerSimRoutes::Normalise(request.strPath, &file) != CBrokerSimRoutes::Found)
        return false;
    // Cut from the undecoded target, because Values decodes each value itself after splitting.
    const std::string query = mark == std::string::npos ? std::string() : request.strPath.substr(mark + 1);
    // Paths are compared whole and case-sensitively, in the form Normalise gives them.
    if (file == "/html/brisel/list.htm") {
        page = ServicePage(query);
        return true;
    }
    if (file == "/html/cert/apply.htm") {
        page = CertPage(query);
        return true;
    }
    if (file == "/html/purchase/apply.htm") {
        page = PurchasePage(request);
        return true;
    }
    if (file == "/html/woj/login.htm") {
        page = LoginFormPage();
        return true;
    }
    if (file == "/html/woj/enter.htm") {
        page = EnterPage(request);
        return true;
    }
    return false;
}
