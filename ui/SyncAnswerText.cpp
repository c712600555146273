#include "ui/SyncAnswerText.h"

#include "sync/plan/SyncFinding.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace cuesmith {

namespace {

// The context of these texts in the window's catalogues.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(cuesmith::SyncAnswerText)
};

QString Decimal(double value, int decimals, char separator)
{
    QString text = QString::number(value, 'f', decimals);
    return text.replace(QLatin1Char('.'), QLatin1Char(separator));
}

// Qt's %n takes its plural forms from a loaded translation; English loads none and says its
// singular here. The alignment keeps an offset within a day of frames, far within an int.
QString Frames(std::int64_t frames)
{
    if (frames == 1) return Text::tr("1 frame");
    return Text::tr("%n frames", nullptr, static_cast<int>(frames));
}

}  // namespace

QString SpokenRate(const FrameRate& rate, char separator)
{
    QString text = QString::number(static_cast<double>(rate.Value()), 'f', 3);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(separator));
}

QString SyncFindingText(const SyncProgramFinding& answer, const QString& film, char separator)
{
    const SyncFinding& finding = answer.Found;
    // The subtitles' frame 0 belongs at frames: a map that moves them earlier finds them late.
    const std::int64_t late = -OffsetFrames(finding).RoundedFrames();
    const QString frames = Frames(std::llabs(late));
    const bool rateChanges = !finding.Ratio.IsOne();
    QString text;
    if (finding.Clock.FramesOnly) {
        // Neither the reference nor the subtitles state a rate: frames are all there is to say.
        if (late == 0) {
            text = Text::tr("The subtitles start in time with the reference's frames.");
        } else {
            text = (late > 0 ? Text::tr("The subtitles are %1 late in the reference's frames.")
                             : Text::tr("The subtitles are %1 early in the reference's frames."))
                       .arg(frames);
        }
        if (rateChanges) {
            const PositiveFraction& ratio = finding.Ratio;
            text += QLatin1Char(' ') + Text::tr("Their frames are counted %1/%2 times as fast.").arg(ratio.Numerator()).arg(ratio.Denominator());
        }
    } else {
        const FrameRate& rate = finding.Clock.Rate;
        const double lateSeconds = static_cast<double>(std::llabs(late)) * static_cast<double>(rate.Denominator()) /
                                   static_cast<double>(rate.Numerator());
        const QString seconds = Decimal(lateSeconds, 2, separator);
        const QString filmRate = SpokenRate(rate, separator);
        const QString inputRate = SpokenRate(answer.InputRate, separator);
        if (!rateChanges && late == 0) {
            text = Text::tr("The subtitles are already in sync with the film, at its %1 frames a second.").arg(filmRate);
        } else if (!rateChanges) {
            text = (late > 0 ? Text::tr("The subtitles are %1 s late (%2) and were made for the film's %3 frames a second.")
                             : Text::tr("The subtitles are %1 s early (%2) and were made for the film's %3 frames a second."))
                       .arg(seconds, frames, filmRate);
        } else if (late == 0) {
            text = Text::tr("The subtitles start in time and were made for %1 frames a second; the film runs at %2.")
                       .arg(inputRate, filmRate);
        } else {
            text = (late > 0 ? Text::tr("The subtitles are %1 s late (%2) and were made for %3 frames a second; the film runs at %4.")
                             : Text::tr("The subtitles are %1 s early (%2) and were made for %3 frames a second; the film runs at %4."))
                       .arg(seconds, frames, inputRate, filmRate);
        }
    }
    text += QStringLiteral("\r\n") + Text::tr("Confidence %1 (score %2 against %3 at the next best offset).")
                                        .arg(Decimal(finding.Confidence, 1, separator), Decimal(finding.Score, 2, separator),
                                             Decimal(finding.NextBestScore, 2, separator));
    for (const QString& warning : answer.Warnings) text += QStringLiteral("\r\n%1: %2").arg(film, warning);
    return text;
}

QString SyncRefusalText(const SyncProgramFinding& finding, const QString& film, char separator)
{
    return Text::tr("No confident match was found between the subtitles and %1 (confidence %2).")
               .arg(film, Decimal(finding.Found.Confidence, 1, separator)) +
           QStringLiteral("\r\n") + Text::tr("Nothing was written.");
}

QString SyncFailureText(const QString& name, const QString& message)
{
    //: A file's name, then what is wrong with it in the command line's words: "film.mkv cannot be opened: ...".
    //: Where those words read as no predicate of the name, put a colon between them.
    const QString sentence = Text::tr("%1 %2").arg(name, message);
    return sentence + (sentence.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + QStringLiteral("\r\n") +
           Text::tr("Nothing was written.");
}

}  // namespace cuesmith
