#include "App/Main/CommandLine.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using quillmark::CommandLine;

TEST(CommandLineTest, Parses)
{
    using Action = CommandLine::Action;
    struct Case {
        QStringList arguments;
        Action action;
        bool development;
    };
    for (const Case &c : {Case{{}, Action::run, false},
                          Case{{"--dev"}, Action::run, true},
                          Case{{"--dev", "--help"}, Action::help, true},
                          Case{{"-h"}, Action::help, false},
                          Case{{"--version"}, Action::version, false},
                          Case{{"--Dev"}, Action::invalid, false}, // options are case-sensitive
                          Case{{"-dev"}, Action::invalid, false},
                          Case{{"--dev", "notes.sqlite"}, Action::invalid, true}}) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine parsed = CommandLine::parse(c.arguments);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.development, c.development);
        EXPECT_EQ(parsed.error.isEmpty(), c.action != Action::invalid);
    }
}

TEST(CommandLineTest, NamesTheBadArgument)
{
    EXPECT_EQ(CommandLine::parse({"--verbose"}).error, QStringLiteral("unknown option: --verbose"));
    EXPECT_EQ(CommandLine::parse({"x"}).error, QStringLiteral("unexpected argument: x"));
}
