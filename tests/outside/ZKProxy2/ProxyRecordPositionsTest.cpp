// The records the proxy hands its connector are read by position: each
// record's members must stand in the order of their positions, every text,
// list and number of the order where the connector looks for it.
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "outside/ZKProxy2/include/SocketRequest.h"
#include "outside/ZKProxy2/include/TSAccount.h"
#include "outside/ZKProxy2/include/TSBlock.h"
#include "outside/ZKProxy2/include/TSCertificate.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace {

template <class Record, class Member>
std::ptrdiff_t At(const Record& record, const Member& member)
{
    return reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&record);
}

// The members, given by position, lie one after the other in the record.
void ExpectInPositionOrder(const std::vector<std::pair<int, std::ptrdiff_t>>& members, size_t nSize)
{
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_GE(members[i].second, 0) << "position " << members[i].first;
        EXPECT_LT(static_cast<size_t>(members[i].second), nSize) << "position " << members[i].first;
        if (i > 0) {
            EXPECT_LT(members[i - 1].first, members[i].first);
            EXPECT_LT(members[i - 1].second, members[i].second)
                << "position " << members[i].first << " comes before position " << members[i - 1].first;
        }
    }
}

TEST(ProxyRecordPositions, TheResultTextsListsAndLatestFiguresStandInTheirPositionsOrder)
{
    MirrorResult result;
    ExpectInPositionOrder({ { 0, At(result, result.m_strCode) }, { 1, At(result, result.m_strErrCode) },
                              { 2, At(result, result.m_strDesc) }, { 3, At(result, result.m_strServerTime) },
                              { 4, At(result, result.m_strClientError) }, { 5, At(result, result.m_records) },
                              { 10, At(result, result.m_blocks) }, { 15, At(result, result.m_nLatestDate) },
                              { 16, At(result, result.m_dLatestTime) }, { 18, At(result, result.m_keyIndex) },
                              { 25, At(result, result.m_strResetFirst) }, { 26, At(result, result.m_strResetSecond) } },
        sizeof result);
    // Positions 16 and 17 are one floating-point number, 15 a whole one.
    EXPECT_EQ(sizeof result.m_dLatestTime, sizeof(double));
    EXPECT_EQ(sizeof result.m_nLatestDate, sizeof(int));
}

TEST(ProxyRecordPositions, ASocketRequestsTextsHeadersAndDataStandInTheirPositionsOrder)
{
    SocketRequest request;
    ExpectInPositionOrder({ { 0, At(request, request.m_strApiName) }, { 1, At(request, request.m_strBody) },
                              { 2, At(request, request.m_strDecodedBody) }, { 3, At(request, request.m_headers) },
                              { 8, At(request, request.m_dwDataLength) }, { 9, At(request, request.m_pData) },
                              { 10, At(request, request.m_nTimeout) }, { 11, At(request, request.m_dwDuration) } },
        sizeof request);
}

TEST(ProxyRecordPositions, AnAccountACertificateAndABlockStandInTheirPositionsOrder)
{
    TSAccount account;
    ExpectInPositionOrder({ { 0, At(account, account.m_strOrderId) }, { 1, At(account, account.m_strAccount) },
                              { 2, At(account, account.m_strBranch) }, { 3, At(account, account.m_strPassword) },
                              { 4, At(account, account.m_strUserId) }, { 5, At(account, account.m_nKind) },
                              { 6, At(account, account.m_strType) } },
        sizeof account);
    EXPECT_EQ(account.m_nKind, 0);

    // Sent as ca1, ca2, ca5, ca0, ca3, in this order of position.
    TSCertificate certificate;
    ExpectInPositionOrder({ { 0, At(certificate, certificate.m_strCa1) }, { 1, At(certificate, certificate.m_strCa2) },
                              { 2, At(certificate, certificate.m_strCa5) }, { 3, At(certificate, certificate.m_strCa0) },
                              { 4, At(certificate, certificate.m_strCa3) } },
        sizeof certificate);

    // The certificate's five texts, then the rows at 5, the extras at 10 and
    // the orders at 15.
    TSBlock block;
    ExpectInPositionOrder({ { 0, At(block, block.m_certificate.m_strCa1) }, { 4, At(block, block.m_certificate.m_strCa3) },
                              { 5, At(block, block.m_rows) }, { 10, At(block, block.m_extras) },
                              { 15, At(block, block.m_orders) } },
        sizeof block);
}

}
