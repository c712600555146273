#include "runtime/Translation.h"

#include <atomic>
#include <libintl.h>

namespace cuesmith {

namespace {

// Without it gettext would read the system's folder, which need not be this program's install.
std::atomic<bool> CataloguesBound{false};

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

const char* _(const char* english)
{
    return CataloguesBound.load(std::memory_order_relaxed) ? ::dgettext(TextDomain, english) : english;
}

const char* NGettext(const char* one, const char* many, std::uint64_t count)
{
    if (CataloguesBound.load(std::memory_order_relaxed)) {
        // ngettext takes an unsigned long, 64 bits here.
        return ::dngettext(TextDomain, one, many, static_cast<unsigned long>(count));
    }
    return count == 1 ? one : many;
}

std::string Format(std::string_view format, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    std::size_t next = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%' || at + 1 == format.size()) {
            text += format[at];
            continue;
        }
        std::size_t end = at + 1;
        std::size_t position = 0;
        while (end < format.size() && IsDecimalDigit(format[end])) position = position * 10 + (format[end++] - '0');
        std::size_t argument = 0;
        if (position > 0 && end + 1 < format.size() && format[end] == '$' && format[end + 1] == 's') {
            argument = position - 1;
            at = end + 1;
        } else if (format[at + 1] == 's') {
            argument = next++;
            ++at;
        } else {
            if (format[at + 1] == '%') ++at;
            text += '%';
            continue;
        }
        if (argument < arguments.size()) text += arguments.begin()[argument];
    }
    return text;
}

void UseCatalogues(const std::string& localeFolder)
{
    ::bindtextdomain(TextDomain, localeFolder.c_str());
    CataloguesBound.store(true, std::memory_order_relaxed);
}

}  // namespace cuesmith
