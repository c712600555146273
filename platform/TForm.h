#pragma once

#include <QWidget>

namespace cuesmith {

// What becomes of a form when it is closed; the OnClose handler may change it.
enum TCloseAction { caNone, caHide, caFree };

// Base of the program's forms. A form's constructor loads its description (setupUi), connects its
// handlers and then calls Loaded, which applies the form settings, links the controls, runs the
// OnCreate handler (a failure there goes to the error report and the form is still usable) and
// then lets the controls show what they were set to.
//
// Form settings, set in the description: BorderStyle (bsSizeable a plain window; bsSingle fixed in
// size, with minimise and close but no maximise; bsDialog a fixed dialog with only close, transient
// for its owner), Position, FontName and FontHeight (pixels, negative, as in "-11") and AcceptFiles (OnDropFile fires for a file or folder dropped onto the
// form). Enter clicks the focused push button, else the default one; Esc clicks the push button
// whose "Cancel" property is true.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(bool AcceptFiles READ AcceptFiles WRITE SetAcceptFiles)

public:
    enum TFormBorderStyle { bsSizeable, bsSingle, bsDialog };
    Q_ENUM(TFormBorderStyle)
    enum TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)

    // A form with an owner is freed with it and still is a window of its own.
    explicit TForm(QWidget* owner = nullptr);

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    QString FontName() const { return fontName_; }
    void SetFontName(const QString& name);
    int FontHeight() const { return fontHeight_; }
    void SetFontHeight(int height);
    bool AcceptFiles() const { return acceptDrops(); }
    void SetAcceptFiles(bool accept) { setAcceptDrops(accept); }

    // Shows the form application-modal and returns once it is hidden or freed.
    void ShowModal();

    // From construction until Loaded has run the creation handler.
    bool IsLoading() const { return loading_; }

signals:
    void OnCreate();
    void OnClose(cuesmith::TCloseAction& action);
    void Hidden();
    // One existing file or folder dropped onto the form, as the file system's bytes.
    void OnDropFile(const QByteArray& path);

protected:
    void Loaded();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ApplyBorderStyle();
    void ApplyFont();

    TFormBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    QString fontName_;
    int fontHeight_ = 0;
    bool loading_ = true;
};

}  // namespace cuesmith
