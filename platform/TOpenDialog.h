#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace cuesmith {

// The dialog that picks one existing file to open, shown modally over its owner: in InitialDir,
// with FileName selected when it is there, offering the file types of Filter, written as
// TFilterComboBox's ("Films (*.mkv)|*.mkv;*.mp4|All files (*.*)|*.*"; the first is shown).
class TOpenDialog {
public:
    explicit TOpenDialog(QWidget* owner) : owner_(owner) {}

    QString Title;
    QString InitialDir;
    QString FileName;
    QString Filter;

    // Shows the dialog; whether a file was picked, whose path FileName then is.
    bool Execute();

    // FileName as the file system's bytes.
    QByteArray LocalFileName() const;

private:
    QWidget* owner_;
};

}  // namespace cuesmith
