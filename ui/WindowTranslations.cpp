#include "ui/WindowTranslations.h"

#include "generated/InstallLayout.h"
#include "runtime/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstring>

namespace cuesmith {

namespace {

// A folder of the install (a way from bin, InstallLayout.h), or else the build's (under its share).
QString Installed(const QString& programFolder, const QString& fromBin, const QString& inShare)
{
    const QDir program(programFolder);
    const QString installed = QDir::cleanPath(program.filePath(fromBin));
    if (QFileInfo(installed).isDir()) return installed;
    const QString built = QDir::cleanPath(program.filePath(QStringLiteral(CUESMITH_SHARE_IN_BUILD "/") + inShare));
    return QFileInfo(built).isDir() ? built : installed;
}

}  // namespace

QStringList UserUiLanguages()
{
    // QApplication has set the process locale from the environment.
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages == nullptr || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0) return {};
    return QLocale::system().uiLanguages();
}

void InstallTranslations(const QStringList& languages, const QString& programFolder)
{
    UseCatalogues(QFile::encodeName(Installed(programFolder, QStringLiteral(CUESMITH_CATALOGUES_FROM_BIN), QStringLiteral("locale"))).toStdString());
    TranslateIntoUtf8();
    const QString folder = Installed(programFolder, QStringLiteral(CUESMITH_TRANSLATIONS_FROM_BIN), QStringLiteral("cuesmith/translations"));
    for (const QString& language : languages) {
        // A QLocale of its own names only its language, script and country, whatever the text was.
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) return;
        auto* window = new QTranslator(QCoreApplication::instance());
        if (!window->load(locale, QStringLiteral("cuesmith"), QStringLiteral("_"), folder)) {
            delete window;
            continue;
        }
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
        QCoreApplication::installTranslator(window);
        return;
    }
}

}  // namespace cuesmith
