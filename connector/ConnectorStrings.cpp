#include "connector/ConnectorStrings.h"

namespace {

struct StringEntry {
    UINT nID;
    const char* pszText;
};

// Big5, as the service's own texts are; the blank after 4006 and 4007 is theirs.
const StringEntry kStrings[] = {
    { IDS_TS_SERVICE_ID, "KORVALE" },
    { IDS_TS_SERVICE_NAME, "KORVALE" },
    { IDS_TS_SERVICE_VALUE1, "2" },
    { IDS_TS_SERVICE_VALUE2, "200" },
    { 4000, "(E002)\xA6\xF8\xAA" "A\xBE\xB9\xA6^\xB6\xC7\xBF\xF9\xBB~: HTTP\xAA\xAC\xBA" "A\xBDX=[%d]\xA1" "C" }, // (E002)伺服器回傳錯誤: HTTP狀態碼=[%d]。
    { 4001, "(E001)\xBA\xF4\xB8\xF4\xBF\xF9\xBB~\xA1G\xA5N\xBDX=[%d]\xA1" "C" }, // (E001)網路錯誤：代碼=[%d]。
    { 4002, "(E003)\xB3" "B\xB2z\xBF\xF9\xBB~\xA1G\xA4\xA3\xA5\xBF\xBDT\xAA\xBA\xB8\xEA\xAE\xC6\xAE\xE6\xA6\xA1\xA1" "C" }, // (E003)處理錯誤：不正確的資料格式。
    { 4003, "(E004)\xB3" "B\xB2z\xBF\xF9\xBB~\xA1G\xAB" "D\xB9w\xB4\xC1\xAA\xBA\xB8\xEA\xAE\xC6\xAE\xE6\xA6\xA1\xA1" "C" }, // (E004)處理錯誤：非預期的資料格式。
    { 4004, "(E005)\xB3" "B\xB2z\xBF\xF9\xBB~\xA1G\xA5\xBC\xA9w\xB8q\xAA\xBA\xBF\xF9\xBB~\xA1" "C" }, // (E005)處理錯誤：未定義的錯誤。
    { 4005, "(E006)\xC5\xAA\xA8\xFA\xB8\xEA\xAE\xC6\xBF\xF9\xBB~\xA1G\xA5[\xB1K\xBC\xD2\xB2\xD5\xA1" "C" }, // (E006)讀取資料錯誤：加密模組。
    { 4006, "(E007)\xC5\xAA\xA8\xFA\xB8\xEA\xAE\xC6\xBF\xF9\xBB~\xA1G\xC0\xA3\xC1Y\xBC\xD2\xB2\xD5\xA1" "C " }, // (E007)讀取資料錯誤：壓縮模組。
    { 4007, "(E008)\xC5\xAA\xA8\xFA\xB8\xEA\xAE\xC6\xBF\xF9\xBB~\xA1G\xB8\xD1\xB1K\xBC\xD2\xB2\xD5\xA1" "C " }, // (E008)讀取資料錯誤：解密模組。
    { 4008, "(E009)\xC5\xAA\xA8\xFA\xB8\xEA\xAE\xC6\xBF\xF9\xBB~\xA1G\xA5\xBC\xA9w\xB8q\xAA\xBA\xBF\xF9\xBB~\xA1" "C" }, // (E009)讀取資料錯誤：未定義的錯誤。
};

} // namespace

CString LoadConnectorString(UINT nID)
{
    for (const StringEntry& entry : kStrings)
        if (entry.nID == nID)
            return CString(entry.pszText);
    return CString();
}
