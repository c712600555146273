#include "ui/WindowCommandLine.h"

#include "generated/CuesmithVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>
#include <string_view>

namespace cuesmith {

namespace {

// message in the user's character set, except for the arguments in it (carried as Latin-1, each
// character a byte of the command line), which keep their own bytes.
QByteArray MessageBytes(const QString& message, const QStringList& carried)
{
    QByteArray bytes = message.toLocal8Bit();
    for (const QString& argument : carried) bytes.replace(argument.toLocal8Bit(), argument.toLatin1());
    return bytes;
}

// The options that QApplication and its X11 platform take out of the command line, and whether a
// value follows. Those that take "=VALUE" as well are Qt's only in that form.
struct QtOption {
    std::string_view Name;
    bool TakesValue;
    bool TakesAttachedValue = false;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},       {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},       {"qwindowtitle", true},  {"session", true},
    {"qmljsdebugger", true, true}, {"style", true, true},   {"stylesheet", true, true},
    {"display", true},        {"geometry", true},           {"title", true},         {"icon", true},
    {"name", true},           {"visual", true},             {"reverse", false},      {"testability", false},
    {"widgetcount", false},   {"nograb", false},            {"dograb", false},       {"sync", false},
    {"cmap", false},
};

// How many arguments from argument on are one of Qt's options with its value; 0 for none.
int QtOptionLength(const QByteArray& argument)
{
    if (!argument.startsWith('-') || argument == "-" || argument == "--") return 0;
    const std::string_view name(argument.constData() + (argument.startsWith("--") ? 2 : 1));
    for (const QtOption& option : QtOptions) {
        if (name == option.Name) return option.TakesValue ? 2 : 1;
        if (option.TakesAttachedValue && name.starts_with(option.Name) && name.size() > option.Name.size() &&
            name[option.Name.size()] == '=') {
            return 1;
        }
    }
    return 0;
}

struct Options {
    QCommandLineOption Help;
    QCommandLineOption Version;
};

Options DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("cuesmith::WindowCommandLine", "Re-times MicroDVD subtitle files."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("cuesmith::WindowCommandLine",
                                    "A subtitle file to pick, or a folder to open, as if dropped onto the window."),
        QStringLiteral("[FILE]"));
    return {help, version};
}

WindowCommandLine UsageErrorLine(const QByteArray& message)
{
    const QString tryHelp =
        QCoreApplication::translate("cuesmith::WindowCommandLine", "Try 'cuesmith --help' for more information.");
    return {2, "cuesmith: " + message + "\n" + tryHelp.toLocal8Bit() + "\n", std::nullopt};
}

}  // namespace

WindowCommandLine ReadWindowCommandLine(const QList<QByteArray>& arguments)
{
    QCommandLineParser parser;
    const Options options = DescribeOptions(parser);
    // Latin-1 carries every byte through the parser unchanged, so that a name that is no UTF-8
    // comes out as the file system's bytes, and so does an unknown option in its message. After
    // "--" every argument is the program's own.
    QStringList carried;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const int qtLength = i == 0 || optionsEnded ? 0 : QtOptionLength(arguments[i]);
        if (qtLength > 0) {
            i += qtLength - 1;
            continue;
        }
        optionsEnded = optionsEnded || arguments[i] == "--";
        carried.append(QString::fromLatin1(arguments[i]));
    }

    if (!parser.parse(carried)) return UsageErrorLine(MessageBytes(parser.errorText(), parser.unknownOptionNames()));
    if (parser.isSet(options.Version)) {
        return {0, "cuesmith (Cuesmith) " CUESMITH_VERSION "\n" CUESMITH_VERSION_NOTICE, std::nullopt};
    }
    if (parser.isSet(options.Help)) {
        // Without the application object the parser does not know the program's name.
        QString usage = parser.helpText();
        usage.replace(QStringLiteral("<executable_name>"), carried.front());
        return {0, usage.toLocal8Bit(), std::nullopt};
    }
    if (parser.isSet(QStringLiteral("help-all"))) return {std::nullopt, {}, std::nullopt, true};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        const QString message = QCoreApplication::translate("cuesmith::WindowCommandLine", "more than one FILE: %1");
        return UsageErrorLine(MessageBytes(message.arg(files[1]), {files[1]}));
    }
    if (files.isEmpty()) return {};
    return {std::nullopt, {}, files.front().toLatin1()};
}

void ShowHelpAll()
{
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(QStringList{QCoreApplication::arguments().front(), QStringLiteral("--help-all")});
    std::exit(0);  // process() has ended the program already
}

}  // namespace cuesmith
