#pragma once

#include "platform/LinkedControl.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace cuesmith {

class TFileListBox;

// Offers the descriptions of its filter, "description|mask|description|mask...", the first one
// shown at start. When the user picks one, the file list named by FileList takes its mask, then
// OnChange fires.
class TFilterComboBox : public QComboBox, public LinkedControl {
    Q_OBJECT
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(QString FileList READ FileListName WRITE SetFileListName)

public:
    explicit TFilterComboBox(QWidget* parent = nullptr);

    QString Filter() const { return filter_; }
    void SetFilter(const QString& filter);

    // The mask of the entry shown; "*" when the filter is empty.
    QString Mask() const;

    // The description of the entry shown as the closed box shows it: whole where it fits beside the
    // arrow, else without its middle, so that its name and its mask's end stay in view:
    // "Subtitle…(*.sub)".
    QString ShownDescription() const;

    // Picks, as the user would, the entry shown if its mask matches the file name, else the first
    // entry whose mask does; false, and nothing picked, when none does.
    bool PickEntryFor(const QString& fileName);

    QString FileListName() const { return fileListName_; }
    void SetFileListName(const QString& name) { fileListName_ = name; }

    void ResolveLinks(const QWidget& form) override;

signals:
    void OnChange();

protected:
    // The list shows whole descriptions even where the box itself is narrower.
    void showPopup() override;
    // Shows ShownDescription.
    void paintEvent(QPaintEvent* event) override;

private:
    void EntryPicked();

    QString filter_;
    QStringList masks_;
    QString fileListName_;
    TFileListBox* fileList_ = nullptr;
};

}  // namespace cuesmith
