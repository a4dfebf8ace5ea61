#pragma once

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quillmark::screens {

/** A small window an audit is run over, and the rules it should find. */
struct AuditCase
{
    const char *name;
    /** The QML content the test places in its window. */
    const char *content;
    /** The rules found; empty for a clean window. */
    QStringList rules;
};

inline void PrintTo(const AuditCase &c, std::ostream *out)
{
    *out << c.name;
}

/** Names each instantiated case after its row. */
inline std::string auditCaseName(const ::testing::TestParamInfo<AuditCase> &info)
{
    return info.param.name;
}

} // namespace quillmark::screens
