#include "FocusKit/Focus/SessionEndFile.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/Support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace focuskit;

namespace {

struct SessionEndFileTest : ::testing::Test
{
    QTemporaryDir folder;
    QString path() const { return SessionEndFile::pathBeside(folder.filePath(QStringLiteral("quillmark.sqlite"))); }
};

} // namespace

TEST_F(SessionEndFileTest, AKeptEndReadsBackAsItWasWrittenAndPrivately)
{
    const SessionEndFile::Kept kept{QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"),
                                    SessionEndReason::abandoned, 1'700'000'600.125};
    EXPECT_EQ(SessionEndFile::load(path()), std::nullopt);
    ASSERT_TRUE(SessionEndFile::save(kept, path()));
    EXPECT_EQ(SessionEndFile::load(path()), kept);
    EXPECT_EQ(QFileInfo(path()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
}

TEST_F(SessionEndFileTest, WhatIsNoSessionEndIsRefusedAndLeftAsItIs)
{
    for (const QByteArray &text : {QByteArray(""), QByteArray("{\"format\":2,\"sessionId\":\"S\",\"reason\":\"completed\",\"at\":5}"),
                                   QByteArray("{\"format\":1,\"sessionId\":\"\",\"reason\":\"completed\",\"at\":5}"),
                                   QByteArray("{\"format\":1,\"sessionId\":\"S\",\"reason\":\"Completed\",\"at\":5}"),
                                   QByteArray("{\"format\":1,\"sessionId\":\"S\",\"reason\":\"completed\"}")}) {
        SCOPED_TRACE(text.toStdString());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        EXPECT_THROW((void)SessionEndFile::load(path()), DecodingError);
        EXPECT_TRUE(QFile::exists(path()));
    }
}
