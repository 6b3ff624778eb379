#include "outside/ZKProxy2/include/MirrorOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"

#include <gtest/gtest.h>

namespace {

int g_destroyed = 0;

class CCountedDetail : public CMirrorDetailRecord {
public:
    ~CCountedDetail() override { ++g_destroyed; }
};

TEST(MirrorRecord, BaseKeysAreZero)
{
    CMirrorRecord record;
    CStringArray keys;
    EXPECT_EQ(record.GetIntKey1(), 0);
    EXPECT_EQ(record.GetFloatKey1(), 0.0);
    EXPECT_EQ(record.GetNumber(), 0);
    EXPECT_EQ(record.GetKeys(keys), 0);
    EXPECT_EQ(keys.GetSize(), 0);
}

TEST(MirrorOrderRecord, KeysReadLeadingDigitsOfCreation)
{
    CMirrorOrderRecord record;
    EXPECT_EQ(record.GetIntKey1(), 0);
    EXPECT_EQ(record.GetFloatKey1(), 0.0);
    record.m_strCreateDate = "20261219x";
    record.m_strCreateTime = "093015";
    EXPECT_EQ(record.GetIntKey1(), 20261219);
    EXPECT_EQ(record.GetIntKey2(), 93015);
    EXPECT_EQ(record.GetFloatKey1(), 93015.0);
    EXPECT_EQ(record.GetIntKey3(), 0);
}

TEST(MirrorOrderRecord, DestructionDeletesItsDetailsThroughTheirSlot)
{
    g_destroyed = 0;
    { CMirrorOrderRecord empty; }
    EXPECT_EQ(g_destroyed, 0);
    CMirrorRecord* pRecord = new CMirrorOrderRecord;
    auto* pOrder = static_cast<CMirrorOrderRecord*>(pRecord);
    for (int i = 0; i < 3; ++i)
        pOrder->AddDetail(new CCountedDetail);
    ASSERT_NE(pOrder->m_pDetails, nullptr);
    EXPECT_EQ(pOrder->m_pDetails->GetSize(), 3);
    delete pRecord;
    EXPECT_EQ(g_destroyed, 3);
}

TEST(MirrorResult, OwnsItsRecordsAndBlocks)
{
    g_destroyed = 0;
    {
        MirrorResult mirror;
        auto* pOrder = new CMirrorOrderRecord;
        pOrder->AddDetail(new CCountedDetail);
        mirror.m_records.Add(pOrder);
        mirror.m_blocks.Add(new MirrorBlock);
    }
    EXPECT_EQ(g_destroyed, 1);
}

} // namespace
