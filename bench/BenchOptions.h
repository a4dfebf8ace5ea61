#pragma once

#include <QByteArray>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillmark::bench {

/** The command line of a bench that runs the real program for minutes: every option is known by
    name, and anything else (a typo, "--help") prints the usage and stops before a run starts. */
class BenchOptions
{
public:
    /** An option without a value. */
    BenchOptions &flag(const char *name, std::function<void()> set)
    {
        m_options.push_back({name, false, [set = std::move(set)](const QByteArray &) { set(); }});
        return *this;
    }

    /** An option followed by its value, as the next argument. */
    BenchOptions &value(const char *name, std::function<void(const QByteArray &)> set)
    {
        m_options.push_back({name, true, std::move(set)});
        return *this;
    }

    /** Applies the arguments. None to go on with the run; otherwise the program's exit status: 0
        after "--help" or "-h", 2 after an unknown option or one that lacks its value. */
    [[nodiscard]] std::optional<int> parse(int argc, char **argv) const
    {
        for (int i = 1; i < argc; ++i) {
            const QByteArray name = argv[i];
            if (name == "--help" || name == "-h") {
                printUsage(stdout, argv[0]);
                return 0;
            }
            const Option *option = find(name);
            if (!option) {
                std::fprintf(stderr, "%s: unknown option %s\n", argv[0], name.constData());
                printUsage(stderr, argv[0]);
                return 2;
            }
            if (option->takesValue && i + 1 >= argc) {
                std::fprintf(stderr, "%s: %s needs a value\n", argv[0], name.constData());
                printUsage(stderr, argv[0]);
                return 2;
            }
            option->set(option->takesValue ? QByteArray(argv[++i]) : QByteArray());
        }
        return std::nullopt;
    }

private:
    struct Option
    {
        std::string name;
        bool takesValue;
        std::function<void(const QByteArray &)> set;
    };

    [[nodiscard]] const Option *find(const QByteArray &name) const
    {
        for (const Option &option : m_options)
            if (option.name == name.toStdString())
                return &option;
        return nullptr;
    }

    void printUsage(std::FILE *to, const char *program) const
    {
        std::fprintf(to, "usage: %s", program);
        for (const Option &option : m_options)
            std::fprintf(to, option.takesValue ? " [%s VALUE]" : " [%s]", option.name.c_str());
        std::fprintf(to, "\n(the options are described at the top of the bench's source and in bench/README.md)\n");
    }

    std::vector<Option> m_options;
};

} // namespace quillmark::bench
