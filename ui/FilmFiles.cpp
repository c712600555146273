#include "ui/FilmFiles.h"

#include "platform/FileMask.h"
#include "platform/FolderEntries.h"

#include <QCoreApplication>
#include <QStringList>

namespace cuesmith {

namespace {

// Films first, in the order a same-named film is looked for, then sound.
const char* const FilmExtensions[] = {"mkv", "mp4", "m4v", "avi", "ts",  "m2ts", "mts", "webm", "mov", "wmv", "mpg",
                                      "mpeg", "vob", "ogv", "flv", "3gp", "flac", "wav", "mp3", "m4a", "aac", "ogg",
                                      "opus", "wma", "ac3", "mka"};

QByteArray ExtensionOf(const QByteArray& name)
{
    const qsizetype dot = name.lastIndexOf('.');
    return dot <= 0 ? QByteArray() : name.mid(dot + 1).toLower();
}

}  // namespace

QString FilmDialogFilter()
{
    QStringList masks;
    for (const char* extension : FilmExtensions) masks.append(QStringLiteral("*.") + QLatin1String(extension));
    //: A file type of the film dialog, shown before its masks; without "|", which separates them.
    const QString films = QCoreApplication::translate("cuesmith::FilmFiles", "Films and sound");
    //: A file type of the film dialog, without "|".
    const QString subtitles = QCoreApplication::translate("cuesmith::FilmFiles", "Subtitle files in sync with the film");
    //: A file type of the film dialog, without "|".
    const QString all = QCoreApplication::translate("cuesmith::FilmFiles", "All files");
    return films + QLatin1Char('|') + masks.join(QLatin1Char(';')) + QLatin1Char('|') + subtitles + QStringLiteral("|*.srt;*.sub|") + all +
           QStringLiteral("|*");
}

bool IsFilmName(const QByteArray& name)
{
    const QByteArray extension = ExtensionOf(name);
    for (const char* film : FilmExtensions) {
        if (extension == film) return true;
    }
    return false;
}

std::optional<QByteArray> SameNameFilm(const QByteArray& folder, const QByteArray& inputName)
{
    const qsizetype dot = inputName.lastIndexOf('.');
    const QByteArray base = dot <= 0 ? inputName : inputName.left(dot);
    const QList<LocalName> files = ReadFiles(folder, FileMask(QStringLiteral("*.*")));
    for (const char* film : FilmExtensions) {
        for (const LocalName& file : files) {
            if (file.Bytes.size() == base.size() + 1 + qsizetype(qstrlen(film)) && file.Bytes.startsWith(base + '.') &&
                ExtensionOf(file.Bytes) == film) {
                return file.Bytes;
            }
        }
    }
    return std::nullopt;
}

}  // namespace cuesmith
