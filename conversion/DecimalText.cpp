#include "DecimalText.h"

#include "Exceptions.h"

namespace cuesmith {

// Provisional: replaced by the exact reader and writer.
std::optional<long double> TryStrToFloat(const std::string&)
{
    return std::nullopt;
}

long double StrToFloat(const std::string& text)
{
    if (const auto value = TryStrToFloat(text)) return *value;
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

std::string FloatToStr(long double)
{
    return "0";
}

}  // namespace cuesmith
