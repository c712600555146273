#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cuesmith {

// The catalogues of the messages that the libraries and the command line write:
// share/locale/LANG/LC_MESSAGES/cuesmith.mo.
inline constexpr char TextDomain[] = "cuesmith";

// A message in the user's language (GNU gettext): the English text itself where the catalogue has
// none, under the C locale, and until UseCatalogues. xgettext finds the texts by these names.
const char* _(const char* english);
// Marks a text that is translated where it is used, through _.
constexpr const char* N_(const char* english)
{
    return english;
}
// The form of a message for count, by the plural rules of the user's language.
const char* NGettext(const char* one, const char* many, std::uint64_t count);

// format with each "%s" replaced by the next argument and "%N$s" by the N-th, so that a
// translation may put them in another order; "%%" is "%".
std::string Format(std::string_view format, std::initializer_list<std::string_view> arguments);

// From now on, messages come from the catalogues in localeFolder, the program's own share/locale.
// Drops the entries of LANGUAGE that are no language name, which gettext would make paths of, and
// those after English.
void UseCatalogues(const std::string& localeFolder);

// From now on, messages come in UTF-8 whatever the character set of the user's locale: for readers
// that take them as UTF-8, such as Qt and the window that reads the sync program's answer.
void TranslateIntoUtf8();

}  // namespace cuesmith
