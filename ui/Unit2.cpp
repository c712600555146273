/*
 * The about box. Creation trims the memo's text and wraps it to the widget. Closing sets caFree so
 * that the form frees itself, and the destructor then clears the global FormAbout if it still
 * points here.
 */
#include "ui/Unit2.h"

#include "platform/EventHandler.h"

namespace cuesmith {

TFormAbout* FormAbout = nullptr;

namespace {

// Leading and trailing spaces and control characters removed.
QString Trimmed(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] <= QChar(' ')) ++first;
    while (last > first && text[last - 1] <= QChar(' ')) --last;
    return text.mid(first, last - first);
}

}  // namespace

TFormAbout::TFormAbout(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    ConnectHandler(this, &TForm::OnCreate, this, &TFormAbout::FormCreate);
    ConnectHandler(this, &TForm::OnClose, this, &TFormAbout::FormClose);
    ConnectHandler(Button1, &QPushButton::clicked, this, &TFormAbout::Button1Click);
    Loaded();
}

TFormAbout::~TFormAbout()
{
    // Inside the class, FormAbout names the form description's class.
    if (cuesmith::FormAbout == this) cuesmith::FormAbout = nullptr;
}

void TFormAbout::FormCreate()
{
    Memo1->setPlainText(Trimmed(Memo1->toPlainText()));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TFormAbout::Button1Click()
{
    close();
}

void TFormAbout::FormClose(TCloseAction& Action)
{
    // caFree frees the form on close, which is why each opening needs a new TFormAbout.
    Action = caFree;
}

}  // namespace cuesmith
