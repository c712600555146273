#pragma once

#include <QListWidget>
#include <QString>

namespace cuesmith {

class ListItemDelegate;

// Lists the ordinary, non-hidden files of its folder whose names match its mask, sorted by name.
// OnClick fires when the user selects another file, by mouse or keyboard.
class TFileListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QString Mask READ Mask WRITE SetMask)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)

public:
    // Starts on the process's current folder with the mask "*".
    explicit TFileListBox(QWidget* parent = nullptr);

    QString Directory() const { return directory_; }
    void SetDirectory(const QString& folder);

    QString Mask() const { return mask_; }
    void SetMask(const QString& mask);

    int ItemHeight() const;
    void SetItemHeight(int height);

    // The selected row, or -1.
    int ItemIndex() const;
    QString ItemName(int index) const;

    // The folder joined with the selected file's name; the empty text when none is selected.
    QString FileName() const;

    // Re-reads the folder; afterwards no file is selected.
    void Update();

signals:
    void OnClick();

private:
    void SelectionChanged();

    ListItemDelegate* delegate_;
    QString directory_;
    QString mask_ = QStringLiteral("*");
    bool reading_ = false;
};

}  // namespace cuesmith
