/*
 * Installs itself as the application's message box presenter for its lifetime and restores the one
 * it replaced on destruction.
 */
#include "tests/qtsupport/ScriptedMessageBoxes.h"

#include "platform/MessageBoxFlags.h"
#include "platform/TApplication.h"

namespace cuesmith {

ScriptedMessageBoxes::ScriptedMessageBoxes() : replaced_(Application.SetMessageBoxPresenter(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    Application.SetMessageBoxPresenter(replaced_);
}

int ScriptedMessageBoxes::Present(QWidget*, const QString& text, const QString& caption, unsigned flags)
{
    shown_.push_back({text, caption, flags});
    // The box is recorded first. An empty script then gives the defaults: No for a Yes/No box and
    // OK for any other type.
    if (answers_.empty()) return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    // Answers come out in the order in which they were queued.
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace cuesmith
