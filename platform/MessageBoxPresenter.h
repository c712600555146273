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

// A modal QMessageBox with the icon and buttons the flags name, wide enough for its caption.
class ModalMessageBoxPresenter final : public MessageBoxPresenter {
public:
    // Room a title bar takes besides its caption: the window's icon, its buttons and margins.
    static constexpr int TitleBarAllowance = 120;

    int Present(QWidget* parent, const QString& text, const QString& caption, unsigned flags) override;
};

}  // namespace cuesmith
