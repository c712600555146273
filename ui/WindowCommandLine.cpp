#include "ui/WindowCommandLine.h"

#include "generated/CuesmithVersion.h"

#include <QCommandLineParser>
#include <QStringList>

namespace cuesmith {

namespace {

WindowCommandLine UsageErrorLine(const QByteArray& message)
{
    return {2, "cuesmith: " + message + "\nTry 'cuesmith --help' for more information.\n", std::nullopt};
}

}  // namespace

WindowCommandLine ReadWindowCommandLine(const QList<QByteArray>& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Re-times MicroDVD subtitle files."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A subtitle file to pick, or a folder to open, as if dropped "
                                                "onto the window."),
                                 QStringLiteral("[FILE]"));
    // Latin-1 carries every byte through the parser unchanged, so that a name that is no UTF-8
    // comes out as the file system's bytes, and so does an unknown option in its message.
    QStringList carried;
    for (const QByteArray& argument : arguments) carried.append(QString::fromLatin1(argument));

    if (!parser.parse(carried)) return UsageErrorLine(parser.errorText().toLatin1());
    if (parser.isSet(version)) {
        return {0, "cuesmith (Cuesmith) " CUESMITH_VERSION "\n" CUESMITH_VERSION_NOTICE, std::nullopt};
    }
    if (parser.isSet(help)) return {0, parser.helpText().toLocal8Bit(), std::nullopt};
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(carried);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return UsageErrorLine("more than one FILE: " + files[1].toLatin1());
    if (files.isEmpty()) return {};
    return {std::nullopt, {}, files.front().toLatin1()};
}

}  // namespace cuesmith
