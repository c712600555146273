#pragma once

#include <QLineEdit>

namespace cuesmith {

// A single-line edit whose OnMouseDown fires after the edit has handled a mouse press (the cursor
// already placed), so that a handler may select the text and the release leaves it selected. It
// takes no drops, as a native edit: what is dropped on it goes to its form.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

signals:
    void OnMouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace cuesmith
