#pragma once

#include <QLineEdit>

namespace cuesmith {

// A single-line edit whose OnMouseDown fires after the edit has handled a mouse press (the cursor
// already placed), so that a handler may select the text and the release leaves it selected.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void OnMouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace cuesmith
