#include "App/Shell/Models/AppModel.h"

#include "tests/App/Support/TestApplication.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillmark;

TEST(AppModelTest, UpdateStateNotifiesOnlyOnARealChange)
{
    testsupport::testApplication();
    AppModel model;
    QSignalSpy pending(&model, &AppModel::pendingUpdateChanged);
    QSignalSpy message(&model, &AppModel::updateCheckMessageChanged);

    model.setPendingUpdate(std::nullopt);
    model.setPendingUpdate(PendingUpdate{QStringLiteral("2.1")});
    model.setPendingUpdate(PendingUpdate{QStringLiteral("2.1")});
    EXPECT_EQ(pending.count(), 1);
    EXPECT_EQ(model.pendingUpdateVersion(), QStringLiteral("2.1"));
    model.setPendingUpdate(std::nullopt);
    EXPECT_EQ(pending.count(), 2);

    model.setUpdateCheckMessage(QStringLiteral("Quillmark is up to date."));
    model.setUpdateCheckMessage(QStringLiteral("Quillmark is up to date."));
    EXPECT_EQ(message.count(), 1);
}
