/*
 * Gives the program's forms their shared behaviour. Loaded applies the border style, resolves
 * every LinkedControl's links, runs OnCreate, clears the loading flag and then calls each
 * LoadedControl's Loaded inside one SharedFolderReads scope. The event overrides do several jobs:
 * they centre the form on a requested show and signal Hidden so that ShowModal's loop can end.
 * They also let OnClose choose the close action, map Enter and Esc to push buttons, and take only
 * one existing dropped file or folder.
 */
#include "platform/TForm.h"

#include "platform/DroppedPath.h"
#include "platform/EventHandler.h"
#include "platform/FileExists.h"
#include "platform/FolderEntries.h"
#include "platform/LinkedControl.h"
#include "platform/LoadedControl.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace cuesmith {

namespace {

// The one existing file or folder dragged data holds; anything else is not taken.
std::optional<QByteArray> DroppedFileOrFolder(const QMimeData& data)
{
    const std::optional<QByteArray> path = DroppedPath(data);
    // A path that names neither an existing file nor an existing folder is refused.
    if (path && (FileExists(*path) || FolderExists(*path))) return path;
    return std::nullopt;
}

QPushButton* ButtonWith(const QWidget& form, const char* property)
{
    for (auto* button : form.findChildren<QPushButton*>()) {
        // Among several buttons, the first visible, enabled one that findChildren returns is
        // taken.
        if (button->property(property).toBool() && button->isVisible() && button->isEnabled()) return button;
    }
    return nullptr;
}

}  // namespace

TForm::TForm(QWidget* owner) : QWidget(owner, Qt::Window) {}

void TForm::SetFontName(const QString& name)
{
    fontName_ = name;
    ApplyFont();
}

void TForm::SetFontHeight(int height)
{
    fontHeight_ = height;
    ApplyFont();
}

void TForm::ApplyFont()
{
    QFont designed = font();
    if (!fontName_.isEmpty()) designed.setFamilies({fontName_});
    // Only a negative height is applied, as pixels: -11 gives 11 pixels, while zero or a positive
    // value keeps the inherited size.
    if (fontHeight_ < 0) designed.setPixelSize(-fontHeight_);
    setFont(designed);
}

void TForm::ApplyBorderStyle()
{
    switch (borderStyle_) {
    case bsSizeable:
        return;
    case bsSingle:
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        break;
    case bsDialog:
        // A title with the window menu and the close button, nothing to minimise or maximise; the
        // owner makes it transient and the fixed size below gives the manager min = max.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        break;
    }
    // Pinning the current size is what makes bsSingle and bsDialog unresizable; bsSizeable returns
    // before reaching this line.
    setFixedSize(size());
}

void TForm::Loaded()
{
    ApplyBorderStyle();
    for (auto* control : findChildren<QWidget*>()) {
        // Links are resolved before OnCreate, so the handler already works with wired controls.
        if (auto* linked = dynamic_cast<LinkedControl*>(control)) linked->ResolveLinks(*this);
    }
    RunHandler([this] { emit OnCreate(); });
    // Cleared before the controls' Loaded runs, so IsLoading is false while they show their
    // settings.
    loading_ = false;
    // The lists that show one folder read it once.
    const SharedFolderReads reads;
    for (auto* control : findChildren<QWidget*>()) {
        if (auto* loaded = dynamic_cast<LoadedControl*>(control)) RunHandler([loaded] { loaded->Loaded(); });
    }
}

void TForm::ShowModal()
{
    // Showing can run handlers that free the form; the QPointer check keeps the loop from starting
    // on a deleted form.
    QPointer<TForm> self(this);
    QEventLoop loop;
    connect(this, &TForm::Hidden, &loop, &QEventLoop::quit);
    // Destruction ends the loop too, because a caFree close deletes the form.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    setWindowModality(Qt::ApplicationModal);
    show();
    // If the form is already hidden once shown, no loop starts, since no further Hidden would
    // arrive to end it.
    if (self && isVisible()) loop.exec(QEventLoop::DialogExec);
}

void TForm::showEvent(QShowEvent* event)
{
    // Only shows the program asks for are centred, on the primary screen's available area; a
    // window the system restores keeps its place.
    if (position_ == poScreenCenter && !event->spontaneous()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect placed = geometry();
            placed.moveCenter(screen->availableGeometry().center());
            move(placed.topLeft());
        }
    }
    QWidget::showEvent(event);
}

void TForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Spontaneous hides, such as minimising, do not end ShowModal.
    if (!event->spontaneous()) emit Hidden();
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Closing hides the form unless OnClose changes this: caNone keeps it open, and caFree deletes
    // it once it is closed.
    TCloseAction action = caHide;
    emit OnClose(action);
    if (action == caNone) {
        event->ignore();
        return;
    }
    if (action == caFree) setAttribute(Qt::WA_DeleteOnClose);
    event->accept();
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    QPushButton* button = nullptr;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused push button takes Enter before the default one.
        button = qobject_cast<QPushButton*>(focusWidget());
        if (!button) button = ButtonWith(*this, "default");
        break;
    case Qt::Key_Escape:
        button = ButtonWith(*this, "Cancel");
        break;
    default:
        break;
    }
    if (!button) {
        // Other keys, or Enter or Esc without a matching button, get QWidget's usual handling.
        QWidget::keyPressEvent(event);
        return;
    }
    button->click();
}

void TForm::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag carrying anything else is not accepted, so no drop follows.
    if (DroppedFileOrFolder(*event->mimeData())) event->acceptProposedAction();
}

void TForm::dropEvent(QDropEvent* event)
{
    const std::optional<QByteArray> path = DroppedFileOrFolder(*event->mimeData());
    if (!path) return;
    // The drop is accepted before OnDropFile runs.
    event->acceptProposedAction();
    RunHandler([&] { emit OnDropFile(*path); });
}

}  // namespace cuesmith
