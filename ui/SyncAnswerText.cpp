#include "ui/SyncAnswerText.h"

#include "conversion/retiming/ExactQuotient.h"
#include "sync/plan/SyncFinding.h"

#include <cstdint>
#include <cstdlib>

namespace cuesmith {

namespace {

QString Decimal(double value, int decimals, char separator)
{
    QString text = QString::number(value, 'f', decimals);
    return text.replace(QLatin1Char('.'), QLatin1Char(separator));
}

// The exact offset rounded half to even once, as the report and the map round it.
std::int64_t RoundedFrames(const FrameMapping::Rational& frames)
{
    const bool negative = frames.Numerator < 0;
    const UInt128 magnitude = RoundedQuotient(static_cast<UInt128>(negative ? -Int128{frames.Numerator} : Int128{frames.Numerator}),
                                              static_cast<UInt128>(frames.Denominator));
    return negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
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

QString SyncFindingText(const SyncProgramFinding& answer, const QString& film, char separator)
{
    const SyncFinding& finding = answer.Found;
    // The subtitles' frame 0 belongs at frames: a map that moves them earlier finds them late.
    const std::int64_t late = -RoundedFrames(OffsetFrames(finding));
    const QString lateOrEarly = late > 0 ? QStringLiteral("late") : QStringLiteral("early");
    const bool rateChanges = !finding.Ratio.IsOne();
    QString text;
    if (finding.Clock.FramesOnly) {
        // Neither the reference nor the subtitles state a rate: frames are all there is to say.
        text = late == 0 ? QStringLiteral("The subtitles start in time with the reference's frames.")
                         : QStringLiteral("The subtitles are %1 %2 in the reference's frames.").arg(Frames(std::llabs(late)), lateOrEarly);
        if (rateChanges) {
            const Fraction ratio = finding.Ratio.Reduced();
            text += QStringLiteral(" Their frames are counted %1/%2 times as fast.").arg(ratio.Numerator).arg(ratio.Denominator);
        }
    } else {
        const FrameRate& rate = finding.Clock.Rate;
        const double seconds = static_cast<double>(std::llabs(late)) * static_cast<double>(rate.Denominator) /
                               static_cast<double>(rate.Numerator);
        const QString filmRate = SpokenRate(rate, separator);
        if (late == 0 && !rateChanges) {
            text = QStringLiteral("The subtitles are already in sync with the film, at its %1 frames a second.").arg(filmRate);
        } else {
            const QString when = late == 0 ? QStringLiteral("The subtitles start in time")
                                           : QStringLiteral("The subtitles are %1 s %2 (%3)")
                                                 .arg(Decimal(seconds, 2, separator), lateOrEarly, Frames(std::llabs(late)));
            const QString rateWords = rateChanges ? QStringLiteral(" and were made for %1 frames a second; the film runs at %2.")
                                                        .arg(SpokenRate(answer.InputRate, separator), filmRate)
                                                  : QStringLiteral(" and were made for the film's %1 frames a second.").arg(filmRate);
            text = when + rateWords;
        }
    }
    text += QStringLiteral("\r\nConfidence %1 (score %2 against %3 at the next best offset).")
                .arg(Decimal(finding.Confidence, 1, separator), Decimal(finding.Score, 2, separator),
                     Decimal(finding.NextBestScore, 2, separator));
    for (const QString& warning : answer.Warnings) text += QStringLiteral("\r\n%1: %2").arg(film, warning);
    return text;
}

QString SyncRefusalText(const SyncProgramFinding& finding, const QString& film, char separator)
{
    return QStringLiteral("No confident match was found between the subtitles and %1 (confidence %2).\r\nNothing was written.")
        .arg(film, Decimal(finding.Found.Confidence, 1, separator));
}

QString SyncFailureText(const QString& name, const QString& message)
{
    const QString sentence = name + QLatin1Char(' ') + message;
    return sentence + (sentence.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + QStringLiteral("\r\nNothing was written.");
}

}  // namespace cuesmith
