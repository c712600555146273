#pragma once

#include <QString>

class QWidget;

namespace cuesmith {

// Shows one message box and returns the button pressed (IDOK, IDYES, IDNO). The application shows
// real modal boxes; tests put a presenter in its place that answers from a script.
class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    virtual int Present(QWidget* parent, const QString& text, const QString& caption, unsigned flags) = 0;
};

// A modal QMessageBox with the icon and buttons the flags name.
class ModalMessageBoxPresenter final : public MessageBoxPresenter {
public:
    int Present(QWidget* parent, const QString& text, const QString& caption, unsigned flags) override;
};

}  // namespace cuesmith
