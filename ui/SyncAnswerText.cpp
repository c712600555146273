#include "ui/SyncAnswerText.h"

#include "ui/SyncRetimePlan.h"

#include <cstdint>
#include <cstdlib>

namespace cuesmith {

namespace {

QString Decimal(double value, int decimals, char separator)
{
    QString text = QString::number(value, 'f', decimals);
    return text.replace(QLatin1Char('.'), QLatin1Char(separator));
}

QString Frames(std::int64_t frames)
{
    return frames == 1 ? QStringLiteral("1 frame") : QStringLiteral("%1 frames").arg(frames);
}

}  // namespace

QString SpokenRate(const FrameRate& rate, char separator)
{
    QString text = QString::number(static_cast<double>(rate.Value()), 'f', 3);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(separator));
}

QString SyncFindingText(const SyncProgramFinding& finding, const QString& film, char separator)
{
    // The subtitles' frame 0 belongs at frames: a map that moves them earlier finds them late.
    const std::int64_t frames = OffsetFrames(finding);
    const std::int64_t late = -frames;
    const double seconds = static_cast<double>(std::llabs(late)) * static_cast<double>(finding.FilmRate.Denominator) /
                           static_cast<double>(finding.FilmRate.Numerator);
    const QString filmRate = SpokenRate(finding.FilmRate, separator);
    const bool rateChanges = !finding.Ratio.IsOne();
    QString text;
    if (late == 0 && !rateChanges) {
        text = QStringLiteral("The subtitles are already in sync with the film, at its %1 frames a second.").arg(filmRate);
    } else {
        const QString when = late == 0 ? QStringLiteral("The subtitles start in time")
                                       : QStringLiteral("The subtitles are %1 s %2 (%3)")
                                             .arg(Decimal(seconds, 2, separator), late > 0 ? QStringLiteral("late") : QStringLiteral("early"),
                                                  Frames(std::llabs(late)));
        const QString rate = rateChanges ? QStringLiteral(" and were made for %1 frames a second; the film runs at %2.")
                                               .arg(SpokenRate(finding.InputRate, separator), filmRate)
                                         : QStringLiteral(" and were made for the film's %1 frames a second.").arg(filmRate);
        text = when + rate;
    }
    text += QStringLiteral("\r\nConfidence %1 (score %2 against %3 at the next best offset).")
                .arg(Decimal(finding.Confidence, 1, separator), Decimal(finding.Score, 2, separator),
                     Decimal(finding.NextBestScore, 2, separator));
    for (const QString& warning : finding.Warnings) text += QStringLiteral("\r\n%1: %2").arg(film, warning);
    return text;
}

QString SyncRefusalText(const SyncProgramFinding& finding, const QString& film, char separator)
{
    return QStringLiteral("No confident match was found between the subtitles and %1 (confidence %2).\r\nNothing was written.")
        .arg(film, Decimal(finding.Confidence, 1, separator));
}

QString SyncFailureText(const QString& name, const QString& message)
{
    const QString sentence = name + QLatin1Char(' ') + message;
    return sentence + (sentence.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + QStringLiteral("\r\nNothing was written.");
}

}  // namespace cuesmith
