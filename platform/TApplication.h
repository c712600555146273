#pragma once

#include "platform/MessageBoxPresenter.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <memory>
#include <vector>

class QApplication;

namespace cuesmith {

// The program's application object: it owns the event loop and the forms made by CreateForm, shows
// message boxes, and reports every failure that leaves an event handler (the error report).
class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates the event loop's application; argc and argv must outlive it.
    void Initialize(int& argc, char** argv);

    // Frees the forms and the event loop's application. Run does this when its loop ends. While
    // Run's loop still runs (the process ends by exit() from inside it, as Qt's does when the
    // display is gone), it frees nothing: the forms cannot go from under their own event handling.
    void Finalize();

    // The application's name: the caption of the error report and the name the desktop shows, in
    // task bars as well (the main form's icon text).
    QString Title() const { return title_; }
    void SetTitle(const QString& title);

    // Creates a form, which loads its description and runs its creation handler, and frees it at
    // Finalize unless it was freed before (a form that answers its close with caFree). The first
    // form created is the main form.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form();
        Adopt(reference);
    }

    // Shows the main form and runs the event loop until the main form is closed.
    int Run();

    int MessageBox(const QString& text, const QString& caption, unsigned flags);

    // The error report: the failure's message, with a full stop added when its last character sorts
    // after ".", in a box captioned with the title, with an error icon and OK.
    void ShowException(const std::exception& failure);

    // Puts another presenter in charge of message boxes and returns the one it replaces;
    // nullptr restores the modal boxes.
    MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter);

private:
    void Adopt(QWidget* form);

    QString title_;
    std::unique_ptr<QApplication> eventLoop_;
    // Guarded, so that a form Qt has deleted leaves the list.
    std::vector<QPointer<QWidget>> forms_;
    QPointer<QWidget> mainForm_;
    bool running_ = false;
    ModalMessageBoxPresenter modalBoxes_;
    MessageBoxPresenter* presenter_ = &modalBoxes_;
};

extern TApplication Application;

}  // namespace cuesmith
