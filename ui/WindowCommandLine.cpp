#include "ui/WindowCommandLine.h"

#include "generated/CuesmithVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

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
    parser.setApplicationDescription(
        QCoreApplication::translate("cuesmith::WindowCommandLine", "Re-times MicroDVD subtitle files."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("cuesmith::WindowCommandLine",
                                    "A subtitle file to pick, or a folder to open, as if dropped onto the window."),
        QStringLiteral("[FILE]"));
    // Latin-1 carries every byte through the parser unchanged, so that a name that is no UTF-8
    // comes out as the file system's bytes, and so does an unknown option in its message.
    QStringList carried;
    for (const QByteArray& argument : arguments) carried.append(QString::fromLatin1(argument));

    if (!parser.parse(carried)) return UsageErrorLine(MessageBytes(parser.errorText(), parser.unknownOptionNames()));
    if (parser.isSet(version)) {
        return {0, "cuesmith (Cuesmith) " CUESMITH_VERSION "\n" CUESMITH_VERSION_NOTICE, std::nullopt};
    }
    if (parser.isSet(help)) return {0, parser.helpText().toLocal8Bit(), std::nullopt};
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(carried);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        const QString message = QCoreApplication::translate("cuesmith::WindowCommandLine", "more than one FILE: %1");
        return UsageErrorLine(MessageBytes(message.arg(files[1]), {files[1]}));
    }
    if (files.isEmpty()) return {};
    return {std::nullopt, {}, files.front().toLatin1()};
}

}  // namespace cuesmith
