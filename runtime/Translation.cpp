#include "runtime/Translation.h"

#include <atomic>
#include <cstdlib>
#include <libintl.h>
#include <string_view>

namespace cuesmith {

namespace {

// Without it gettext would read the system's folder, which need not be this program's install.
std::atomic<bool> CataloguesBound{false};

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// pl, pt_BR, sr@latin, de_DE.UTF-8: letters, digits and "_@.-", not starting with ".".
bool IsLanguageName(std::string_view entry)
{
    if (entry.empty() || entry.front() == '.') return false;
    for (const char c : entry) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !IsDecimalDigit(c) && c != '_' && c != '@' && c != '.' && c != '-') return false;
    }
    return true;
}

// English, the language of the texts themselves: en, en_GB, en@shaw.
bool IsEnglish(std::string_view entry)
{
    return entry == "en" || entry.starts_with("en_") || entry.starts_with("en@") || entry.starts_with("en.");
}

// gettext makes a path of every entry of LANGUAGE, "../../x" too: only language names are kept, so
// that no catalogue is read from outside the program's own folder. The list ends at English, which
// has no catalogue, so that gettext does not take a language after it, as the window does not; it
// stays as "en", as an empty list would hand the choice to the locale's language.
void KeepLanguagesOfCatalogues()
{
    const char* list = std::getenv("LANGUAGE");
    if (list == nullptr) return;
    std::string kept;
    std::string_view rest(list);
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        if (IsEnglish(entry)) {
            kept += kept.empty() ? "en" : ":en";
            break;
        }
        if (IsLanguageName(entry)) kept += (kept.empty() ? "" : ":") + std::string(entry);
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    if (kept != list) ::setenv("LANGUAGE", kept.c_str(), 1);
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
    KeepLanguagesOfCatalogues();
    ::bindtextdomain(TextDomain, localeFolder.c_str());
    CataloguesBound.store(true, std::memory_order_relaxed);
}

void TranslateIntoUtf8()
{
    ::bind_textdomain_codeset(TextDomain, "UTF-8");
}

}  // namespace cuesmith
