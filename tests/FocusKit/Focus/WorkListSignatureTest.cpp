#include "FocusKit/Focus/WorkListSignature.h"

#include <gtest/gtest.h>

#include <vector>

using namespace focuskit;

namespace {
WorkTarget target(TargetKind kind, const char *bundleId, const char *host = nullptr, const char *pathPrefix = nullptr,
                  const char *id = "T", double addedAt = 0)
{
    auto text = [](const char *value) {
        return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
    };
    return WorkTarget{QString::fromUtf8(id), QStringLiteral("G"), kind, text(bundleId), text(host), text(pathPrefix),
                      addedAt};
}
} // namespace

TEST(WorkListSignatureTest, SetOfEntriesInTextOrder)
{
    const std::vector<WorkTarget> list{
        target(TargetKind::site, nullptr, "example.com", "/docs"),
        target(TargetKind::app, "org.gnome.gedit"),
        target(TargetKind::site, nullptr, "example.com"),
    };
    EXPECT_EQ(WorkListSignature::signature(list),
              QStringLiteral("app:org.gnome.gedit\nsite:example.com\nsite:example.com/docs"));

    // Another order, a repeated entry with another id and time: the same signature.
    const WorkTarget again = target(TargetKind::app, "org.gnome.gedit", nullptr, nullptr, "U", 50);
    const std::vector<WorkTarget> shuffled{list[2], list[1], again, list[0]};
    EXPECT_EQ(WorkListSignature::signature(shuffled), WorkListSignature::signature(list));
}

TEST(WorkListSignatureTest, Entries)
{
    EXPECT_EQ(WorkListSignature::signature({}), QString());
    const std::vector<WorkTarget> bare{target(TargetKind::app, nullptr), target(TargetKind::site, nullptr)};
    EXPECT_EQ(WorkListSignature::signature(bare), QStringLiteral("app:\nsite:"));
    // An app target's host and a site target's bundle id take no part; case and blanks stay.
    const std::vector<WorkTarget> odd{target(TargetKind::app, "Gedit ", "ignored.com"),
                                      target(TargetKind::site, "ignored", "example.com", "/Docs")};
    EXPECT_EQ(WorkListSignature::signature(odd), QStringLiteral("app:Gedit \nsite:example.com/Docs"));
}

TEST(WorkListSignatureTest, ScalarValueOrderAndCanonicalEquivalence)
{
    // By UTF-16 units U+1F600 (a surrogate pair) would sort before U+FF61.
    const std::vector<WorkTarget> list{target(TargetKind::app, "\U0001F600"), target(TargetKind::app, "\uFF61")};
    EXPECT_EQ(WorkListSignature::signature(list), QString::fromUtf8("app:\uFF61\napp:\U0001F600"));

    const std::vector<WorkTarget> composed{target(TargetKind::site, nullptr, "caf\u00E9.example")};
    const std::vector<WorkTarget> both{target(TargetKind::site, nullptr, "cafe\u0301.example"), composed[0]};
    EXPECT_EQ(WorkListSignature::signature(both), WorkListSignature::signature(composed));
}
