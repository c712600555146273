/*
 * Keeps the program's single application object. It creates and frees the Qt application, tracks
 * the forms it creates, and routes message boxes through a presenter that can be replaced.
 * Initialize must come before Run. Finalize frees the forms made by CreateForm; Run calls it when
 * its loop returns, and the destructor calls it again, which then finds nothing to free. While the
 * loop runs, Finalize frees nothing, so a process ending from inside the loop never deletes a form
 * in the middle of its own event handling.
 */
#include "platform/TApplication.h"

#include "platform/MessageBoxFlags.h"
#include "platform/ReportingApplication.h"

#include <QWidget>

#include <string>

namespace cuesmith {

// This is the one global instance; its destructor runs Finalize when the program ends.
TApplication Application;

namespace {

QString ReportText(const std::string& message)
{
    QString text = QString::fromStdString(message);
    // Bytes compare unsigned, so "Not found" gains a full stop ("d" sorts after ".") while "Done."
    // and "Failed!" do not. The last byte of a multi-byte character also sorts after "." and gains
    // one.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

QWidget* MessageBoxParent(QWidget* mainForm)
{
    // An open modal dialog is preferred, so that the box stacks above it; then the active window;
    // then the main form, which is null when no form exists.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return mainForm;
}

}  // namespace

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    Finalize();
}

void TApplication::Initialize(int& argc, char** argv)
{
    eventLoop_ = std::make_unique<ReportingApplication>(argc, argv);
    // A title set before Initialize is applied again, now that setApplicationName has an
    // application to act on.
    if (!title_.isEmpty()) SetTitle(title_);
}

void TApplication::Finalize()
{
    if (running_) {
        // The process is ending: the application is left to it, not deleted with this object.
        static_cast<void>(eventLoop_.release());
        return;
    }
    // The main form is cleared first. Forms Qt already deleted are null in their guards, and
    // deleting null does nothing. The application goes last, after every widget.
    mainForm_ = nullptr;
    for (const QPointer<QWidget>& form : forms_) delete form.data();
    forms_.clear();
    eventLoop_.reset();
}

void TApplication::SetTitle(const QString& title)
{
    title_ = title;
    if (mainForm_) mainForm_->setWindowIconText(title);
    // setApplicationName needs the application; Initialize repeats this call once the application
    // exists.
    if (!eventLoop_) return;
    // Not the display name: Qt would append that to every window's caption.
    QApplication::setApplicationName(title);
}

int TApplication::Run()
{
    if (mainForm_) mainForm_->show();
    // This is set around exec so that a Finalize reached from inside the loop frees nothing.
    running_ = true;
    const int exitCode = QApplication::exec();
    running_ = false;
    Finalize();
    return exitCode;
}

int TApplication::MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    return presenter_->Present(MessageBoxParent(mainForm_), text, caption, flags);
}

void TApplication::ShowException(const std::exception& failure)
{
    MessageBox(ReportText(failure.what()), title_, MB_OK | MB_ICONERROR);
}

MessageBoxPresenter* TApplication::SetMessageBoxPresenter(MessageBoxPresenter* presenter)
{
    MessageBoxPresenter* previous = presenter_;
    // nullptr puts the built-in modal presenter back; the presenter returned may itself be that
    // built-in one.
    presenter_ = presenter ? presenter : &modalBoxes_;
    return previous;
}

void TApplication::Adopt(QWidget* form)
{
    // Guards of deleted forms stay in forms_, so only the very first form adopted becomes the main
    // form.
    if (forms_.empty()) {
        mainForm_ = form;
        // The icon text is what task bars show for the window (_NET_WM_ICON_NAME).
        form->setWindowIconText(title_);
    }
    forms_.emplace_back(form);
}

}  // namespace cuesmith
